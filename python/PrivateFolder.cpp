/*
 * Creates the owner-only working folder on demand and makes file paths inside it. An empty string
 * reports failure from both methods, so callers must test for it.
 */
#include "PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>
#include <QUuid>

namespace {

bool ensureOwnerOnly(const QString& dir)
{
    if (!QDir().mkpath(dir))
        return false;
    // Applied on every call, so a folder that already existed with wider rights is narrowed too.
    return QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

QString PrivateFolder::path()
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    // Re-checked on each call: tests switch QStandardPaths into test mode.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (base.isEmpty())
        return {};
    const QString dir = base + QStringLiteral("/private");
    return ensureOwnerOnly(dir) ? dir : QString();
}

QString PrivateFolder::uniqueFile(const QString& prefix, const QString& suffix)
{
    const QString dir = path();
    if (dir.isEmpty())
        return {};
    // Twelve of the UUID's 32 hex digits. Only the name is made; no file is created.
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(12);
    return dir + QLatin1Char('/') + prefix + QLatin1Char('_') + tag + suffix;
}
