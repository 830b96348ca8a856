#pragma once
#include <QObject>
#include <QPointer>

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTabWidget;
class FigureWindows;

// The Window menu: arranging the document area's windows, and a list of
// the open figures and editor pages, made anew each time the menu opens;
// choosing one brings it to the front.
class WindowMenu : public QObject
{
    Q_OBJECT
public:
    struct Parts {
        QMdiArea* area = nullptr;
        std::function<FigureWindows*()> figures;
        QTabWidget* editorTabs = nullptr;
        std::function<QMdiSubWindow*()> editorWindow;
    };
    WindowMenu(QMenu* menu, Parts parts);

    // Fills the menu with what is open now.
    void rebuild();
    // The editor keeps the left half of the area at its full height; the
    // other windows share the right half. Alone, the editor fills the area.
    void tile();

private:
    void bringUp(QMdiSubWindow* window);
    void showEditorPage(int index);
    void addFigures();
    void addEditorPages();

    QPointer<QMenu> m_menu;
    Parts m_parts;
};
