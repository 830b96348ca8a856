#pragma once
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

#include <functional>

class NVRSettingsManager;

// Input line of the command window with its recall list (Up/Down, only the
// entries that start with what was typed), Tab completion of the word before
// the cursor and the Control+C interrupt.
class ConsoleLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int MaxHistory = 100;

    explicit ConsoleLineEdit(QWidget* parent = nullptr);

    void addHistoryEntry(const QString& line);
    void setHistory(const QStringList& history);
    // Same as setHistory (the main window empties the list through it).
    void addToHistory(const QStringList& history) { setHistory(history); }
    QStringList history() const { return m_history; }
    int historyIndex() const { return m_historyIndex; }
    void setSettingsManager(NVRSettingsManager* settings);
    // The names Tab completes from (variables, built-ins, commands).
    void setCompletionNames(std::function<QStringList()> names) { m_completionNames = std::move(names); }
    // Completes the word before the cursor: a single match whole, several
    // up to their common start (and completionsListed with them when that
    // adds nothing). True when the text changed.
    bool complete();

Q_SIGNALS:
    void commandSubmitted(QString command);
    void interruptRequested();
    void completionsListed(QStringList names);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool handleControlKey(QKeyEvent* event);
    void recallOlder();
    void recallNewer();
    void saveHistory();

    QStringList m_history;
    int m_historyIndex = -1;
    QString m_recallPrefix;
    std::function<QStringList()> m_completionNames;
    NVRSettingsManager* m_settingsManager = nullptr;
};
