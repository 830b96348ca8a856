// Load Workspace and history import against what is no file to read: a FIFO
// no writer opens, /dev/zero, /dev/urandom, a folder and a sparse 3 GB file.
// Each returns at once with a message saying what it is; the workspace and
// the history stay as they were, and the 3 GB are never held.
#include "core/WorkspaceStore.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "commands/files/WorkspaceFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

struct SourceRow {
    const char* name;
    const char* words;
};

const SourceRow kSources[] = {
    {"fifo", "it is a FIFO (named pipe), not a file"},
    {"zero", "it is a device, not a file"},
    {"urandom", "it is a device, not a file"},
    {"folder", "it is a folder, not a file"},
    {"sparse", "it is not a text file"},
};

long long peakResident()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long long kib = 0;
    std::string unit;
    while (status >> key) {
        if (key == "VmHWM:" && status >> kib >> unit)
            return kib * 1024;
    }
    return -1;
}

class HostileReaderSource : public ::testing::TestWithParam<SourceRow>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("source"));
        const std::string at = path.toStdString();
        const std::string kind = GetParam().name;
        if (kind == "fifo")
            ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
        else if (kind == "zero")
            ASSERT_EQ(::symlink("/dev/zero", at.c_str()), 0);
        else if (kind == "urandom")
            ASSERT_EQ(::symlink("/dev/urandom", at.c_str()), 0);
        else if (kind == "folder")
            ASSERT_EQ(::mkdir(at.c_str(), 0700), 0);
        else {
            std::ofstream(at).close();
            ASSERT_EQ(::truncate(at.c_str(), 3LL << 30), 0);
        }
        peakBefore = peakResident();
    }
    void TearDown() override { EXPECT_LT(peakResident() - peakBefore, 256LL << 20); }

    QTemporaryDir dir;
    QString path;
    long long peakBefore = 0;
};

std::string sourceName(const ::testing::TestParamInfo<SourceRow>& info)
{
    return info.param.name;
}


TEST_P(HostileReaderSource, LoadWorkspaceRefusesIt)
{
    WorkspaceFile::Contents contents;
    QString error;
    EXPECT_NE(WorkspaceFile::read(path, &contents, &error), WorkspaceFile::ReadError::None);
    EXPECT_TRUE(error.contains(QString::fromLatin1(GetParam().words))) << error.toStdString();
    EXPECT_TRUE(contents.variables.isEmpty());
}

TEST_P(HostileReaderSource, HistoryImportRefusesIt)
{
    NVRCommandHistoryWidget history;
    history.addCommand(QStringLiteral("precious"), 0);
    QString error;
    EXPECT_FALSE(history.importFromFile(path, true, &error));
    EXPECT_TRUE(error.contains(QString::fromLatin1(GetParam().words))) << error.toStdString();
    ASSERT_EQ(history.entries().size(), 1);
    EXPECT_EQ(history.entries().first().command, QStringLiteral("precious"));
}

INSTANTIATE_TEST_SUITE_P(Sources, HostileReaderSource, ::testing::ValuesIn(kSources), sourceName);

} // namespace
