/*
 * Shows a project as a tree of scripts, data files and recent commands, and turns clicks, menus
 * and toolbar actions into calls on the project manager or signals to the rest of the program. The
 * manager holds the project; the widget keeps only the paths of the selected script and data file,
 * which the run, edit, remove and load actions work on. After a change the branches are rebuilt
 * from the manager's lists. Construction runs in a fixed order: widgets and actions, menus that
 * reuse the actions, connections, then the first refresh.
 */
#include "projects/NVRProjectBrowser.h"

#include "projects/NVRProjectManager.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kRecentCommandsShown = 20;
const char* const kProjectFilter = "Nuvrel Project (*.nqj)";

// Default save question, installed by the constructor when the manager has none. Any answer other
// than Save or Discard counts as Cancel, so dismissing the box does not throw changes away.
ProjectSaveAnswer askWithMessageBox(const QString& title, const QString& text)
{
    const auto button = QMessageBox::question(
        nullptr, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (button == QMessageBox::Save)
        return ProjectSaveAnswer::Save;
    return button == QMessageBox::Discard ? ProjectSaveAnswer::Discard : ProjectSaveAnswer::Cancel;
}

// Reads back the path that the refresh methods store under Qt::UserRole in column 0. The item must
// not be null, so callers test it first with isScriptItem or isDataFileItem.
QString storedPath(const QTreeWidgetItem* item)
{
    return item->data(0, Qt::UserRole).toString();
}

} // namespace

// A manager passed in stays with its owner; one created here is a child of the widget and is
// deleted with it.
NVRProjectBrowser::NVRProjectBrowser(NVRProjectManager* manager, QWidget* parent)
    : QWidget(parent), m_manager(manager ? manager : new NVRProjectManager(this))
{
    // A question installed earlier is kept, so another owner of the manager can supply its own way
    // of asking.
    if (!m_manager->hasSaveQuestion())
        m_manager->setSaveQuestion(askWithMessageBox);
    setupUi();
    setupMenus();
    setupConnections();
    refreshAll();
}

// Creates an action owned by the widget, without a text: retranslateUi supplies that, so the
// wording can change with the language while the object name stays fixed. The slots take no
// argument, and Qt drops the checked flag that triggered carries.
QAction* NVRProjectBrowser::makeAction(const char* name, void (NVRProjectBrowser::*slot)())
{
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void NVRProjectBrowser::setupUi()
{
    m_newAction = makeAction("newProject", &NVRProjectBrowser::onNewProject);
    m_openAction = makeAction("openProject", &NVRProjectBrowser::onOpenProject);
    m_saveAction = makeAction("saveProject", &NVRProjectBrowser::onSaveProject);
    m_closeAction = makeAction("closeProject", &NVRProjectBrowser::onCloseProject);
    m_settingsAction = makeAction("projectSettings", &NVRProjectBrowser::onProjectSettings);
    m_addScriptAction = makeAction("addScript", &NVRProjectBrowser::onAddScript);
    m_removeScriptAction = makeAction("removeScript", &NVRProjectBrowser::onRemoveScript);
    m_runScriptAction = makeAction("runScript", &NVRProjectBrowser::onRunScript);
    m_editScriptAction = makeAction("editScript", &NVRProjectBrowser::onEditScript);
    m_addDataAction = makeAction("addDataFile", &NVRProjectBrowser::onAddDataFile);
    m_removeDataAction = makeAction("removeDataFile", &NVRProjectBrowser::onRemoveDataFile);
    m_loadDataAction = makeAction("loadDataFile", &NVRProjectBrowser::onLoadDataFile);

    auto* projectBar = new QToolBar(this);
    projectBar->addActions({m_newAction, m_openAction, m_saveAction, m_closeAction, m_settingsAction});
    auto* fileBar = new QToolBar(this);
    fileBar->addActions({m_addScriptAction, m_removeScriptAction, m_runScriptAction,
                         m_editScriptAction, m_addDataAction, m_removeDataAction, m_loadDataAction});

    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName(QStringLiteral("projectNameLabel"));
    QFont bold = m_nameLabel->font();
    bold.setBold(true);
    m_nameLabel->setFont(bold);
    m_folderLabel = new QLabel(this);
    m_folderLabel->setObjectName(QStringLiteral("projectFolderLabel"));

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("searchEdit"));
    m_category = new QComboBox(this);
    m_category->setObjectName(QStringLiteral("categoryFilter"));
    // Entry 0 must exist before retranslateUi, which fills in its text. Adding the first entry
    // changes the current index, but setupConnections has not run yet, so no handler reacts while
    // the tree is still missing.
    m_category->addItem(QString());
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(m_search, 1);
    filterRow->addWidget(m_category);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("projectTree"));
    m_tree->setColumnCount(3);
    // Names are shown whole: the name column takes what its longest name
    // needs (the tree scrolls sideways when the dock is narrow).
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // These four items stay for the life of the tree; refreshes replace only the children of the
    // script and data branches. isScriptItem, isDataFileItem and the click handler compare against
    // these pointers, so recreating an item means updating its member as well.
    m_projectItem = new QTreeWidgetItem(m_tree);
    m_scriptBranch = new QTreeWidgetItem(m_projectItem);
    m_dataBranch = new QTreeWidgetItem(m_projectItem);
    m_recentItem = new QTreeWidgetItem(m_projectItem);
    m_tree->expandAll();

    m_details = new QTextEdit(this);
    m_details->setObjectName(QStringLiteral("detailsPane"));
    m_details->setReadOnly(true);
    m_details->setMaximumHeight(140);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(projectBar);
    layout->addWidget(fileBar);
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_folderLabel);
    layout->addLayout(filterRow);
    // The stretch factor gives the tree the spare height, while the details pane keeps its limit.
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_details);
    // Has to come last, because it writes to the actions, labels, tree items and, through
    // updateProjectInfo, the details pane created above.
    retranslateUi();
}

// Every fixed text, set again when the language changes.
void NVRProjectBrowser::retranslateUi()
{
    m_newAction->setText(tr("New Project"));
    m_openAction->setText(tr("Open Project"));
    m_saveAction->setText(tr("Save Project"));
    m_closeAction->setText(tr("Close Project"));
    m_settingsAction->setText(tr("Project Settings"));
    m_addScriptAction->setText(tr("Add Script"));
    m_removeScriptAction->setText(tr("Remove Script"));
    m_runScriptAction->setText(tr("Run Script"));
    m_editScriptAction->setText(tr("Edit Script"));
    m_addDataAction->setText(tr("Add Data File"));
    m_removeDataAction->setText(tr("Remove Data File"));
    m_loadDataAction->setText(tr("Load Data File"));
    m_search->setPlaceholderText(tr("Search..."));
    // Changing the text of the existing entry, rather than adding it again, leaves the current
    // choice alone.
    m_category->setItemText(0, tr("All Categories"));
    m_tree->setHeaderLabels({tr("Name"), tr("Category / Type"), tr("Date")});
    m_scriptBranch->setText(0, tr("Scripts"));
    m_dataBranch->setText(0, tr("Data Files"));
    m_recentItem->setText(0, tr("Recent Commands"));
    // The heading shows translated words when no project is open, so it has to be renewed with the
    // rest.
    updateProjectInfo();
}

void NVRProjectBrowser::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_tree)
        retranslateUi();
    // The base class still gets the event, whatever was done with it here.
    QWidget::changeEvent(event);
}

// The menus hold the same QAction objects as the toolbars, so text, enabled state and slot are
// shared and need no second setup. setupUi must have created them first.
void NVRProjectBrowser::setupMenus()
{
    m_scriptMenu = new QMenu(this);
    m_scriptMenu->addActions({m_runScriptAction, m_editScriptAction});
    m_scriptMenu->addSeparator();
    m_scriptMenu->addAction(m_removeScriptAction);
    m_dataMenu = new QMenu(this);
    m_dataMenu->addAction(m_loadDataAction);
    m_dataMenu->addSeparator();
    m_dataMenu->addAction(m_removeDataAction);
}

void NVRProjectBrowser::setupConnections()
{
    connect(m_tree, &QTreeWidget::itemClicked, this, &NVRProjectBrowser::onTreeItemClicked);
    // A double click reaches both slots. Each one checks the item's branch and returns if it
    // belongs to the other, so a script is run and a data file loaded, while the branch headings
    // do neither.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &NVRProjectBrowser::onScriptDoubleClicked);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &NVRProjectBrowser::onDataFileDoubleClicked);
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this,
            &NVRProjectBrowser::onTreeContextMenu);
    connect(m_search, &QLineEdit::textChanged, this, &NVRProjectBrowser::onSearchTextChanged);
    connect(m_category, &QComboBox::currentIndexChanged, this,
            &NVRProjectBrowser::onCategoryFilterChanged);
    // The manager's signals keep the view current when a project is opened or closed by a route
    // other than this widget's own actions.
    connect(m_manager, &NVRProjectManager::projectOpened, this, &NVRProjectBrowser::onProjectOpened);
    connect(m_manager, &NVRProjectManager::projectClosed, this, &NVRProjectBrowser::onProjectClosed);
    connect(m_manager, &NVRProjectManager::projectModified, this,
            &NVRProjectBrowser::onProjectModified);
}

bool NVRProjectBrowser::isScriptItem(const QTreeWidgetItem* item) const
{
    // Only direct children of the branch match. The branch itself has the project item as parent
    // and fails the test, and a null item, as from a click on empty space, gives false.
    return item && item->parent() == m_scriptBranch;
}

bool NVRProjectBrowser::isDataFileItem(const QTreeWidgetItem* item) const
{
    return item && item->parent() == m_dataBranch;
}

void NVRProjectBrowser::onNewProject()
{
    const QString chosen = QFileDialog::getSaveFileName(this, tr("New Project"), QDir::currentPath(),
                                                        tr(kProjectFilter));
    if (chosen.isEmpty() || !m_manager)
        return;
    // The chosen file is split into a project name and a folder: /work/demo.nqj gives "demo" and
    // "/work". A cancelled dialog returned an empty string and has already left above.
    const QFileInfo info(chosen);
    if (m_manager->createProject(info.baseName(), info.absolutePath())) {
        refreshAll();
        Q_EMIT statusMessage(tr("Project created successfully!"));
    } else {
        QMessageBox::warning(this, tr("Error"), tr("Project creation failed!"));
    }
}

void NVRProjectBrowser::onOpenProject()
{
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Open Project"), QDir::currentPath(),
                                                        tr(kProjectFilter));
    if (chosen.isEmpty() || !m_manager)
        return;
    // On failure the manager's reason goes on a second line; trimmed removes the line break again
    // when lastError is empty.
    if (m_manager->openProject(chosen))
        refreshAll();
    else
        QMessageBox::warning(this, tr("Error"),
                             (tr("Cannot open project file!") + QLatin1Char('\n') + m_manager->lastError()).trimmed());
}

void NVRProjectBrowser::onSaveProject()
{
    // Tested here as well as through the disabled button, since the slot does not rely on how it
    // was called.
    if (!m_manager || !m_manager->isProjectOpen())
        return;
    if (m_manager->saveProject())
        QMessageBox::information(this, tr("Success"), tr("Project saved successfully!"));
    else
        QMessageBox::warning(this, tr("Error"), tr("Project save failed!"));
}

// The manager asks once, only when there are unsaved changes; a failed save
// or Cancel keeps the project open with its changes.
void NVRProjectBrowser::onCloseProject()
{
    if (!m_manager || !m_manager->isProjectOpen())
        return;
    // False means the project is still open, so the view is left as it stands.
    if (m_manager->closeProject())
        refreshAll();
}

void NVRProjectBrowser::onProjectSettings()
{
    // The widget has no settings dialog of its own; it only signals that one is wanted.
    if (m_manager && m_manager->isProjectOpen())
        emit showProjectSettings();
}

void NVRProjectBrowser::onAddScript()
{
    if (!m_manager || !m_manager->isProjectOpen()) {
        QMessageBox::warning(this, tr("Tip"), tr("Please open or create a project first!"));
        return;
    }
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Add Script"), QDir::currentPath(),
        tr("MATLAB Scripts (*.m *.lm);;Python Script (*.py);;Text Files (*.txt);;All Files (*.*)"));
    // Several files may be chosen at once. A cancelled dialog gives an empty list, so nothing is
    // added and the refresh just redraws the same scripts.
    for (const QString& file : files)
        m_manager->addScript(file, QString());
    refreshScriptTree();
}

void NVRProjectBrowser::onRemoveScript()
{
    if (m_selectedScript.isEmpty() || !m_manager)
        return;
    // The script is named by its path and not by its tree item, because the refresh that follows
    // deletes all items of the branch.
    m_manager->removeScript(m_selectedScript);
    refreshScriptTree();
}

void NVRProjectBrowser::onRunScript()
{
    if (m_selectedScript.isEmpty() || !m_manager)
        return;
    // The copy gives the manager and the signal the same path even if a receiver of runScript
    // changes the selection in the meantime.
    const QString path = m_selectedScript;
    m_manager->markScriptRun(path);
    emit runScript(path);
    // Rebuilt after the run is marked, so that the date column can show the new time from the
    // manager.
    refreshScriptTree();
}

void NVRProjectBrowser::onEditScript()
{
    // Editing changes nothing in the project, so there is only a signal and no refresh.
    if (!m_selectedScript.isEmpty())
        emit editScript(m_selectedScript);
}

void NVRProjectBrowser::onScriptDoubleClicked(QTreeWidgetItem* item, int)
{
    if (!isScriptItem(item))
        return;
    // The path must be read before onRunScript, whose refresh deletes the clicked item. Setting
    // the selection first is also what tells onRunScript which script to run.
    m_selectedScript = storedPath(item);
    onRunScript();
}

void NVRProjectBrowser::onAddDataFile()
{
    if (!m_manager || !m_manager->isProjectOpen()) {
        QMessageBox::warning(this, tr("Tip"), tr("Please open or create a project first!"));
        return;
    }
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Add Data File"), QDir::currentPath(),
        tr("Data Files (*.csv *.txt *.mat *.json);;All Files (*.*)"));
    for (const QString& file : files)
        m_manager->addDataFile(file, QString());
    // One rebuild after the loop covers all added files.
    refreshDataFileTree();
}

void NVRProjectBrowser::onRemoveDataFile()
{
    if (m_selectedDataFile.isEmpty() || !m_manager)
        return;
    // As with scripts, the path identifies the file and the branch is rebuilt from the manager
    // afterwards.
    m_manager->removeDataFile(m_selectedDataFile);
    refreshDataFileTree();
}

void NVRProjectBrowser::onLoadDataFile()
{
    if (!m_selectedDataFile.isEmpty())
        emit loadDataFile(m_selectedDataFile);
}

void NVRProjectBrowser::onDataFileDoubleClicked(QTreeWidgetItem* item, int)
{
    if (!isDataFileItem(item))
        return;
    // The double-clicked file becomes the selection as well, so the load action refers to the same
    // file later.
    m_selectedDataFile = storedPath(item);
    if (!m_selectedDataFile.isEmpty())
        emit loadDataFile(m_selectedDataFile);
}

void NVRProjectBrowser::onTreeItemClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    if (isScriptItem(item)) {
        m_selectedScript = storedPath(item);
        // Choosing a script drops the data file selection, and the reverse below, so that
        // updateButtonStates enables only the actions for the kind just clicked. A click on the
        // recent commands or on a heading leaves both selections alone.
        m_selectedDataFile.clear();
        showScriptDetails(m_selectedScript);
    } else if (isDataFileItem(item)) {
        m_selectedDataFile = storedPath(item);
        m_selectedScript.clear();
        showDataFileDetails(m_selectedDataFile);
    } else if (item == m_recentItem) {
        showRecentCommands();
    }
    updateButtonStates();
}

void NVRProjectBrowser::onTreeContextMenu(const QPoint& pos)
{
    // itemAt gives null over empty space; both tests below accept that, and no menu appears.
    QTreeWidgetItem* item = m_tree->itemAt(pos);
    if (isScriptItem(item)) {
        m_selectedScript = storedPath(item);
        // The position comes in viewport coordinates, so it is mapped through the viewport;
        // mapping through the tree itself would shift the menu by the header's height.
        m_scriptMenu->popup(m_tree->viewport()->mapToGlobal(pos));
    } else if (isDataFileItem(item)) {
        m_selectedDataFile = storedPath(item);
        m_dataMenu->popup(m_tree->viewport()->mapToGlobal(pos));
    }
}

void NVRProjectBrowser::onProjectOpened(const QString&)
{
    refreshAll();
}

void NVRProjectBrowser::onProjectClosed()
{
    refreshAll();
}

void NVRProjectBrowser::onProjectModified()
{
    // Only the heading is renewed, so the rows in the tree stay as they are while the project is
    // being edited.
    updateProjectInfo();
}

void NVRProjectBrowser::onSearchTextChanged(const QString& text)
{
    filterTree(text);
}

void NVRProjectBrowser::onCategoryFilterChanged()
{
    refreshScriptTree();
}

// Brings every part of the view in line with the manager. It works with or without an open
// project, because each step tests for one itself and empties or disables its part if there is
// none.
void NVRProjectBrowser::refreshAll()
{
    updateProjectInfo();
    refreshScriptTree();
    refreshDataFileTree();
    updateButtonStates();
}

void NVRProjectBrowser::updateProjectInfo()
{
    if (!m_manager || !m_manager->isProjectOpen()) {
        m_nameLabel->setText(tr("No Project"));
        m_folderLabel->clear();
        m_projectItem->setText(0, tr("Project"));
        m_details->clear();
        return;
    }
    // currentProject is read only past the test above, when a project is known to be open.
    const ProjectInfo& project = m_manager->currentProject();
    m_nameLabel->setText(project.name);
    m_projectItem->setText(0, project.name);
    m_folderLabel->setText(project.path);
}

void NVRProjectBrowser::refreshScriptTree()
{
    // takeChildren detaches the rows and qDeleteAll frees them. This happens before the test for
    // an open project, so closing one leaves an empty branch and no old rows.
    qDeleteAll(m_scriptBranch->takeChildren());
    if (!m_manager || !m_manager->isProjectOpen())
        return;
    for (const ProjectScript& script : m_manager->getScripts(QString())) {
        auto* item = new QTreeWidgetItem(m_scriptBranch);
        item->setText(0, script.name);
        item->setToolTip(0, script.path);
        item->setText(1, script.category);
        // A script that has not been run has an invalid date and gets an empty cell.
        item->setText(2, script.lastRun.isValid()
                             ? script.lastRun.toString(QStringLiteral("yyyy-MM-dd hh:mm"))
                             : QString());
        // storedPath reads this value back; without it a click would select an empty path and the
        // script actions would do nothing.
        item->setData(0, Qt::UserRole, script.path);
    }
}

void NVRProjectBrowser::refreshDataFileTree()
{
    qDeleteAll(m_dataBranch->takeChildren());
    if (!m_manager || !m_manager->isProjectOpen())
        return;
    for (const ProjectDataFile& file : m_manager->getDataFiles()) {
        auto* item = new QTreeWidgetItem(m_dataBranch);
        item->setText(0, file.name);
        item->setToolTip(0, file.path);
        item->setText(1, file.type);
        // No validity test is needed, since an invalid date turns into an empty string.
        item->setText(2, file.modified.toString(QStringLiteral("yyyy-MM-dd hh:mm")));
        item->setData(0, Qt::UserRole, file.path);
    }
}

void NVRProjectBrowser::updateButtonStates()
{
    // Saving, closing, settings and adding depend on an open project, the other groups on a
    // selected path. New and open are left out and stay enabled at all times.
    const bool open = m_manager && m_manager->isProjectOpen();
    for (QAction* a : {m_saveAction, m_closeAction, m_settingsAction, m_addScriptAction, m_addDataAction})
        a->setEnabled(open);
    const bool script = !m_selectedScript.isEmpty();
    for (QAction* a : {m_removeScriptAction, m_runScriptAction, m_editScriptAction})
        a->setEnabled(script);
    const bool data = !m_selectedDataFile.isEmpty();
    for (QAction* a : {m_removeDataAction, m_loadDataAction})
        a->setEnabled(data);
}

void NVRProjectBrowser::filterTree(const QString& text)
{
    // Hides rows without removing them, so clearing the search brings them back. The text may
    // match the name or the second column in any letter case: "CSV" finds a data file of type
    // "csv". The branch headings are not touched.
    for (QTreeWidgetItem* branch : {m_scriptBranch, m_dataBranch}) {
        for (int i = 0; i < branch->childCount(); ++i) {
            QTreeWidgetItem* item = branch->child(i);
            const bool matches = text.isEmpty()
                                 || item->text(0).contains(text, Qt::CaseInsensitive)
                                 || item->text(1).contains(text, Qt::CaseInsensitive);
            item->setHidden(!matches);
        }
    }
}

void NVRProjectBrowser::showScriptDetails(const QString& path)
{
    if (!m_manager)
        return;
    // Details come from the manager's record, looked up by path, as the tree holds only part of
    // them. If no script has the path, the pane keeps its previous text.
    for (const ProjectScript& s : m_manager->getScripts(QString())) {
        if (s.path != path)
            continue;
        // The three values go in with one arg call, so a "%2" inside a script name is not taken
        // for a placeholder.
        QString text = tr("Script: %1\nPath: %2\nCategory: %3\n").arg(s.name, s.path, s.category);
        if (s.lastRun.isValid())
            text += tr("Last Run: %1").arg(s.lastRun.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        m_details->setPlainText(text);
        return;
    }
}

void NVRProjectBrowser::showDataFileDetails(const QString& path)
{
    if (!m_manager)
        return;
    for (const ProjectDataFile& f : m_manager->getDataFiles()) {
        if (f.path != path)
            continue;
        // Filled in one arg call for the same reason; the size is made readable first.
        m_details->setPlainText(
            tr("Data File: %1\nPath: %2\nType: %3\nSize: %4\nModified: %5")
                .arg(f.name, f.path, f.type, formatFileSize(f.size),
                     f.modified.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
        return;
    }
}

void NVRProjectBrowser::showRecentCommands()
{
    // The heading is shown even when there are no commands, so the click has a visible result.
    QString text = tr("Recent Commands:\n");
    if (m_manager) {
        for (const QString& command : m_manager->getRecentCommands(kRecentCommandsShown))
            text += command + QLatin1Char('\n');
    }
    m_details->setPlainText(text);
}

// The largest unit is tested first, otherwise every size from 1024 up would stop at KB. The
// division is done in double for two decimals: 1536 gives "1.50 KB" and 1048576 gives "1.00 MB".
// Just below a limit the rounding shows, as 1048575 gives "1024.00 KB".
QString NVRProjectBrowser::formatFileSize(qint64 bytes)
{
    constexpr qint64 kb = 1024, mb = kb * 1024, gb = mb * 1024;
    if (bytes >= gb)
        return QStringLiteral("%1 GB").arg(double(bytes) / double(gb), 0, 'f', 2);
    if (bytes >= mb)
        return QStringLiteral("%1 MB").arg(double(bytes) / double(mb), 0, 'f', 2);
    if (bytes >= kb)
        return QStringLiteral("%1 KB").arg(double(bytes) / double(kb), 0, 'f', 2);
    // Sizes under 1024 are exact and printed without decimals, 0 as "0 B".
    return QStringLiteral("%1 B").arg(bytes);
}
