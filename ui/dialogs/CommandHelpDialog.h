#pragma once
#include <QDialog>

class QLineEdit;
class QListWidget;
class QTextBrowser;

// Help ▸ Command Help: every built-in function and command by name, a filter
// above the list, and the help of the chosen name beside it (a command's
// description and usage; for a built-in, how it is called).
class CommandHelpDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CommandHelpDialog(QWidget* parent = nullptr);

    QLineEdit* filterEdit() const { return m_filter; }
    QListWidget* nameList() const { return m_list; }
    QTextBrowser* helpView() const { return m_help; }

    // The help text shown for a name.
    static QString helpText(const QString& name);
    // Built-in and command names, sorted, each once.
    static QStringList allNames();

private:
    void applyFilter(const QString& text);
    void showHelp();

    QLineEdit* m_filter = nullptr;
    QListWidget* m_list = nullptr;
    QTextBrowser* m_help = nullptr;
};
