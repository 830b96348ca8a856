/*
 * Checks that the main window's menu actions reach their dialogs and that no two window-wide
 * actions claim one key. The fixture builds a fresh MainWindow for each test, with stored settings
 * cleared before and after. Tests look up an action by its menu text, trigger it, and inspect the
 * dialog that results. Find and Replace are checked while their dialog stays open, whereas
 * Settings and the package manager are closed by a timer that must already run when the action is
 * triggered.
 */
#include "../mainwindow/MainWindowTestSupport.h"

#include "ui/MainWindow.h"
#include "ui/NVRCodeEditor.h"
#include "ui/dialogs/NVRFindReplaceDialog.h"
#include "ui/dialogs/NVRPackageManagerDialog.h"
#include "ui/dialogs/NVRSettingsDialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMap>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTimer>

#include <memory>

namespace {

// The text must match exactly, mnemonic ampersand included: "&Find" is found, "Find" is not. The
// first match in the window's object tree wins, and nullptr means no match, so callers assert
// before they trigger.
QAction* menuAction(QWidget* window, const QString& text)
{
    for (QAction* action : window->findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Closes the first modal dialog of type T that opens and records that it did.
template <class T>
class ModalCloser
{
public:
    // The timer fires inside the dialog's own event loop, which is the only place code can run
    // while a modal call blocks the test. Create the closer before the trigger. A modal widget of
    // another type fails the cast and is left open.
    ModalCloser()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
                m_seen = true;
                dialog->reject();
            }
        });
        m_timer.start();
    }
    bool seen() const { return m_seen; }

private:
    QTimer m_timer;
    bool m_seen = false;
};

class DialogWiringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mwtest::clearSettings();
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        // The window goes first, so that anything stored while it is destroyed is cleared as well.
        window.reset();
        mwtest::clearSettings();
    }
    std::unique_ptr<MainWindow> window;
};

TEST_F(DialogWiringTest, FindAndReplaceOpenTheDialogOnTheEditorInFront)
{
    auto* editor = window->findChild<NVRCodeEditor*>();
    ASSERT_NE(editor, nullptr);
    window->show();
    QAction* find = menuAction(window.get(), QStringLiteral("&Find"));
    QAction* replace = menuAction(window.get(), QStringLiteral("&Replace"));
    ASSERT_NE(find, nullptr);
    ASSERT_NE(replace, nullptr);
    find->trigger();
    auto* dialog = window->findChild<NVRFindReplaceDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->tabs()->currentIndex(), 0);
    // The same dialog pointer is used again: Replace is expected to switch the open dialog to tab
    // 1, not to build another one.
    replace->trigger();
    EXPECT_EQ(dialog->tabs()->currentIndex(), 1);
    EXPECT_NE(dialog->editor(), nullptr);
    dialog->hide();
}

TEST_F(DialogWiringTest, ToolsMenuOpensSettingsAndPackageManager)
{
    QAction* settings = menuAction(window.get(), QStringLiteral("&Settings"));
    QAction* packages = menuAction(window.get(), QStringLiteral("Package &Manager"));
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(packages, nullptr);
    {
        // The scope ends this closer's timer before the next block starts its own.
        ModalCloser<NVRSettingsDialog> closer;
        settings->trigger();
        EXPECT_TRUE(closer.seen());
    }
    {
        ModalCloser<NVRPackageManagerDialog> closer;
        packages->trigger();
        EXPECT_TRUE(closer.seen());
    }
}

TEST_F(DialogWiringTest, EveryShortcutIsBoundOnce)
{
    // Maps each key's text to the actions that claim it. Two actions on one key give a list of
    // size 2, and the failure message names both with their parent's class.
    QMap<QString, QStringList> owners;
    for (QAction* action : window->findChildren<QAction*>()) {
        // Keys of one widget (an editor, an MDI sub-window's menu) act only
        // while that widget has the focus.
        if (action->shortcutContext() == Qt::WidgetShortcut
            || action->shortcutContext() == Qt::WidgetWithChildrenShortcut)
            continue;
        // Qt's own menus of the MDI sub-windows answer only while open.
        if (action->parent() && qobject_cast<QMdiSubWindow*>(action->parent()->parent()))
            continue;
        // Alternative shortcuts count too, not just the primary one. The parent used below is
        // never null, because findChildren returned the action as somebody's child.
        for (const QKeySequence& key : action->shortcuts())
            if (!key.isEmpty())
                owners[key.toString()] << action->text() + QStringLiteral(" (")
                        + QString::fromLatin1(action->parent()->metaObject()->className())
                        + QStringLiteral(")");
    }
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << it.key().toStdString() << ": "
                                         << it.value().join(QStringLiteral(", ")).toStdString();
}

} // namespace
