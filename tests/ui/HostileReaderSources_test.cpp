// Load Workspace and history import against what is no file to read: a FIFO
// no writer opens, /dev/zero, /dev/urandom, a folder and a sparse 3 GB file.
// Each returns at once with a message saying what it is; the workspace and
// the history stay as they were, and the 3 GB are never held.
#include "core/WorkspaceStore.h"
#include "tests/support/HostileSources.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "commands/files/WorkspaceFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <string>

namespace {

using nvrtest::HostileSource;

// Zeros are no text: the sparse file is refused from its first bytes.
QString refusalWords(HostileSource source)
{
    const char* words = nvrtest::hostileSourceWords(source);
    return QString::fromLatin1(words ? words : "it is not a text file");
}

class HostileReaderSource : public ::testing::TestWithParam<HostileSource>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("source"));
        ASSERT_TRUE(nvrtest::makeHostileSource(GetParam(), path));
        peakBefore = nvrtest::peakResident();
    }
    void TearDown() override { EXPECT_LT(nvrtest::peakResident() - peakBefore, 256LL << 20); }

    QTemporaryDir dir;
    QString path;
    long long peakBefore = 0;
};

std::string sourceName(const ::testing::TestParamInfo<HostileSource>& info)
{
    return nvrtest::hostileSourceName(info.param);
}


TEST_P(HostileReaderSource, LoadWorkspaceRefusesIt)
{
    WorkspaceFile::Contents contents;
    QString error;
    EXPECT_NE(WorkspaceFile::read(path, &contents, &error), WorkspaceFile::ReadError::None);
    EXPECT_TRUE(error.contains(refusalWords(GetParam()))) << error.toStdString();
    EXPECT_TRUE(contents.variables.isEmpty());
}

TEST_P(HostileReaderSource, HistoryImportRefusesIt)
{
    NVRCommandHistoryWidget history;
    history.addCommand(QStringLiteral("precious"), 0);
    QString error;
    EXPECT_FALSE(history.importFromFile(path, true, &error));
    EXPECT_TRUE(error.contains(refusalWords(GetParam()))) << error.toStdString();
    ASSERT_EQ(history.entries().size(), 1);
    EXPECT_EQ(history.entries().first().command, QStringLiteral("precious"));
}

INSTANTIATE_TEST_SUITE_P(Sources, HostileReaderSource, ::testing::ValuesIn(nvrtest::kHostileSources), sourceName);

} // namespace
