// The one read path: a regular file read whole (or mapped), everything else
// refused by what it is without waiting on it, sizes checked against memory
// before the read, Ctrl+C asked between pieces.
#include "base/SafeFileReader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

using Failure = SafeFileReader::Failure;

struct KindRow {
    const char* name;
    Failure kind;
    const char* words;
};

class SafeFileReaderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void write(const char* name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    void sparse(const char* name, qint64 size) const
    {
        std::ofstream(path(name).toStdString()).close();
        ASSERT_EQ(::truncate(path(name).toLocal8Bit().constData(), size), 0);
    }

    QTemporaryDir dir;
};


// Each kind of thing that is no file, through every way of reading: all
// answer at once (a FIFO that no writer opens included) and say what it is.
TEST_F(SafeFileReaderTest, RefusesWhatIsNoFileByName)
{
    ASSERT_EQ(::mkfifo(path("pipe").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const KindRow rows[] = {
        {"pipe", Failure::Fifo, "it is a FIFO (named pipe), not a file"},
        {"folder", Failure::Folder, "it is a folder, not a file"},
        {"/dev/zero", Failure::Device, "it is a device, not a file"},
        {"/dev/urandom", Failure::Device, "it is a device, not a file"},
        {"missing", Failure::Missing, "it does not exist"},
    };
    for (const KindRow& row : rows) {
        const QString at = row.name[0] == '/' ? QString::fromLatin1(row.name) : path(row.name);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SafeFileReader::checkKind(at), row.kind);
        QByteArray bytes;
        SafeFileReader whole(at);
        EXPECT_FALSE(whole.readAll(&bytes));
        EXPECT_EQ(whole.failure(), row.kind);
        EXPECT_TRUE(whole.errorString().contains(QString::fromLatin1(row.words))) << whole.errorString().toStdString();
        EXPECT_TRUE(whole.errorString().contains(at));
        SafeFileReader mapped(at);
        EXPECT_FALSE(mapped.map(&bytes));
        EXPECT_EQ(mapped.failure(), row.kind);
        char buffer[16];
        SafeFileReader stream(at);
        EXPECT_EQ(stream.read(buffer, sizeof buffer), -1);
        EXPECT_EQ(stream.failure(), row.kind);
        EXPECT_TRUE(bytes.isEmpty());
    }
}

TEST_F(SafeFileReaderTest, ReadsAndMapsARegularFileWhole)
{
    QByteArray content;
    for (int i = 0; i < 300000; ++i)
        content += QByteArray::number(i) + ',';
    write("data.csv", content);
    SafeFileReader::Options text;
    text.text = true;
    text.memoryPerByte = 5;
    QByteArray bytes;
    SafeFileReader whole(path("data.csv"), text);
    ASSERT_TRUE(whole.readAll(&bytes)) << whole.errorString().toStdString();
    EXPECT_EQ(bytes, content);
    SafeFileReader mapped(path("data.csv"), text);
    QByteArray view;
    ASSERT_TRUE(mapped.map(&view));
    EXPECT_EQ(view, content);
    write("empty", QByteArray());
    SafeFileReader empty(path("empty"), text);
    ASSERT_TRUE(empty.map(&view));
    EXPECT_TRUE(view.isEmpty());
}

// A text file is refused from its first block (a sparse 3 GB file of zeros
// never read whole); a binary one without its mark gives its first bytes.
TEST_F(SafeFileReaderTest, ContentIsJudgedFromTheFirstBytes)
{
    sparse("zeros", 3LL << 30);
    SafeFileReader::Options text;
    text.text = true;
    SafeFileReader asText(path("zeros"), text);
    QByteArray bytes;
    EXPECT_FALSE(asText.readAll(&bytes));
    EXPECT_EQ(asText.failure(), Failure::NotText);
    EXPECT_TRUE(asText.errorString().contains(QStringLiteral("it is not a text file")));
    SafeFileReader::Options binary;
    binary.magic = QByteArrayLiteral("\x93NUMPY");
    SafeFileReader marked(path("zeros"), binary);
    ASSERT_TRUE(marked.readAll(&bytes));
    EXPECT_EQ(bytes, QByteArray(6, '\0'));
}

// A file larger than the memory its reader needs is refused before anything
// is allocated.
TEST_F(SafeFileReaderTest, FileLargerThanMemoryIsRefusedBeforeReading)
{
    const qint64 available = SafeFileReader::availableMemory();
    ASSERT_GT(available, 0);
    sparse("huge", available + (1LL << 30));
    SafeFileReader reader(path("huge"));
    QByteArray bytes;
    EXPECT_FALSE(reader.readAll(&bytes));
    EXPECT_EQ(reader.failure(), Failure::TooLarge);
    EXPECT_TRUE(reader.errorString().contains(QStringLiteral("need more memory than is available")))
        << reader.errorString().toStdString();
    // A stream copy needs no such memory.
    SafeFileReader stream(path("huge"));
    char buffer[64];
    EXPECT_EQ(stream.read(buffer, sizeof buffer), qint64(sizeof buffer));
}

// A reader with a size limit refuses a larger file by its size, before
// reading it; a file of the limit's size is read.
TEST_F(SafeFileReaderTest, FileOverTheReadersLimitIsRefusedBySize)
{
    SafeFileReader::Options limited;
    limited.text = true;
    limited.maxBytes = 1 << 20;
    write("fits", QByteArray(1 << 20, 'x'));
    SafeFileReader fits(path("fits"), limited);
    QByteArray bytes;
    ASSERT_TRUE(fits.readAll(&bytes)) << fits.errorString().toStdString();
    EXPECT_EQ(bytes.size(), 1 << 20);
    write("over", QByteArray((1 << 20) + 1, 'x'));
    for (int way = 0; way < 2; ++way) {
        SafeFileReader over(path("over"), limited);
        const bool read = way == 0 ? over.readAll(&bytes) : over.map(&bytes);
        EXPECT_FALSE(read) << way;
        EXPECT_EQ(over.failure(), Failure::OverLimit) << way;
        EXPECT_EQ(over.errorString(),
                  QStringLiteral("Cannot read %1: it is larger than the 1 MB this reader takes").arg(path("over")))
            << over.errorString().toStdString();
    }
}

TEST_F(SafeFileReaderTest, StopRequestEndsTheRead)
{
    write("data", QByteArray(1 << 20, 'x'));
    SafeFileReader::Options options;
    options.stopRequested = [] { return true; };
    SafeFileReader whole(path("data"), options);
    QByteArray bytes;
    EXPECT_FALSE(whole.readAll(&bytes));
    EXPECT_EQ(whole.failure(), Failure::Stopped);
    SafeFileReader stream(path("data"), options);
    char buffer[16];
    EXPECT_EQ(stream.read(buffer, sizeof buffer), -1);
    EXPECT_EQ(stream.failure(), Failure::Stopped);
}

} // namespace
