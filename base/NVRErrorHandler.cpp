/*
 * Turns each message into one text line, appends it to the log file and echoes it to Qt's logging;
 * until initialize() has opened a file, only the echo happens. The level methods all lead to
 * log(), which formats, writes, rotates a file grown too large, echoes, and on FATAL notifies the
 * user and asks the application to exit. m_mutex is recursive because initialize(), closeFile()
 * and rotateLogFile() log lines of their own while holding it. Recovery handlers are run outside
 * that lock.
 */
#include "base/NVRErrorHandler.h"
#include "base/LogCategories.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

namespace {

QMutex& instanceMutex()
{
    static QMutex mutex;
    return mutex;
}

NVRErrorHandler*& instancePointer()
{
    static NVRErrorHandler* pointer = nullptr;
    return pointer;
}

NVRErrorHandler::FatalNotifier& fatalNotifier()
{
    static NVRErrorHandler::FatalNotifier notifier;
    return notifier;
}

QString nowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

} // namespace

NVRErrorHandler* NVRErrorHandler::instance()
{
    // Held while the pointer is tested and set, so two threads cannot both create a handler. A
    // plain QMutex cannot be locked twice by one thread, so closeFile(), which shutdown() calls
    // under it, must not call instance().
    QMutexLocker lock(&instanceMutex());
    NVRErrorHandler*& pointer = instancePointer();
    if (!pointer)
        pointer = new NVRErrorHandler();
    return pointer;
}

// Pointers fetched earlier are dangling afterwards; a later instance() builds a new handler that
// only echoes until initialize() runs.
void NVRErrorHandler::shutdown()
{
    QMutexLocker lock(&instanceMutex());
    NVRErrorHandler*& pointer = instancePointer();
    if (!pointer)
        return;
    pointer->closeFile();
    delete pointer;
    pointer = nullptr;
}

NVRErrorHandler::~NVRErrorHandler() = default;

void NVRErrorHandler::closeFile()
{
    QMutexLocker lock(&m_mutex);
    if (m_logFile.isOpen()) {
        // Logged while the file is still open and enabled, so that the line reaches it.
        log(INFO, QStringLiteral("Nuvrel logging system shutting down"), QStringLiteral("System"));
        m_stream.flush();
        m_logFile.flush();
        m_logFile.close();
    }
    m_stream.setDevice(nullptr);
    m_fileLoggingEnabled = false;
}

// False means that no file is being written, while messages still go to Qt's logging. A repeated
// call closes the current file before it opens the next.
bool NVRErrorHandler::initialize(const QString& logDirectory)
{
    QMutexLocker lock(&m_mutex);
    try {
        if (m_logFile.isOpen())
            closeFile();
        m_logDirectory = logDirectory.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                  + QStringLiteral("/logs")
            : logDirectory;
        if (!QDir().mkpath(m_logDirectory)) {
            qCCritical(lcBase) << "Failed to create log directory:" << m_logDirectory;
            return false;
        }
        if (!openLogFile())
            return false;
        info(QStringLiteral("Nuvrel logging system initialized"), QStringLiteral("System"));
        info(QStringLiteral("Log file: %1").arg(m_logFile.fileName()), QStringLiteral("System"));
        info(QStringLiteral("Nuvrel version: %1").arg(QCoreApplication::applicationVersion()),
             QStringLiteral("System"));
        return true;
    } catch (const std::exception& e) {
        qCCritical(lcBase) << "Exception during log system initialization:" << e.what();
    } catch (...) {
        qCCritical(lcBase) << "Unknown exception during log system initialization";
    }
    m_fileLoggingEnabled = false;
    return false;
}

bool NVRErrorHandler::openLogFile()
{
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    m_logFile.setFileName(m_logDirectory + QStringLiteral("/nuvrel_") + stamp
                          + QStringLiteral(".log"));
    // Append lets a second opening within the same second, which gets the same name, continue the
    // file instead of emptying it.
    if (!m_logFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        qCCritical(lcBase) << "Failed to open log file:" << m_logFile.fileName();
        return false;
    }
    m_stream.setDevice(&m_logFile);
    m_stream.setEncoding(QStringConverter::Utf8);
    m_fileLoggingEnabled = true;
    // A failed rename concerned the previous file, so the new one may rotate again.
    m_rotationBroken = false;
    return true;
}

QString NVRErrorHandler::levelName(int level)
{
    switch (level) {
    case DEBUG: return QStringLiteral("DEBUG");
    case INFO: return QStringLiteral("INFO");
    case WARNING: return QStringLiteral("WARNING");
    case ERROR: return QStringLiteral("ERROR");
    case CRITICAL: return QStringLiteral("CRITICAL");
    case FATAL: return QStringLiteral("FATAL");
    default: return QStringLiteral("UNKNOWN");
    }
}

QString NVRErrorHandler::categoryName(int category)
{
    switch (category) {
    case Python: return QStringLiteral("Python");
    case FileIO: return QStringLiteral("FileIO");
    case IPC: return QStringLiteral("IPC");
    case Matrix: return QStringLiteral("Matrix");
    case UI: return QStringLiteral("UI");
    case Memory: return QStringLiteral("Memory");
    case System: return QStringLiteral("System");
    default: return QStringLiteral("Unknown");
    }
}

// Pads the level to 8 characters, the length of CRITICAL, and the category to 10, so that messages
// line up: INFO and System give "[INFO    ] [System    ]". A longer category is not cut and pushes
// its message to the right.
QString NVRErrorHandler::formatLine(const QString& timestamp, int level,
                                    const QString& categoryText, const QString& message)
{
    const QString category = categoryText.isEmpty() ? QStringLiteral("General") : categoryText;
    // A single multi-argument pass, so "%1" inside the message stays as it is.
    return QStringLiteral("[%1] [%2] [%3] %4")
        .arg(timestamp, levelName(level).leftJustified(8, QLatin1Char(' ')),
             category.leftJustified(10, QLatin1Char(' ')), message);
}

void NVRErrorHandler::log(LogLevel level, const QString& message, const QString& categoryText)
{
    if (level < m_minimumLevel)
        return;
    QMutexLocker lock(&m_mutex);
    // The catch blocks use Qt's logging directly, because log() could fail there in the same way
    // again.
    try {
        const QString line = formatLine(nowText(), level, categoryText, message);
        writeLine(level, line);
        echoLine(level, line);
        if (level == FATAL)
            handleFatal(message);
    } catch (const std::exception& e) {
        qCCritical(lcBase) << "Exception in error handler:" << e.what() << "Original message:" << message;
    } catch (...) {
        qCCritical(lcBase) << "Unknown exception in error handler. Original message:" << message;
    }
}

void NVRErrorHandler::writeLine(LogLevel level, const QString& line)
{
    if (!m_fileLoggingEnabled || !m_logFile.isOpen())
        return;
    m_stream << line << '\n';
    m_stream.flush();
    // The line is written before the test, so a file passes the threshold by up to one line: at
    // exactly 10485760 bytes it stays, at one more it rotates. m_rotating keeps the lines logged
    // by rotateLogFile() from starting another rotation.
    if (!m_rotating && !m_rotationBroken && m_logFile.size() > m_rotationThreshold)
        rotateLogFile();
}

void NVRErrorHandler::echoLine(LogLevel level, const QString& line)
{
    if (!m_consoleEcho)
        return;
    // ERROR, CRITICAL and FATAL share qCCritical; qFatal would end the process before
    // handleFatal() could act. DEBUG lines show only when the category's debug output is on, while
    // the file gets them without it.
    switch (level) {
    case DEBUG: qCDebug(lcBase) << line; break;
    case INFO: qCInfo(lcBase) << line; break;
    case WARNING: qCWarning(lcBase) << line; break;
    default: qCCritical(lcBase) << line; break;
    }
}

// Called by log() with m_mutex held, after the line was written. exit() only tells the event loop
// to end with -1 and then returns, so the caller of log() goes on running for a while.
void NVRErrorHandler::handleFatal(const QString& message)
{
    m_stream.flush();
    m_logFile.flush();
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (const FatalNotifier& notify = fatalNotifier())
        notify(message);
    QCoreApplication::exit(-1);
}

void NVRErrorHandler::installFatalNotifier(FatalNotifier notifier)
{
    fatalNotifier() = std::move(notifier);
}

// A second rotation in the same second must not collide with the first
// archive, so later archives are numbered.
QString NVRErrorHandler::nextArchiveName() const
{
    // For nuvrel_x.log this gives nuvrel_x.log.archived, then nuvrel_x.log.archived.2, then .3,
    // until a name is free.
    const QString base = m_logFile.fileName() + QStringLiteral(".archived");
    if (!QFileInfo::exists(base))
        return base;
    for (int n = 2;; ++n) {
        const QString candidate = base + QLatin1Char('.') + QString::number(n);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

// Moves the full file to an archive name and reopens the original path, so logFilePath() stays the
// same. The caller holds m_mutex, which keeps other threads' lines out of the gap while the file
// is closed.
void NVRErrorHandler::rotateLogFile()
{
    m_rotating = true;
    try {
        const QString path = m_logFile.fileName();
        if (m_logFile.isOpen()) {
            log(INFO, QStringLiteral("Rotating log file"), QStringLiteral("System"));
            m_stream.flush();
            m_logFile.close();
        }
        // Without a successful rename the file keeps growing; rotation is then
        // given up for this file instead of being retried after every line.
        if (!QFile::rename(path, nextArchiveName()))
            m_rotationBroken = true;
        m_logFile.setFileName(path);
        // After a failed rename the path still holds the old lines, and Append continues behind
        // them.
        if (m_logFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            m_stream.setDevice(&m_logFile);
            m_stream.setEncoding(QStringConverter::Utf8);
            log(INFO, QStringLiteral("Log file rotated successfully"), QStringLiteral("System"));
        } else {
            // From here on messages are only echoed, until initialize() opens a file again.
            m_stream.setDevice(nullptr);
            m_fileLoggingEnabled = false;
            qCCritical(lcBase) << "Failed to open log file:" << path;
        }
    } catch (const std::exception& e) {
        qCCritical(lcBase) << "Exception during log file rotation:" << e.what();
    } catch (...) {
        qCCritical(lcBase) << "Unknown exception during log file rotation";
    }
    m_rotating = false;
}

void NVRErrorHandler::debug(const QString& message, const QString& categoryText)
{
    log(DEBUG, message, categoryText);
}

void NVRErrorHandler::info(const QString& message, const QString& categoryText)
{
    log(INFO, message, categoryText);
}

void NVRErrorHandler::warning(const QString& message, const QString& categoryText)
{
    log(WARNING, message, categoryText);
}

void NVRErrorHandler::logCategory(LogLevel level, const QString& message, ErrorCategory category)
{
    log(level, message, categoryName(category));
}

void NVRErrorHandler::registerRecoveryHandler(ErrorCategory category, RecoveryHandler handler)
{
    QMutexLocker lock(&m_mutex);
    m_recoveryHandlers.insert(category, std::move(handler));
}

bool NVRErrorHandler::hasRecoveryHandler(ErrorCategory category) const
{
    QMutexLocker lock(&m_mutex);
    return m_recoveryHandlers.contains(category);
}

void NVRErrorHandler::triggerRecovery(ErrorCategory category, const QString& message)
{
    RecoveryHandler handler;
    {
        // The handler is copied and then run without the lock, so a slow one does not hold up
        // logging in other threads. With no handler, or an empty one, nothing happens and no line
        // is logged.
        QMutexLocker lock(&m_mutex);
        const auto it = m_recoveryHandlers.constFind(category);
        if (it == m_recoveryHandlers.constEnd() || !*it)
            return;
        handler = *it;
    }
    const QString name = categoryName(category);
    info(QStringLiteral("Triggering recovery for category: %1").arg(name),
         QStringLiteral("Recovery"));
    try {
        handler(message);
    } catch (const std::exception& e) {
        log(CRITICAL,
            QStringLiteral("Exception during recovery for category %1: %2")
                .arg(name, QString::fromLocal8Bit(e.what())),
            QStringLiteral("Recovery"));
    } catch (...) {
        log(CRITICAL, QStringLiteral("Unknown exception during recovery for category: %1").arg(name),
            QStringLiteral("Recovery"));
    }
}

QString NVRErrorHandler::logFilePath() const
{
    QMutexLocker lock(&m_mutex);
    // Empty while no file is in use, even if m_logFile still carries the name of a closed one.
    return m_fileLoggingEnabled ? m_logFile.fileName() : QString();
}

bool NVRErrorHandler::isFileLoggingEnabled() const
{
    QMutexLocker lock(&m_mutex);
    return m_fileLoggingEnabled && m_logFile.isOpen();
}

// Takes effect with the next line written; the call itself rotates nothing.
void NVRErrorHandler::setRotationThreshold(qint64 bytes)
{
    QMutexLocker lock(&m_mutex);
    m_rotationThreshold = bytes;
}

qint64 NVRErrorHandler::rotationThreshold() const
{
    QMutexLocker lock(&m_mutex);
    return m_rotationThreshold;
}
