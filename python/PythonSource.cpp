/*
 * Reads embedded Python programs from the Qt resources and answers repeated requests from a cache
 * guarded by a mutex.
 */
#include "PythonSource.h"

#include "base/LogCategories.h"

#include <QFile>
#include <QHash>
#include <QMutex>

QString PythonSource::text(const QString& name)
{
    static QMutex mutex;
    static QHash<QString, QString> cache;
    QMutexLocker lock(&mutex);
    const auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return it.value();
    QFile file(QStringLiteral(":/python/%1.py").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        // A failure is not cached, so the next call tries, and warns, again.
        qCWarning(lcPython) << "missing Python resource" << file.fileName();
        return QString();
    }
    const QString source = QString::fromUtf8(file.readAll());
    cache.insert(name, source);
    return source;
}
