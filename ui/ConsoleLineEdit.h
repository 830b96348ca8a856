#pragma once
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

class NVRSettingsManager;

// Input line of the command window with its recall list (Up/Down) and the
// Control+C interrupt.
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

Q_SIGNALS:
    void commandSubmitted(QString command);
    void interruptRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool handleControlKey(QKeyEvent* event);
    void recallOlder();
    void recallNewer();
    void saveHistory();

    QStringList m_history;
    int m_historyIndex = -1;
    NVRSettingsManager* m_settingsManager = nullptr;
};
