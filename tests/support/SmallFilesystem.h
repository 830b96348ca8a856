#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>

namespace nvrtest {

// A tmpfs of 64 KB mounted over a temporary folder for one test (it takes
// root; mounted() says whether it could), so a writer meets a full disk
// for real: the system's own failure, not a simulated one.
class SmallFilesystem {
public:
    static constexpr qint64 kBytes = 64 * 1024;

    SmallFilesystem()
    {
        if (m_dir.isValid())
            m_mounted = ::mount("tmpfs", m_dir.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallFilesystem()
    {
        if (m_mounted)
            ::umount2(m_dir.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool mounted() const { return m_mounted; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Takes all but about `leave` bytes with a file of its own.
    bool fill(qint64 leave)
    {
        QFile filler(filePath(QStringLiteral(".filler")));
        return filler.open(QIODevice::WriteOnly) && filler.write(QByteArray(int(kBytes - leave), 'f')) == kBytes - leave
               && filler.flush();
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace nvrtest
