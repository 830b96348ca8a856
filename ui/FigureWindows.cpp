#include "ui/FigureWindows.h"

#include "commands/plots/FigureDisplay.h"
#include "ui/NVRMatplotlibWidget.h"

#include <QMdiArea>
#include <QMdiSubWindow>

FigureWindows::FigureWindows(QMdiArea* area, QObject* parent) : QObject(parent), m_area(area)
{
    // Bringing a figure up must not maximize it over a maximized editor,
    // nor restore the editor.
    if (area)
        area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
}

namespace {

QPointer<FigureWindows>& currentDisplay()
{
    static QPointer<FigureWindows> display;
    return display;
}

} // namespace

FigureWindows::~FigureWindows() = default;

void FigureWindows::installAsDisplay()
{
    currentDisplay() = this;
}

FigureWindows* FigureWindows::display()
{
    return currentDisplay().data();
}

QMdiSubWindow* FigureWindows::window(int number) const
{
    return m_windows.value(number).data();
}

NVRMatplotlibWidget* FigureWindows::view(int number) const
{
    QMdiSubWindow* w = window(number);
    return w ? qobject_cast<NVRMatplotlibWidget*>(w->widget()) : nullptr;
}

QList<int> FigureWindows::numbers() const
{
    QList<int> out;
    for (auto it = m_windows.constBegin(); it != m_windows.constEnd(); ++it)
        if (it.value())
            out << it.key();
    return out;
}

void FigureWindows::show(int number, const QString& imagePath)
{
    if (!m_area)
        return;
    QMdiSubWindow* w = window(number);
    if (!w) {
        auto* plot = new NVRMatplotlibWidget;
        w = m_area->addSubWindow(plot, Qt::SubWindow);
        w->setAttribute(Qt::WA_DeleteOnClose);
        place(w);
        m_windows.insert(number, w);
        w->showNormal();
    } else if (w->isHidden() || w->isMinimized()) {
        w->showNormal();
    }
    w->setWindowTitle(FigureDisplay::windowTitle(number));
    view(number)->displayPlotFromFile(imagePath);
    m_current = number;
    w->raise();
    m_area->setActiveSubWindow(w);
}

// A new figure opens large enough to read, a little below and right of the
// one before, and inside the area as far as the area allows: a figure
// reaching past the bottom would hide its lower part.
void FigureWindows::place(QMdiSubWindow* w) const
{
    const QSize area = m_area->viewport()->size();
    const int offset = 30 * (m_windows.size() % 5);
    const int width = qBound(640, area.width() * 3 / 5, qMax(640, area.width() - 40));
    const int wanted = qBound(520, area.height() * 3 / 4, qMax(520, area.height() - 40));
    const int top = qMax(0, qMin(20 + offset, area.height() - wanted));
    const int height = qMax(qMin(wanted, area.height() - top), 300);
    w->resize(width, height);
    w->move(qMax(0, qMin(40 + offset, area.width() - width)), top);
}

int FigureWindows::current() const
{
    if (m_current && window(m_current))
        return m_current;
    const QList<int> open = numbers();
    return open.isEmpty() ? 0 : open.last();
}

bool FigureWindows::showCurrent()
{
    QMdiSubWindow* w = window(current());
    if (!w || !m_area)
        return false;
    if (w->isHidden() || w->isMinimized())
        w->showNormal();
    w->raise();
    m_area->setActiveSubWindow(w);
    return true;
}

void FigureWindows::retranslate()
{
    for (auto it = m_windows.constBegin(); it != m_windows.constEnd(); ++it)
        if (it.value())
            it.value()->setWindowTitle(FigureDisplay::windowTitle(it.key()));
}

void FigureWindows::close(const QList<int>& numbers)
{
    for (int n : numbers) {
        QPointer<QMdiSubWindow> w = m_windows.take(n);
        if (w)
            w->close();
    }
}
