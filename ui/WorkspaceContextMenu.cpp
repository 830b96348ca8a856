/*
 * Builds a context menu for a variable tree and carries out its actions on the panel's
 * WorkspaceStore. createMenu reads the selection once and the actions capture the names, so a
 * later change of selection does not alter what they work on. Rename and save come in two layers:
 * the WithDialog methods ask the user and show errors, while rename and save do the work without a
 * window and report by result and error text. If the panel or its store is gone, the store
 * operations do nothing.
 */
#include "ui/WorkspaceContextMenu.h"

#include "core/WorkspaceStore.h"
#include "ui/NVRWorkspaceViewer.h"
#include "commands/files/WorkspaceFile.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTreeWidget>

#include <functional>

WorkspaceContextMenu::WorkspaceContextMenu(NVRWorkspaceViewer* panel, QTreeWidget* tree)
    : QObject(panel), m_panel(panel), m_tree(tree)
{
    // With this policy the tree emits customContextMenuRequested instead of handling the event
    // itself.
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, this, &WorkspaceContextMenu::showAt);
}

QStringList WorkspaceContextMenu::selectedNames() const
{
    QStringList names;
    if (!m_tree)
        return names;
    // Child rows are left out, since a variable is a top-level row with its name in column 0. The
    // contains test drops repeated names.
    for (QTreeWidgetItem* item : m_tree->selectedItems())
        if (!item->parent() && !names.contains(item->text(0)))
            names << item->text(0);
    return names;
}

void WorkspaceContextMenu::showAt(const QPoint& position)
{
    // A right click on a row that is not selected selects it alone.
    if (QTreeWidgetItem* item = m_tree->itemAt(position); item && !item->isSelected()) {
        // A click on a row that is already selected skips this, so a multiple selection survives
        // the right click.
        m_tree->clearSelection();
        item->setSelected(true);
    }
    // Must follow the change of selection above, because createMenu reads the selection at once.
    QMenu* menu = createMenu(m_tree);
    // popup returns immediately, so the menu has to delete itself; otherwise one more would pile
    // up under the tree at each click.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_tree->viewport()->mapToGlobal(position));
}

QMenu* WorkspaceContextMenu::createMenu(QWidget* parent)
{
    const QStringList names = selectedNames();
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("workspaceContextMenu"));
    const bool one = names.size() == 1;
    // value(0) yields an empty string for an empty selection, where at(0) would assert.
    const QString first = names.value(0);
    const auto add = [this, menu](const QString& text, bool enabled, std::function<void()> act) {
        QAction* action = menu->addAction(text, this, std::move(act));
        action->setEnabled(enabled);
    };
    // With two names selected, this entry and Rename are greyed while the other three work; with
    // none, all five are greyed.
    add(tr("Open"), one, [this, first] { open(first); });
    add(tr("Rename..."), one, [this, first] { renameWithDialog(first); });
    add(tr("Delete"), !names.isEmpty(), [this, names] { remove(names); });
    menu->addSeparator();
    add(tr("Copy Name"), !names.isEmpty(), [this, names] { copyNames(names); });
    add(tr("Save Selected..."), !names.isEmpty(), [this, names] { saveWithDialog(names); });
    return menu;
}

// Emits the panel's own signal rather than opening anything here, so its listeners decide how the
// variable is shown.
void WorkspaceContextMenu::open(const QString& name)
{
    if (m_panel && !name.isEmpty())
        Q_EMIT m_panel->variableDoubleClicked(name);
}

bool WorkspaceContextMenu::renameWithDialog(const QString& name)
{
    bool ok = false;
    const QString to = QInputDialog::getText(m_tree, tr("Rename Variable"), tr("New name for '%1':").arg(name),
                                             QLineEdit::Normal, name, &ok).trimmed();
    // An unchanged name ends here quietly; passed on, rename would report it as already existing.
    if (!ok || to.isEmpty() || to == name)
        return false;
    QString error;
    if (rename(name, to, &error))
        return true;
    QMessageBox::warning(m_tree, tr("Rename Variable"), error);
    return false;
}

// error must not be null; it is written when the new name is invalid or taken. An existing
// variable is never overwritten.
bool WorkspaceContextMenu::rename(const QString& from, const QString& to, QString* error)
{
    WorkspaceStore* store = m_panel ? m_panel->store() : nullptr;
    if (!store || !store->hasVariable(from))
        return false;
    if (!WorkspaceFile::isValidName(to)) {
        *error = tr("'%1' is not a valid variable name").arg(to);
        return false;
    }
    if (store->hasVariable(to)) {
        *error = tr("A variable named '%1' already exists").arg(to);
        return false;
    }
    // The local v holds the contents while they are entered under the new name. The old entry goes
    // last, so the variable is not missing from the store in between.
    const WorkspaceVariable v = store->getVariable(from);
    store->addVariable(to, v.type, v.value, v.displayText);
    store->removeVariable(from);
    return true;
}

void WorkspaceContextMenu::remove(const QStringList& names)
{
    // names is the list captured with the menu, so changes to the tree during the removals do not
    // disturb the loop.
    if (WorkspaceStore* store = m_panel ? m_panel->store() : nullptr)
        for (const QString& name : names)
            store->removeVariable(name);
}

void WorkspaceContextMenu::copyNames(const QStringList& names)
{
    QApplication::clipboard()->setText(names.join(QLatin1Char(' ')));
}

bool WorkspaceContextMenu::saveWithDialog(const QStringList& names)
{
    // The proposed file takes the first variable's name: for x and y it is x.nqw in the current
    // directory.
    const QString path = QFileDialog::getSaveFileName(
        m_tree, tr("Save Selected Variables"), QDir::current().filePath(names.value(0) + QStringLiteral(".nqw")),
        tr("Nuvrel Workspace (*.nqw)"));
    if (path.isEmpty())
        return false;
    QString error;
    if (save(names, path, &error))
        return true;
    QMessageBox::warning(m_tree, tr("Save Selected Variables"), error);
    return false;
}

// A workspace file of the chosen variables only, written from a store
// holding them (their values are shared, not copied).
bool WorkspaceContextMenu::save(const QStringList& names, const QString& path, QString* error)
{
    WorkspaceStore* store = m_panel ? m_panel->store() : nullptr;
    if (!store)
        return false;
    WorkspaceStore chosen;
    // A name that has left the store since the menu was made is passed over, and the file then
    // holds the rest.
    for (const QString& name : names)
        if (store->hasVariable(name)) {
            const WorkspaceVariable v = store->getVariable(name);
            chosen.addVariable(name, v.type, v.value, v.displayText);
        }
    return WorkspaceFile::save(&chosen, path, error);
}
