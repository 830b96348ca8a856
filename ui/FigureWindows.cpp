#include "ui/FigureWindows.h"

#include "commands/plots/FigureDisplay.h"
#include "ui/NVRMatplotlibWidget.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTimer>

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

FigureWindows::~FigureWindows()
{
    if (currentDisplay() == this)
        FigureDisplay::setTakenElsewhere({});
}

void FigureWindows::installAsDisplay()
{
    currentDisplay() = this;
    publishTaken();
}

void FigureWindows::keepClearOf(QTabBar* tabs)
{
    m_tabs = tabs;
}

void FigureWindows::publishTaken() const
{
    if (currentDisplay() != this)
        return;
    QList<int> taken;
    for (auto it = m_images.constBegin(); it != m_images.constEnd(); ++it)
        if (it.value())
            taken << it.key();
    FigureDisplay::setTakenElsewhere(taken);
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

QList<QMdiSubWindow*> FigureWindows::windows() const
{
    QMap<int, QMdiSubWindow*> all;
    for (auto it = m_windows.constBegin(); it != m_windows.constEnd(); ++it)
        if (it.value())
            all.insert(it.key(), it.value());
    for (auto it = m_images.constBegin(); it != m_images.constEnd(); ++it)
        if (it.value())
            all.insert(it.key(), it.value());
    return all.values();
}

QMdiSubWindow* FigureWindows::addWindow(int number)
{
    auto* plot = new NVRMatplotlibWidget;
    QMdiSubWindow* w = m_area->addSubWindow(plot, Qt::SubWindow);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setProperty("figureNumber", number);
    w->installEventFilter(this);
    place(w);
    w->showNormal();
    return w;
}

void FigureWindows::show(int number, const QString& imagePath)
{
    if (!m_area)
        return;
    QMdiSubWindow* w = window(number);
    if (!w) {
        w = addWindow(number);
        m_windows.insert(number, w);
    } else if (w->isHidden() || w->isMinimized()) {
        w->showNormal();
    }
    w->setWindowTitle(FigureDisplay::windowTitle(number));
    view(number)->displayPlotFromFile(imagePath);
    m_recent.removeAll(number);
    m_recent << number;
    w->raise();
    m_area->setActiveSubWindow(w);
}

// The first number no open figure has, of either language, so no two
// windows share a title.
int FigureWindows::nextImageNumber() const
{
    QList<int> used;
    for (QMdiSubWindow* w : windows())
        used << w->property("figureNumber").toInt();
    int number = 1;
    while (used.contains(number))
        ++number;
    return number;
}

int FigureWindows::showImage(const QString& imagePath)
{
    if (!m_area)
        return 0;
    const int number = nextImageNumber();
    QMdiSubWindow* w = addWindow(number);
    m_images.insert(number, w);
    publishTaken();
    w->setWindowTitle(FigureDisplay::windowTitle(number));
    qobject_cast<NVRMatplotlibWidget*>(w->widget())->displayPlotFromFile(imagePath);
    w->raise();
    m_area->setActiveSubWindow(w);
    return number;
}

// The bottom of the editor's tab bar in the area; 0 when it is not shown.
int FigureWindows::clearTop() const
{
    if (!m_tabs || !m_tabs->isVisible() || !m_area->viewport()->isAncestorOf(m_tabs))
        return 0;
    return qMax(0, m_tabs->mapTo(m_area->viewport(), QPoint(0, m_tabs->height())).y());
}

// A new figure opens large enough to read, a little below and right of the
// one before, below the editor's tabs, and inside the area as far as the
// area allows: a figure reaching past the bottom would hide its lower part.
void FigureWindows::place(QMdiSubWindow* w) const
{
    const QSize area = m_area->viewport()->size();
    const int clear = clearTop();
    const int offset = 30 * (windows().size() % 5);
    const int room = area.height() - clear;
    const int width = qBound(640, area.width() * 3 / 5, qMax(640, area.width() - 40));
    const int wanted = qBound(qMin(520, room), room * 3 / 4, qMax(520, room - 20));
    const int top = clear + qMax(0, qMin(10 + offset, room - wanted));
    const int height = qMax(qMin(wanted, area.height() - top), 240);
    w->resize(width, height);
    w->move(qMax(0, qMin(40 + offset, area.width() - width)), top);
}

int FigureWindows::current() const
{
    for (int i = m_recent.size() - 1; i >= 0; --i)
        if (window(m_recent.at(i)))
            return m_recent.at(i);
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
    for (QMdiSubWindow* w : windows())
        w->setWindowTitle(FigureDisplay::windowTitle(w->property("figureNumber").toInt()));
}

void FigureWindows::close(const QList<int>& numbers)
{
    for (int n : numbers) {
        m_recent.removeAll(n);
        QPointer<QMdiSubWindow> w = m_windows.take(n);
        if (w)
            w->close();
    }
}

void FigureWindows::closeAll()
{
    close(m_windows.keys());
    const QList<QPointer<QMdiSubWindow>> images = m_images.values();
    m_images.clear();
    publishTaken();
    for (const QPointer<QMdiSubWindow>& w : images)
        if (w)
            w->close();
}

// A window still listed when it closes was closed by the user (its ×, the
// area's Close All): the program's own closes take it off the list first.
bool FigureWindows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close)
        if (auto* w = qobject_cast<QMdiSubWindow*>(watched))
            closedByUser(w);
    return QObject::eventFilter(watched, event);
}

void FigureWindows::closedByUser(QMdiSubWindow* w)
{
    const int number = w->property("figureNumber").toInt();
    if (m_images.value(number) == w) {
        m_images.remove(number);
        publishTaken();
    } else if (m_windows.value(number) == w) {
        m_windows.remove(number);
        m_recent.removeAll(number);
        FigureDisplay::closedByUser(number);
    } else {
        return;
    }
    // The area would hand the focus to whichever window it activated
    // before, perhaps a maximized editor over the remaining figures.
    QTimer::singleShot(0, this, [this] { bringUpRemaining(); });
}

void FigureWindows::bringUpRemaining()
{
    if (!m_area)
        return;
    QList<QMdiSubWindow*> stacked;
    for (QMdiSubWindow* w : m_area->subWindowList(QMdiArea::StackingOrder))
        if (windows().contains(w) && w->isVisible())
            stacked << w;
    for (QMdiSubWindow* w : std::as_const(stacked))
        w->raise();
    QMdiSubWindow* top = window(current());
    if (!top && !stacked.isEmpty())
        top = stacked.last();
    if (top) {
        top->raise();
        m_area->setActiveSubWindow(top);
    }
}
