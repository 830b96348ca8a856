/*
 * Refills a menu from the windows and tabs that are open right before it is shown, so nothing has
 * to be kept in step while it is closed. The figure source and the editor window are fetched
 * through callbacks in m_parts at the moment of use, and either callback may be unset or return
 * null. Figure entries and editor page entries both lead to bringUp, which restores, raises and
 * activates a subwindow.
 */
#include "ui/WindowMenu.h"

#include "ui/FigureWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>

// The menu is the QObject parent and so owns this object.
WindowMenu::WindowMenu(QMenu* menu, Parts parts) : QObject(menu), m_menu(menu), m_parts(std::move(parts))
{
    menu->setObjectName(QStringLiteral("windowMenu"));
    connect(menu, &QMenu::aboutToShow, this, &WindowMenu::rebuild);
    rebuild();
}

void WindowMenu::rebuild()
{
    if (!m_menu)
        return;
    // Without the clear, the entries of the previous opening would stay and double up.
    m_menu->clear();
    QMdiArea* area = m_parts.area;
    m_menu->addAction(tr("&Cascade"), area, &QMdiArea::cascadeSubWindows);
    m_menu->addAction(tr("&Tile"), this, &WindowMenu::tile);
    m_menu->addAction(tr("Close All &Figures"), this, [this] {
        if (FigureWindows* figures = m_parts.figures ? m_parts.figures() : nullptr)
            for (QMdiSubWindow* w : figures->windows())
                w->close();
    });
    addFigures();
    addEditorPages();
}

void WindowMenu::tile()
{
    QMdiArea* area = m_parts.area;
    if (!area)
        return;
    QMdiSubWindow* editor = m_parts.editorWindow ? m_parts.editorWindow() : nullptr;
    // With no visible editor there is nothing to give the left half to, so Qt's own tiling does
    // the work.
    if (!editor || editor->isHidden()) {
        area->tileSubWindows();
        return;
    }
    QList<QMdiSubWindow*> others;
    // Creation order keeps each window's place the same from one tiling to the next, whichever was
    // active last.
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder))
        if (w != editor && !w->isHidden() && !w->isMinimized())
            others << w;
    if (others.isEmpty()) {
        editor->showMaximized();
        return;
    }
    const QRect room = area->viewport()->rect();
    const int split = room.width() / 2;
    // The maximized or minimized state has to end first, so that the geometry set next is the one
    // shown.
    editor->showNormal();
    editor->setGeometry(0, 0, split, room.height());
    // Columns of windows at least 240 pixels high each.
    const int rows = static_cast<int>(qMin<qsizetype>(others.size(), qMax(1, room.height() / 240)));
    // Rounded up so that a part-filled column counts. Five windows in an area 700 high give 700 /
    // 240 = 2 rows and (5 + 1) / 2 = 3 columns; the last column holds one window, which gets the
    // full 700.
    const int columns = static_cast<int>((others.size() + rows - 1) / rows);
    const int width = (room.width() - split) / columns;
    for (int i = 0; i < others.size(); ++i) {
        const int column = i / rows;
        const int inColumn = static_cast<int>(qMin<qsizetype>(rows, others.size() - column * rows));
        const int height = room.height() / inColumn;
        QMdiSubWindow* w = others.at(i);
        w->showNormal();
        w->setGeometry(split + column * width, (i % rows) * height, width, height);
    }
    editor->raise();
    area->setActiveSubWindow(editor);
}

void WindowMenu::addFigures()
{
    FigureWindows* figures = m_parts.figures ? m_parts.figures() : nullptr;
    if (!figures || figures->windows().isEmpty())
        return;
    m_menu->addSection(tr("Figures"));
    QMdiSubWindow* active = m_parts.area ? m_parts.area->activeSubWindow() : nullptr;
    for (QMdiSubWindow* w : figures->windows()) {
        // The figure may be destroyed while its entry still exists, hence the guarded pointer.
        QAction* action = m_menu->addAction(w->windowTitle(), this, [this, w = QPointer<QMdiSubWindow>(w)] {
            if (w)
                bringUp(w);
        });
        action->setCheckable(true);
        action->setChecked(w == active);
    }
}

void WindowMenu::addEditorPages()
{
    QTabWidget* tabs = m_parts.editorTabs;
    if (!tabs || tabs->count() == 0)
        return;
    m_menu->addSection(tr("Editors"));
    for (int i = 0; i < tabs->count(); ++i) {
        QAction* action = m_menu->addAction(tabs->tabText(i), this, [this, i] { showEditorPage(i); });
        action->setCheckable(true);
        action->setChecked(i == tabs->currentIndex());
    }
}

void WindowMenu::bringUp(QMdiSubWindow* window)
{
    if (window->isHidden() || window->isMinimized())
        window->showNormal();
    window->raise();
    if (m_parts.area)
        m_parts.area->setActiveSubWindow(window);
}

void WindowMenu::showEditorPage(int index)
{
    // The index was taken when the menu was filled, and tabs may have closed since.
    if (!m_parts.editorTabs || index >= m_parts.editorTabs->count())
        return;
    if (QMdiSubWindow* editor = m_parts.editorWindow ? m_parts.editorWindow() : nullptr) {
        // show() keeps the window's state, whereas bringUp alone would reopen a hidden maximized
        // editor at normal size.
        if (editor->isHidden())
            editor->show();
        bringUp(editor);
    }
    m_parts.editorTabs->setCurrentIndex(index);
    if (QWidget* page = m_parts.editorTabs->widget(index))
        page->setFocus(Qt::OtherFocusReason);
}
