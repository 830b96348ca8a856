#include "ui/FigureWindows.h"

#include "commands/plots/FigureDisplay.h"
#include "ui/NVRMatplotlibWidget.h"

#include <QMdiArea>
#include <QMdiSubWindow>

FigureWindows::FigureWindows(QMdiArea* area, QObject* parent) : QObject(parent), m_area(area) {}

FigureWindows::~FigureWindows()
{
    if (m_displayKey)
        FigureDisplay::uninstall(m_displayKey);
}

void FigureWindows::installAsDisplay()
{
    QPointer<FigureWindows> self(this);
    m_displayKey = FigureDisplay::install(
        [self](int number, const QString& path) {
            if (self)
                self->show(number, path);
        },
        [self](const QList<int>& numbers) {
            if (self)
                self->close(numbers);
        });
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
        w->resize(640, 520);
        const int offset = 30 * (m_windows.size() % 5);
        w->move(50 + offset, 50 + offset);
        m_windows.insert(number, w);
    }
    w->setWindowTitle(FigureDisplay::windowTitle(number));
    view(number)->displayPlotFromFile(imagePath);
    // Shown at its own size and place even over a maximized editor.
    w->showNormal();
    w->raise();
    m_area->setActiveSubWindow(w);
}

void FigureWindows::close(const QList<int>& numbers)
{
    for (int n : numbers) {
        QPointer<QMdiSubWindow> w = m_windows.take(n);
        if (w)
            w->close();
    }
}
