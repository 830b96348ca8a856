/*
 * Declares the widget through which a user works on the project held by an NVRProjectManager. Menu
 * actions and clicks in the tree arrive in private slots, and further slots take the news that a
 * project was opened, closed or modified. Requests meant for other parts of the program leave as
 * signals, with scripts and data files named by path. The selection is kept as paths too, next to
 * plain pointers to the tree's fixed items.
 */
#pragma once
#include <QPointer>
#include <QWidget>

class NVRProjectManager;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

// Shows the open project of a project manager as a tree with a header and a
// details pane, and drives the manager. Running, editing and loading are left
// to whoever connects to the signals.
class NVRProjectBrowser : public QWidget
{
    Q_OBJECT
public:
    // Without a manager the browser makes its own.
    explicit NVRProjectBrowser(NVRProjectManager* manager = nullptr, QWidget* parent = nullptr);

    NVRProjectManager* manager() const { return m_manager; }
    static QString formatFileSize(qint64 bytes);

protected:
    void changeEvent(QEvent* event) override;

signals:
    void runScript(const QString& scriptPath);
    void editScript(const QString& scriptPath);
    void loadDataFile(const QString& dataPath);
    void showProjectSettings();
    // A passing note of what was done, for a status bar.
    void statusMessage(const QString& text);

private slots:
    void onNewProject();
    void onOpenProject();
    void onSaveProject();
    void onCloseProject();
    void onProjectSettings();
    void onAddScript();
    void onRemoveScript();
    void onRunScript();
    void onEditScript();
    void onScriptDoubleClicked(QTreeWidgetItem* item, int column);
    void onAddDataFile();
    void onRemoveDataFile();
    void onLoadDataFile();
    void onDataFileDoubleClicked(QTreeWidgetItem* item, int column);
    void onTreeItemClicked(QTreeWidgetItem* item, int column);
    void onTreeContextMenu(const QPoint& pos);
    void onProjectOpened(const QString& path);
    void onProjectClosed();
    void onProjectModified();
    void onSearchTextChanged(const QString& text);
    void onCategoryFilterChanged();

private:
    void setupUi();
    void setupMenus();
    void setupConnections();
    // The pointer type admits only slots without arguments: onNewProject fits,
    // onScriptDoubleClicked with its item and column does not.
    QAction* makeAction(const char* name, void (NVRProjectBrowser::*slot)());
    void retranslateUi();
    void refreshAll();
    void updateProjectInfo();
    void refreshScriptTree();
    void refreshDataFileTree();
    void updateButtonStates();
    void filterTree(const QString& text);
    void showScriptDetails(const QString& path);
    void showDataFileDetails(const QString& path);
    void showRecentCommands();
    bool isScriptItem(const QTreeWidgetItem* item) const;
    bool isDataFileItem(const QTreeWidgetItem* item) const;

    // QPointer turns null by itself when the manager is deleted elsewhere, so manager() can return
    // null and needs a check before use.
    QPointer<NVRProjectManager> m_manager;
    QTreeWidget* m_tree = nullptr;
    // QTreeWidget deletes its items when it is cleared, and plain pointers do not notice. Code
    // that clears the tree or deletes one of these items must set the pointers anew.
    QTreeWidgetItem* m_projectItem = nullptr;
    QTreeWidgetItem* m_scriptBranch = nullptr;
    QTreeWidgetItem* m_dataBranch = nullptr;
    QTreeWidgetItem* m_recentItem = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_folderLabel = nullptr;
    QTextEdit* m_details = nullptr;
    QLineEdit* m_search = nullptr;
    QComboBox* m_category = nullptr;
    QMenu* m_scriptMenu = nullptr;
    QMenu* m_dataMenu = nullptr;
    // A path stays valid when the tree items are deleted and rebuilt, which an item pointer would
    // not. The manager compares paths exactly, so the spelling must stay as the manager holds it.
    QString m_selectedScript;
    QString m_selectedDataFile;

    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_closeAction = nullptr;
    QAction* m_settingsAction = nullptr;
    QAction* m_addScriptAction = nullptr;
    QAction* m_removeScriptAction = nullptr;
    QAction* m_runScriptAction = nullptr;
    QAction* m_editScriptAction = nullptr;
    QAction* m_addDataAction = nullptr;
    QAction* m_removeDataAction = nullptr;
    QAction* m_loadDataAction = nullptr;
};
