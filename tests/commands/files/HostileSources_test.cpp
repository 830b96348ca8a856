// Every file reader against what is no file to read: a FIFO no writer ever
// opens (the reader must return at once), /dev/zero and /dev/urandom, a
// folder, and a sparse 3 GB file. Each is refused with a message that says
// what it is, and nothing changes: no variable, no copy.
#include "FilesTestSupport.h"

#include "core/NVRExpressionEvaluator.h"
#include "tests/support/HostileSources.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace filestest;

namespace {

using Source = nvrtest::HostileSource;

// A reader: the command typed with %1 for the source's path.
struct Reader {
    const char* suffix;
    const char* line;
    // What the sparse file's refusal says (zeros are no text, no header).
    const char* sparseWords;
};

const Reader kReaders[] = {
    {"csv", "load %1", "it is not a text file"},
    {"txt", "load('%1')", "it is not a text file"},
    {"csv", "csvread %1", "it is not a text file"},
    {"csv", "dlmread %1", "it is not a text file"},
    {"mtx", "spload('%1', 'B')", "it is not a text file"},
    {"coo", "spload('%1', 'B')", "it is not a text file"},
    {"csr", "spload('%1', 'B')", "it is not a text file"},
    {"npy", "spload('%1', 'B')", "Invalid NPY file: wrong magic number"},
    {"nqm", "spload('%1', 'B')", "Invalid NQM file: wrong magic number"},
    {"dat", "copyfile('%1', 'copy.dat')", nullptr},
};

struct Row {
    Reader reader;
    Source source;
};

std::vector<Row> rows()
{
    std::vector<Row> out;
    for (const Reader& r : kReaders)
        for (Source s : nvrtest::kHostileSources)
            if (s != Source::Sparse || r.sparseWords)
                out.push_back({r, s});
    return out;
}

std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    std::string line = info.param.reader.line;
    std::string name =
        std::string(nvrtest::hostileSourceName(info.param.source)) + "_" + info.param.reader.suffix + "_";
    for (char c : line.substr(0, line.find_first_of(" (")))
        name += c;
    return name;
}

class HostileSource : public ::testing::TestWithParam<Row>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override { QDir::setCurrent(previous); }

    // Makes the source under the reader's name; its path.
    QString make(Source source, const char* suffix)
    {
        const QString path = QStringLiteral("src.") + QString::fromLatin1(suffix);
        EXPECT_TRUE(nvrtest::makeHostileSource(source, path));
        return path;
    }

    QTemporaryDir dir;
    QString previous;
    RecordingConsole console;
};


TEST_P(HostileSource, IsRefusedWithAMessageAndChangesNothing)
{
    const Row row = GetParam();
    const QString path = make(row.source, row.reader.suffix);
    const QString line = QString::fromLatin1(row.reader.line).arg(path);
    const long long peakBefore = nvrtest::peakResident();
    EXPECT_FALSE(run(line, &console));
    const QString said = console.all() + QLatin1Char('\n') + console.allErrors();
    if (const char* words = nvrtest::hostileSourceWords(row.source)) {
        EXPECT_TRUE(said.contains(QString::fromLatin1(words))) << said.toStdString();
    } else {
        EXPECT_TRUE(said.contains(QString::fromLatin1(row.reader.sparseWords))) << said.toStdString();
        // Refused from its first bytes: the 3 GB were never held.
        EXPECT_LT(nvrtest::peakResident() - peakBefore, 256LL << 20);
    }
    EXPECT_FALSE(said.contains(QStringLiteral("不存在"))) << said.toStdString();
    EXPECT_TRUE(console.workspace.getVariableNames().isEmpty())
        << console.workspace.getVariableNames().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("copy.dat")));
    // The source is as it was.
    struct stat st {};
    ASSERT_EQ(::lstat(path.toLocal8Bit().constData(), &st), 0);
    if (row.source == Source::Fifo) {
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, HostileSource, ::testing::ValuesIn(rows()), rowName);

// A copy asks for Ctrl+C between its pieces: a stop requested stops a 3 GB
// copy before its end and leaves no destination.
TEST(HostileCopy, CtrlCStopsALongCopy)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    std::ofstream("big.dat").close();
    ASSERT_EQ(::truncate("big.dat", 3LL << 30), 0);
    RecordingConsole console;
    NVRExpressionEvaluator::requestInterrupt();
    const bool copied = run(QStringLiteral("copyfile('big.dat', 'copy.dat')"), &console);
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_FALSE(copied);
    EXPECT_TRUE(console.allErrors().contains(NVRExpressionEvaluator::interruptedMessage()) ||
                console.all().contains(NVRExpressionEvaluator::interruptedMessage()))
        << console.all().toStdString() << console.allErrors().toStdString();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("copy.dat")));
    QDir::setCurrent(previous);
}

// A few bytes declaring a huge matrix with one entry are refused before the
// dense matrix is made, with the memory it would take.
TEST(HostileMatrixFiles, TinyFileDeclaringAHugeMatrixIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.mtx"));
    writeFile(path, "%%MatrixMarket matrix coordinate real general\n10000 10000 1\n1 1 5\n");
    RecordingConsole console;
    const long long peakBefore = nvrtest::peakResident();
    EXPECT_FALSE(run(QStringLiteral("spload('%1', 'B')").arg(path), &console));
    EXPECT_LT(nvrtest::peakResident() - peakBefore, 256LL << 20);
    EXPECT_TRUE(console.allErrors().contains(QStringLiteral("would take 763 MB of memory as a dense matrix")))
        << console.allErrors().toStdString();
    EXPECT_FALSE(console.workspace.hasVariable(QStringLiteral("B")));
    // A matrix whose dense form is small still loads.
    writeFile(path, "%%MatrixMarket matrix coordinate real general\n1000 1000 1\n1000 1000 5\n");
    EXPECT_TRUE(run(QStringLiteral("spload('%1', 'B')").arg(path), &console));
    EXPECT_EQ(console.matrix(QStringLiteral("B"))(999, 999), 5.0);
}

} // namespace
