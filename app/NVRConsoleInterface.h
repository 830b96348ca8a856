#pragma once
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class QTextStream;

// The line console of headless mode: reads commands from standard input and
// answers a handful of built-in commands.
class NVRConsoleInterface : public QObject
{
    Q_OBJECT
public:
    enum CommandResult { Success = 0, Error = 1, Exit = 2, UnknownCommand = 3 };
    using Handler = std::function<CommandResult(const QStringList&)>;

    explicit NVRConsoleInterface(QObject* parent = nullptr);
    // Console on other devices than the process's standard streams.
    NVRConsoleInterface(QIODevice* input, QTextStream* output, QTextStream* errorOutput,
                        QObject* parent = nullptr);

    void registerCommand(const QString& name, const QString& description, Handler handler);
    CommandResult executeCommand(const QString& line);
    int run();
    void showHelp();
    void writeLine(const QString& text);
    QString lastError() const { return m_lastError; }
    QString prompt() const { return m_prompt; }

private:
    struct CommandInfo {
        QString description;
        Handler handler;
    };

    void registerBuiltinCommands();
    QByteArray readInputLine(bool* ok);
    void writeError(const QString& text);

    QMap<QString, CommandInfo> m_commands;
    QString m_prompt;
    QString m_lastError;
    QIODevice* m_input = nullptr;
    QTextStream* m_output = nullptr;
    QTextStream* m_errorOutput = nullptr;
};
