#pragma once
#include <QMap>
#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class NVRMatplotlibWidget;

// One plot window per figure number in the MDI area: the plot commands'
// drawing of figure n replaces the image in figure n's window (made on
// first use), and closed figures lose their windows. Every placement of a
// figure window is decided here: a new one opens at a usable share of the
// area, cascaded from the last, without changing how the other windows
// (a maximized editor) are shown; drawing again into a shown figure only
// replaces its image and brings it up.
class FigureWindows : public QObject
{
public:
    FigureWindows(QMdiArea* area, QObject* parent);
    ~FigureWindows() override;

    // Makes this the view the plot commands draw into: the figure display
    // hook (installed by NVRHooks::installAll) draws into display().
    void installAsDisplay();
    // The figure windows last made the view; null when they are gone.
    static FigureWindows* display();

    void show(int number, const QString& imagePath);
    void close(const QList<int>& numbers);

    QMdiSubWindow* window(int number) const;
    NVRMatplotlibWidget* view(int number) const;
    QList<int> numbers() const;
    // The figure drawn last; 0 when none is open.
    int current() const;
    // Brings the current figure to the front; false when there is none.
    bool showCurrent();
    // Window titles in the language now installed.
    void retranslate();

private:
    void place(QMdiSubWindow* w) const;
    QPointer<QMdiArea> m_area;
    QMap<int, QPointer<QMdiSubWindow>> m_windows;
    int m_current = 0;
};
