// The one save path: temporary file and rename for regular targets,
// refusal for folders, devices and FIFOs, failed writes reported with the
// earlier file kept whole.
#include "base/AtomicFileWriter.h"
#include "tests/support/SmallFilesystem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// The marker text keeps a file that cannot be opened apart from an empty one, so a comparison with
// expected content fails clearly.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A path that cannot be examined counts as no device, so a device that was deleted or replaced by
// a regular file gives false.
bool isCharDevice(const char* path)
{
    struct stat st{};
    return ::stat(path, &st) == 0 && S_ISCHR(st.st_mode);
}

// Limits the injected failure to a scope. The setting is static and so reaches each writer in the
// process; the destructor puts back -1 even when an assertion leaves the test early.
struct FailAfter {
    explicit FailAfter(qint64 bytes) { AtomicFileWriter::setFailAfterBytesForTests(bytes); }
    ~FailAfter() { AtomicFileWriter::setFailAfterBytesForTests(-1); }
};

} // namespace

TEST(AtomicFileWriter, ReplacesARegularFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(AtomicFileWriter::writeFile(path, "old"));
    AtomicFileWriter writer(path);
    ASSERT_TRUE(writer.open());
    EXPECT_TRUE(writer.write(QByteArray("new ")));
    // Until the commit the earlier file is what readers see.
    EXPECT_EQ(readAll(path), QByteArray("old"));
    EXPECT_TRUE(writer.write("text", 4));
    EXPECT_TRUE(writer.commit());
    EXPECT_EQ(readAll(path), QByteArray("new text"));
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be seen.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.txt")});
}

TEST(AtomicFileWriter, RefusesAFolder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("folder"));
    // The inner folder gives the target some content, whose survival is checked after the refusal.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inner")));
    QString error;
    EXPECT_FALSE(AtomicFileWriter::writeFile(path, "x", &error));
    EXPECT_TRUE(error.contains(QStringLiteral("folder"))) << error.toStdString();
    EXPECT_TRUE(QFileInfo(path + QStringLiteral("/inner")).isDir());
}

TEST(AtomicFileWriter, RefusesADeviceAndLeavesItADevice)
{
    ASSERT_TRUE(isCharDevice("/dev/full"));
    AtomicFileWriter writer(QStringLiteral("/dev/full"));
    // The refusal comes at open, before any byte is written. Writing and committing on the
    // unopened writer must then fail as well.
    EXPECT_FALSE(writer.open());
    EXPECT_EQ(writer.failure(), AtomicFileWriter::Failure::NotRegular);
    EXPECT_TRUE(writer.errorString().contains(QStringLiteral("/dev/full")));
    EXPECT_FALSE(writer.write(QByteArray("x")));
    EXPECT_FALSE(writer.commit());
    EXPECT_TRUE(isCharDevice("/dev/full"));
    // A process with enough rights could rename a regular file over the device node, so the node's
    // type is checked again after each attempt.
    EXPECT_TRUE(isCharDevice("/dev/null"));
    EXPECT_FALSE(AtomicFileWriter::writeFile(QStringLiteral("/dev/null"), "x"));
    EXPECT_TRUE(isCharDevice("/dev/null"));
}

// Opening a FIFO for writing normally waits for a reader. There is none here, so a save that
// simply opened the path would hang the test.
TEST(AtomicFileWriter, RefusesAFifoWithoutBlocking)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QString error;
    EXPECT_FALSE(AtomicFileWriter::writeFile(path, "x", &error));
    EXPECT_FALSE(error.isEmpty());
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(AtomicFileWriter, ReadOnlyFolderKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/keep.txt");
    ASSERT_TRUE(AtomicFileWriter::writeFile(path, "kept"));
    // Without write permission on the folder no temporary file can be created in it and no rename
    // into it can succeed, though the file itself is writable.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString error;
    const bool written = AtomicFileWriter::writeFile(path, "lost", &error);
    // The permission is restored before any check can leave the test, as the temporary folder
    // could not be emptied otherwise.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Root is not bound by permission bits, so the save can succeed there and the case proves
    // nothing.
    if (written)
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(path), QByteArray("kept"));
}

// A full disk, injected: the write fails, the error says so, the earlier
// file stays and no temporary file is left behind.
TEST(AtomicFileWriter, FailedWriteKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bin"));
    ASSERT_TRUE(AtomicFileWriter::writeFile(path, "earlier"));
    {
        // The limit is 10 bytes in total: the first write brings the count to 5 and passes, the
        // second would bring it to 13 and fails.
        FailAfter full(10);
        AtomicFileWriter writer(path);
        ASSERT_TRUE(writer.open());
        EXPECT_TRUE(writer.write(QByteArray("12345")));
        EXPECT_FALSE(writer.write(QByteArray("67890abc")));
        EXPECT_EQ(writer.failure(), AtomicFileWriter::Failure::Write);
        EXPECT_TRUE(writer.errorString().contains(path)) << writer.errorString().toStdString();
        // A failed write is remembered: commit must refuse, or a partial file would replace the
        // earlier one.
        EXPECT_FALSE(writer.commit());
    }
    EXPECT_EQ(readAll(path), QByteArray("earlier"));
    // Listed after the inner scope has ended, so the writer's destructor has had its chance to
    // clean up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("data.bin")});
}

// Destroying a writer without a commit discards its work: neither the target nor a temporary file
// may remain.
TEST(AtomicFileWriter, UncommittedWriterLeavesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("never.txt"));
    {
        AtomicFileWriter writer(path);
        ASSERT_TRUE(writer.open());
        writer.write(QByteArray("x"));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A full disk fails the save with the system's words and keeps the earlier
// file, for a large write and for one smaller than any buffer on the way.
TEST(AtomicFileWriter, FullDiskSaysNoSpaceAndKeepsTheEarlierFile)
{
    for (const qint64 size : {qint64(200 * 1024), qint64(12 * 1024)}) {
        // A new file system for each size, so the second pass does not start on the disk that the
        // first one filled.
        nvrtest::SmallFilesystem disk;
        if (!disk.mounted())
            GTEST_SKIP() << "mounting a tmpfs needs root";
        const QString path = disk.filePath(QStringLiteral("a.txt"));
        // The earlier file is saved while there is still room, before the disk is filled.
        ASSERT_TRUE(AtomicFileWriter::writeFile(path, "earlier"));
        ASSERT_TRUE(disk.fill(8 * 1024));
        QString error;
        EXPECT_FALSE(AtomicFileWriter::writeFile(path, QByteArray(int(size), 'x'), &error)) << size;
        EXPECT_TRUE(error.contains(QStringLiteral("No space left on device"))) << error.toStdString();
        EXPECT_EQ(readAll(path), QByteArray("earlier"));
    }
}

// A link to a regular file has the file replaced whole; the link stays.
TEST(AtomicFileWriter, LinkToAFileReplacesTheFileAndKeepsTheLink)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("real.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(AtomicFileWriter::writeFile(target, "old"));
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(AtomicFileWriter::writeFile(link, "new"));
    // A rename onto the link's own path would turn the link into a regular file and leave the old
    // text in the target.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(target), QByteArray("new"));
}

// A link to nothing is refused: its target is not made.
TEST(AtomicFileWriter, LinkToNothingIsRefusedAndNothingMade)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("nothere.txt"));
    const QString link = dir.filePath(QStringLiteral("dangling.txt"));
    ASSERT_TRUE(QFile::link(target, link));
    QString error;
    EXPECT_FALSE(AtomicFileWriter::writeFile(link, "x", &error));
    // checkTarget gives the reason as a value, without attempting a save.
    EXPECT_EQ(AtomicFileWriter::checkTarget(link), AtomicFileWriter::Failure::DanglingLink);
    EXPECT_TRUE(error.contains(QStringLiteral("does not exist"))) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
    // isSymLink looks at the link itself, so it holds although the target does not exist.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}
