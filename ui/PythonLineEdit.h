/*
 * Declares a line edit that gathers console input and hands it on through signals, with read
 * access to its block and recall state.
 */
#pragma once
#include <QLineEdit>
#include <QStringList>

// Input line of the Python console: recall list, and block mode for
// statements that continue on further lines.
class PythonLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int MaxHistory = 100;

    explicit PythonLineEdit(QWidget* parent = nullptr);

    static bool needsContinuation(const QString& line);
    void addToHistory(const QString& text);

    bool isMultiLineMode() const { return m_multiLine; }
    QString multiLineBuffer() const { return m_buffer; }
    QStringList history() const { return m_history; }
    int historyIndex() const { return m_historyIndex; }

Q_SIGNALS:
    void commandSubmitted(QString command);
    void interruptRequested();
    void multiLineChanged(bool isMultiLine);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void submit();
    void recallOlder();
    void recallNewer();

    QStringList m_history;
    // Steps back from the newest entry; -1 means no entry is being recalled.
    int m_historyIndex = -1;
    bool m_multiLine = false;
    // Lines of the open block, each ending in a newline; empty outside block mode.
    QString m_buffer;
};
