#pragma once
#include <QMap>
#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class NVRMatplotlibWidget;

// One plot window per figure number in the MDI area: the plot commands'
// drawing of figure n replaces the image in figure n's window (made on
// first use), and closed figures lose their windows.
class FigureWindows : public QObject
{
public:
    FigureWindows(QMdiArea* area, QObject* parent);
    ~FigureWindows() override;

    // Makes this the view the plot commands draw into.
    void installAsDisplay();

    void show(int number, const QString& imagePath);
    void close(const QList<int>& numbers);

    QMdiSubWindow* window(int number) const;
    NVRMatplotlibWidget* view(int number) const;
    QList<int> numbers() const;

private:
    QPointer<QMdiArea> m_area;
    QMap<int, QPointer<QMdiSubWindow>> m_windows;
    int m_displayKey = 0;
};
