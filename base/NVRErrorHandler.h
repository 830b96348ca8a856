#pragma once
#include <QFile>
#include <QMap>
#include <QRecursiveMutex>
#include <QString>
#include <QTextStream>

#include <exception>
#include <functional>

// The program's log file: one file per run, one line per message, rotated by
// size. Every message is echoed to Qt's logging as well. Keeps one recovery
// routine per error category and runs it on request.
class NVRErrorHandler
{
public:
    enum LogLevel { DEBUG = 0, INFO = 1, WARNING = 2, ERROR = 3, CRITICAL = 4, FATAL = 5 };
    enum ErrorCategory { Python = 0, FileIO = 1, IPC = 2, Matrix = 3, UI = 4, Memory = 5, System = 6 };
    using RecoveryHandler = std::function<void(const QString&)>;
    // Tells the user about a fatal message before the application exits
    // (a dialog in the GUI, installed by the application at start-up).
    using FatalNotifier = std::function<void(const QString&)>;

    static constexpr qint64 DefaultRotationThreshold = 10485760;

    static NVRErrorHandler* instance();
    // Writes the last line, closes the file and deletes the instance.
    static void shutdown();

    bool initialize(const QString& logDirectory = QString());

    void log(LogLevel level, const QString& message, const QString& categoryText = QString());
    void debug(const QString& message, const QString& categoryText = QString());
    void info(const QString& message, const QString& categoryText = QString());
    void warning(const QString& message, const QString& categoryText = QString());
    void logCategory(LogLevel level, const QString& message, ErrorCategory category);

    static void installFatalNotifier(FatalNotifier notifier);

    static QString categoryName(int category);
    static QString levelName(int level);
    // One log line without its line end, as written to the file.
    static QString formatLine(const QString& timestamp, int level, const QString& categoryText,
                              const QString& message);

    void registerRecoveryHandler(ErrorCategory category, RecoveryHandler handler);
    bool hasRecoveryHandler(ErrorCategory category) const;
    void triggerRecovery(ErrorCategory category, const QString& message);

    // Runs the operation; an escaping exception becomes an ERROR line in the
    // category and the category's recovery. True when nothing was thrown.
    template <typename Operation>
    bool safeExecute(Operation&& operation, const QString& operationName, ErrorCategory category);
    template <typename Operation>
    bool safeExecute(const QString& operationName, ErrorCategory category, Operation&& operation)
    {
        return safeExecute(std::forward<Operation>(operation), operationName, category);
    }

    QString logFilePath() const;
    bool isFileLoggingEnabled() const;
    // Size above which the file is rotated after a line (tests lower it).
    void setRotationThreshold(qint64 bytes);
    qint64 rotationThreshold() const;

private:
    NVRErrorHandler() = default;
    ~NVRErrorHandler();
    NVRErrorHandler(const NVRErrorHandler&) = delete;
    NVRErrorHandler& operator=(const NVRErrorHandler&) = delete;

    bool openLogFile();
    void writeLine(LogLevel level, const QString& line);
    void echoLine(LogLevel level, const QString& line);
    void handleFatal(const QString& message);
    void rotateLogFile();
    QString nextArchiveName() const;
    void closeFile();

    mutable QRecursiveMutex m_mutex;
    QFile m_logFile;
    QTextStream m_stream;
    QString m_logDirectory;
    bool m_fileLoggingEnabled = false;
    bool m_consoleEcho = true;
    LogLevel m_minimumLevel = DEBUG;
    QMap<ErrorCategory, RecoveryHandler> m_recoveryHandlers;
    qint64 m_rotationThreshold = DefaultRotationThreshold;
    bool m_rotating = false;
    bool m_rotationBroken = false;
};

template <typename Operation>
bool NVRErrorHandler::safeExecute(Operation&& operation, const QString& operationName,
                                  ErrorCategory category)
{
    QString text;
    try {
        operation();
        return true;
    } catch (const std::exception& e) {
        text = QStringLiteral("Exception in operation '%1': %2")
                   .arg(operationName, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        text = QStringLiteral("Unknown exception in operation '%1'").arg(operationName);
    }
    logCategory(ERROR, text, category);
    triggerRecovery(category, text);
    return false;
}
