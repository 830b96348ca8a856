/*
 * Copies the embedded debugger script into the private folder and returns its path, leaving a file
 * with identical content as it is.
 */
#include "debug/DebuggerScript.h"

#include "python/PrivateFolder.h"

#include <QFile>
#include <QSaveFile>

const char* const DebuggerScript::kResource = ":/debug/nvr_simple_debugger.py";

QString DebuggerScript::path()
{
    QFile resource{QString::fromLatin1(kResource)};
    const QString folder = PrivateFolder::path();
    if (folder.isEmpty() || !resource.open(QIODevice::ReadOnly))
        return {};
    const QByteArray script = resource.readAll();
    const QString target = folder + QStringLiteral("/nvr_simple_debugger.py");

    QFile existing(target);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == script)
        return target;
    // Closed before the replacement, since Windows can refuse to replace an open file.
    existing.close();
    QSaveFile file(target);
    // QSaveFile replaces the target only at commit(), so a failed write keeps the old file.
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size() || !file.commit())
        return {};
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}
