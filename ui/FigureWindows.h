#pragma once
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QTabBar;
class NVRMatplotlibWidget;

// One plot window per figure number in the MDI area: the plot commands'
// drawing of figure n replaces the image in figure n's window (made on
// first use), and closed figures lose their windows. Figures Python code
// drew (the Python console, a .py script) open as windows of their own,
// with the first number no open figure has; "close all" closes them too. A figure
// window the user closes is deleted and leaves the figure state; the other
// figures stay up. Every placement of a figure window is decided here: a
// new one opens at a usable share of the area, cascaded from the last,
// below the editor's tabs, without changing how the other windows (a
// maximized editor) are shown;
// drawing again into a shown figure only replaces its image and brings it up.
class FigureWindows : public QObject
{
public:
    FigureWindows(QMdiArea* area, QObject* parent);
    ~FigureWindows() override;

    // Makes this the view the plot commands draw into: the figure display
    // hook (installed by NVRHooks::installAll) draws into display().
    void installAsDisplay();
    // New figures open below this tab bar, so a click on a tab reaches it.
    void keepClearOf(QTabBar* tabs);

    // The figure windows last made the view; null when they are gone.
    static FigureWindows* display();

    void show(int number, const QString& imagePath);
    // A figure Python code drew, in a new window; returns its number.
    int showImage(const QString& imagePath);
    void close(const QList<int>& numbers);
    void closeAll();

    QMdiSubWindow* window(int number) const;
    NVRMatplotlibWidget* view(int number) const;
    // The figures of the figure state that have windows.
    QList<int> numbers() const;
    // Every figure window, the ones Python drew too, by number.
    QList<QMdiSubWindow*> windows() const;
    // The figure drawn last; 0 when none is open.
    int current() const;
    // Brings the current figure to the front; false when there is none.
    bool showCurrent();
    // Window titles in the language now installed.
    void retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiSubWindow* addWindow(int number);
    void place(QMdiSubWindow* w) const;
    int nextImageNumber() const;
    int clearTop() const;
    // Tells the figure state which numbers Python's figures hold.
    void publishTaken() const;
    void closedByUser(QMdiSubWindow* w);
    void bringUpRemaining();
    QPointer<QMdiArea> m_area;
    QPointer<QTabBar> m_tabs;
    QMap<int, QPointer<QMdiSubWindow>> m_windows;
    QMap<int, QPointer<QMdiSubWindow>> m_images;
    // Figure numbers, the one drawn last at the end.
    QList<int> m_recent;
};
