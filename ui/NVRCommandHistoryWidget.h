#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;
class NVRSettingsManager;

// Outcome codes of a history entry as stored; other values read back from
// the settings mean "unknown", so entries keep a plain int. An imported line
// never ran here: it has no outcome and no time.
enum CommandStatus : int { CommandCompleted = 0, CommandError = 1, CommandWarning = 2, CommandImported = 3 };

// One line run in a command window.
struct CommandHistoryEntry
{
    QString command;
    QDateTime timestamp;
    int status = CommandCompleted;
    bool running = false; // its run has not ended yet
};

// The command history panel: every line run, with time and outcome, kept as
// JSON in the application's settings and exported/imported as text.
class NVRCommandHistoryWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DefaultMaxEntries = 1000;

    explicit NVRCommandHistoryWidget(QWidget* parent = nullptr);
    ~NVRCommandHistoryWidget() override;

    void setSettingsManager(NVRSettingsManager* settings);
    // A new entry; its status can be changed only until its run ends (the end
    // of the current run, the next entry, or the next turn of the event loop
    // when no run is going on).
    void addCommand(const QString& command, int status = CommandCompleted);
    void updateLastCommandStatus(int status);
    // A command window starts or ends running a line: entries added meanwhile
    // show as running until it ends.
    void setRunning(bool running);
    void saveHistory();
    void loadHistory();

    // Text export and import (the panel's buttons add the dialogs).
    bool exportToFile(const QString& path) const;
    // False, the history unchanged, for a file that holds no command or
    // cannot be read (*error then names why).
    bool importFromFile(const QString& path, bool replace = false, QString* error = nullptr);
    // Writes a backup file, then empties the panel. When the backup cannot
    // be written nothing is cleared unless force is set; false then.
    bool clearWithBackup(bool force = false, QString* backupPath = nullptr);

    QList<CommandHistoryEntry> entries() const { return m_entries; }
    int maxEntries() const { return m_maxEntries; }
    QTableWidget* table() const;
    QLineEdit* searchField() const { return m_searchEdit; }
    QString titleText() const;

    static QString statusText(int status);
    static QString statusColor(int status);

Q_SIGNALS:
    void commandDoubleClicked(QString command);
    void commandSelected(QString command);
    void historyCleared();

public Q_SLOTS:
    void onItemDoubleClicked(QTableWidgetItem* item);
    void onItemSelectionChanged();
    void onClearHistory();
    void onExportHistory();
    void onImportHistory();
    void onSearchTextChanged(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUI();
    void retranslateUi();
    void updateTable();
    void scrollToNewest();
    void updateTitle();
    // True when the table shows every one of `entryCount` entries in order.
    bool showsAllEntries(int entryCount) const;
    void sizeFixedColumns();
    void appendEntry(const CommandHistoryEntry& entry);
    void closeOpenEntry();
    void addPendingRows();
    static bool looksLikeText(const QByteArray& bytes);
    void migrateRecallList();
    static QString backupFolder();

    QVBoxLayout* m_mainLayout = nullptr;
    QHBoxLayout* m_searchLayout = nullptr;
    QHBoxLayout* m_buttonLayout = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QLabel* m_searchLabel = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_exportButton = nullptr;
    QPushButton* m_importButton = nullptr;
    QLabel* m_titleLabel = nullptr;
    QList<CommandHistoryEntry> m_entries;
    int m_maxEntries = DefaultMaxEntries;
    bool m_lastOpen = false; // the last entry's status may still change
    bool m_running = false;
    // Entries marked running; dropped ones may leave it too high, never low.
    int m_runningEntries = 0;
    bool m_scrollPending = false;
    bool m_closePending = false;
    // Entries at the end not yet in the table, which otherwise shows every
    // entry: the rows of a burst of lines go in together.
    int m_rowsBehind = 0;
    NVRSettingsManager* m_settingsManager = nullptr;
};
