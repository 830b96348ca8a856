/*
 * Searches for a Python interpreter in a fixed order and remembers the result for the whole
 * process. interpreter() searches on its first call and again after a reset(); the cached path is
 * shared between threads and guarded by one mutex. The stored setting comes first, then the
 * environment variable, the copy beside the program and last the system's names. Changing the
 * setting drops the cached path.
 */
#include "PythonResolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

namespace {

QMutex& cacheMutex()
{
    static QMutex m;
    return m;
}

QString& cachedInterpreter()
{
    static QString path;
    return path;
}

// An absolute or relative path must name an executable file; a bare name is
// looked up on PATH.
QString usable(const QString& candidate)
{
    if (candidate.isEmpty())
        return {};
    // "tools/python3" is tested as a file and returned as an absolute path, so a later change of
    // working directory does not matter; "python3" goes to the PATH search.
    if (candidate.contains(QLatin1Char('/'))) {
        const QFileInfo info(candidate);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(candidate);
}

QString besideProgram()
{
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                     : QDir::currentPath();
#ifdef Q_OS_WIN
    return dir + QStringLiteral("/thirdpart/Python310/python.exe");
#else
    return dir + QStringLiteral("/thirdpart/Python310/bin/python3");
#endif
}

} // namespace

QString PythonResolver::bundled()
{
    return QCoreApplication::instance() ? usable(besideProgram()) : QString();
}

QStringList PythonResolver::candidates()
{
    QStringList list;
    const QString fromSettings = configured();
    if (!fromSettings.isEmpty())
        list << fromSettings;
    const QString fromEnv = qEnvironmentVariable("NUVREL_PYTHON").trimmed();
    if (!fromEnv.isEmpty())
        list << fromEnv;
    if (QCoreApplication::instance())
        list << besideProgram();
    list << QStringLiteral("/usr/bin/python3") << QStringLiteral("python3")
         << QStringLiteral("python");
    return list;
}

QString PythonResolver::resolve()
{
    const QStringList list = candidates();
    for (const QString& c : list) {
        const QString found = usable(c);
        if (!found.isEmpty())
            return found;
    }
    return list.isEmpty() ? QStringLiteral("python3") : list.last();
}

QString PythonResolver::interpreter()
{
    QMutexLocker lock(&cacheMutex());
    QString& cached = cachedInterpreter();
    // The search runs with the mutex held, so nothing under resolve() may call interpreter() or
    // reset(): the mutex is not recursive and the thread would wait for itself.
    if (cached.isEmpty())
        cached = resolve();
    return cached;
}

void PythonResolver::reset()
{
    QMutexLocker lock(&cacheMutex());
    cachedInterpreter().clear();
}

QString PythonResolver::configured()
{
    return QSettings(QStringLiteral("Nuvrel"), QStringLiteral("Nuvrel"))
        .value(QStringLiteral("Python/Executable"))
        .toString()
        .trimmed();
}

void PythonResolver::setConfigured(const QString& path)
{
    QSettings settings(QStringLiteral("Nuvrel"), QStringLiteral("Nuvrel"));
    if (path.trimmed().isEmpty())
        settings.remove(QStringLiteral("Python/Executable"));
    else
        settings.setValue(QStringLiteral("Python/Executable"), path.trimmed());
    // Stored before the cache is dropped; the other way round, another thread could search in
    // between and cache the old path again.
    settings.sync();
    reset();
}
