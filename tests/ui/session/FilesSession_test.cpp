// File, folder and sparse-file commands typed into the command window, on
// every route, inside a temporary working folder.
#include "SessionRoutes.h"
#include "tests/support/SmallFilesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using sessiontest::AllRoutes;
using sessiontest::Case;

namespace {

// Each row runs with a fresh temporary folder as the current folder.
class FilesSession : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The current folder belongs to the whole process, so it is remembered here and put back
        // in TearDown for the tests that follow.
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    // What is no file to read, in the current folder: FIFOs no writer
    // opens, a folder, a device.
    static void makeNonFiles()
    {
        // Opening a FIFO for reading normally blocks until a writer opens it, so a reader that did
        // not look at the file's type first would hang the test. The names are relative: the
        // current folder has to be set before this is called.
        ASSERT_EQ(::mkfifo("pipe.csv", 0600), 0);
        ASSERT_EQ(::mkfifo("pipe.mtx", 0600), 0);
        // The name ends in .csv, so the extension alone cannot tell a reader that this is a
        // folder.
        ASSERT_EQ(::mkdir("dir.csv", 0700), 0);
        // A link to a device that never reaches an end of file. Reading it to the end would not
        // finish, and the refusal has to come from what the link points to.
        ASSERT_EQ(::symlink("/dev/zero", "zero.csv"), 0);
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QTemporaryDir folder;
    QString previous;
};

// Each route in a folder of its own: what one route made (a folder, a
// file) is not there for the next.
TEST_P(FilesSession, TypedOnEachRoute)
{
    // The routes are bits, and a row runs on those set in its mask. The row "mkdir d1" has Alone |
    // Block, so List is skipped for it.
    for (sessiontest::Route route : {sessiontest::Alone, sessiontest::List, sessiontest::Block}) {
        if (!(GetParam().routes & route))
            continue;
        // Removed with its contents at the end of each turn of the loop.
        QTemporaryDir own;
        ASSERT_TRUE(own.isValid());
        ASSERT_TRUE(QDir::setCurrent(own.path()));
        makeNonFiles();
        sessiontest::runOn(GetParam(), route);
        // Leaves the route's folder before own is destroyed; otherwise the process would stand in
        // a deleted folder when the next turn begins.
        QDir::setCurrent(folder.path());
    }
}

// Serves as a tested line and as the setup of the rows that need a file. Those rows expect {1, 3,
// 2, 4}, the matrix [1 2; 3 4] listed by columns, and reading with an offset of 1 skips the first
// row and leaves 3 and 4.
#define CSV_A "csvwrite('a.csv', [1 2; 3 4])"

// Each row runs on its routes in new folders, so a file it needs must be made by its own setup.
// The tolerance of 0.0 on "load b.csv" asks for exact equality. The percentages are the share of
// non-zero elements: 2 of 4 gives 50.00%, and 2 of 9 gives 22.2%.
INSTANTIATE_TEST_SUITE_P(
    Rows, FilesSession,
    ::testing::ValuesIn(std::vector<Case>{
        Case{CSV_A, {}, {"数据已写入CSV文件: a.csv"}},
        Case{"load a.csv", {CSV_A}, {"成功加载CSV文件: 2 x 2", "已存入变量: a"}, {{"a", {1, 3, 2, 4}, 2, 2}}},
        Case{"load('a.csv')", {CSV_A}, {"已存入变量: a"}, {{"a", {1, 3, 2, 4}, 2, 2}}},
        Case{"load missing.csv", {}, {"错误: 文件 'missing.csv' 不存在"}, {}, {}, {"missing"}},
        // 0.1 and 1/3 come back bit for bit.
        Case{"load b.csv", {"M = [0.1 1/3]", "save b.csv M"}, {"已存入变量: b"},
             {{"b", {0.1, 1.0 / 3.0}, 1, 2}}, {}, {}, AllRoutes, 0.0},
        Case{"save c.txt [1, 2; 3, 4]", {}, {"数据已保存到文件: c.txt"}},
        Case{"csvread a.csv 1", {CSV_A}, {"CSV数据读取成功: 1 x 2"}, {{"ans", {3, 4}, 1, 2}}},
        Case{"dlmread a.csv", {CSV_A}, {"数据读取成功: 2 x 2"}, {{"ans", {1, 3, 2, 4}, 2, 2}}},
        // The readers are functions of an assignment and of an expression too.
        Case{"B = csvread('a.csv')", {CSV_A}, {"B ="}, {{"B", {1, 3, 2, 4}, 2, 2}}, {}, {"ans"}},
        Case{"x = dlmread('a.csv');", {CSV_A}, {}, {{"x", {1, 3, 2, 4}, 2, 2}}, {"x ="}, {"ans"}},
        Case{"y = 2 * csvread('a.csv', 1)", {CSV_A}, {"y = [6  8]"}, {{"y", {6, 8}, 1, 2}}, {}, {"ans"}},
        Case{"mkdir('d1/d2')", {}, {"目录已创建: d1/d2"}},
        // A folder that exists is left as it is, with the standard warning.
        Case{"mkdir d1", {"mkdir d1"}, {"Warning: Directory already exists."}, {}, {"目录已创建: d1"}, {},
             sessiontest::Alone | sessiontest::Block},
        Case{"mkdir('d1')", {"mkdir d1"}, {"Warning: Directory already exists."}, {}, {}, {}, AllRoutes},
        Case{"exist d1", {"mkdir d1"}, {"'d1': 目录 (代码: 7)"}},
        Case{"exist a.csv", {CSV_A}, {"'a.csv': 文件 (代码: 2)"}},
        Case{"exist x", {"x = 3"}, {"'x': 变量 (代码: 1)"}},
        Case{"exist sin", {}, {"'sin': 内置函数 (代码: 5)"}},
        Case{"dir d1", {"mkdir('d1', 'sub')"}, {"目录内容 (d1):", "[DIR]  sub"}},
        Case{"copyfile('a.csv', 'a2.csv')", {CSV_A}, {"文件已复制: a.csv -> a2.csv"}},
        Case{"copyfile('a.csv', 'a.csv')", {CSV_A}, {"Error in copyfile: 源文件与目标相同: a.csv"}},
        Case{"movefile('a.csv', 'moved.csv')", {CSV_A}, {"文件已移动: a.csv -> moved.csv"}},
        Case{"deletefile('a.csv')", {CSV_A}, {"文件已删除: a.csv"}},
        Case{"spsave(A, 's.mtx')", {"A = [1 0; 0 2]"}, {"Matrix saved successfully to: s.mtx"}},
        Case{"spload('s.mtx', 'B')", {"A = [1 0; 0 2]", "spsave(A, 's.mtx')"}, {"Matrix stored in variable: B"},
             {{"B", {1, 0, 0, 2}, 2, 2}}},
        Case{"spinfo(A)", {"A = [1 0; 0 2]"}, {"Non-zero elements: 2", "Sparsity: 50.00%"}},
        Case{"spload('none.mtx')", {}, {"File not found: none.mtx"}},
        // A device in a save's place is refused, never replaced.
        Case{"csvwrite('/dev/full', [1 2])", {},
             {"Error: Operation '保存文件失败: Cannot save to /dev/full: it is not a regular file (a device, pipe or "
              "socket)' failed"}},
        Case{"spsave(A, '/dev/full')", {"A = [1 0; 0 2]"},
             {"Failed to save matrix: Cannot save to /dev/full: it is not a regular file (a device, pipe or socket)"}},
        // Readers refuse what is no file by what it is, at once, and store nothing.
        Case{"load pipe.csv", {}, {"Error: Operation 'Cannot read pipe.csv: it is a FIFO (named pipe), not a file' failed"},
             {}, {}, {"pipe"}},
        Case{"load('dir.csv')", {}, {"Error: Operation 'Cannot read dir.csv: it is a folder, not a file' failed"},
             {}, {}, {"dir"}},
        Case{"load zero.csv", {}, {"Error: Operation 'Cannot read zero.csv: it is a device, not a file' failed"},
             {}, {}, {"zero"}},
        Case{"csvread pipe.csv", {},
             {"Error: Operation '无法读取CSV数据: Cannot read pipe.csv: it is a FIFO (named pipe), not a file' failed"},
             {}, {}, {"ans"}},
        Case{"dlmread zero.csv", {}, {"Error: Operation 'Cannot read zero.csv: it is a device, not a file' failed"},
             {}, {}, {"ans"}},
        Case{"spload('pipe.mtx', 'B')", {},
             {"Failed to load matrix: Cannot read pipe.mtx: it is a FIFO (named pipe), not a file"}, {}, {}, {"B"}},
        Case{"spload('/dev/urandom', 'B')", {},
             {"Failed to load matrix: Cannot read /dev/urandom: it is a device, not a file"}, {}, {}, {"B"}},
        Case{"copyfile('pipe.csv', 'c.csv')", {},
             {"Error in copyfile: 无法复制文件: pipe.csv -> c.csv: Cannot read pipe.csv: it is a FIFO (named pipe), not a "
              "file"}},
        Case{"copyfile('/dev/zero', 'z.bin')", {},
             {"Error in copyfile: 无法复制文件: /dev/zero -> z.bin: Cannot read /dev/zero: it is a device, not a file"}},
        Case{"copyfile('dir.csv', 'd.csv')", {},
             {"Error in copyfile: 无法复制文件: dir.csv -> d.csv: Cannot read dir.csv: it is a folder, not a file"}},
        Case{"sparse([1 1e-12; 0 2])", {}, {"ans ="},
             {{"ans", {1, 0, 0, 2}, 2, 2}}},
        Case{"speye(2)", {}, {"ans ="}, {{"ans", {1, 0, 0, 1}, 2, 2}}},
        // Function syntax reaches the built-in: the value, without the command's summary.
        Case{"spdiags(1, 3)", {}, {"ans ="},
             {{"ans", {0, 0, 0, 1, 0, 0, 0, 1, 0}, 3, 3}}},
        Case{"spdiags 1 3", {}, {"稀疏矩阵 (3×3)，2 个非零元素 (22.2% 稀疏度)"},
             {{"ans", {0, 0, 0, 1, 0, 0, 0, 1, 0}, 3, 3}}},
    }),
    nvrtest::namedBy(&Case::line));

} // namespace

TEST(FilesSessionFolders, CdAndPwdFollowTheCurrentFolder)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    QDir().mkdir(QStringLiteral("inner"));
    // Built from currentPath() and not from folder.path(): the temporary path may run through a
    // symbolic link, while the messages are compared with the folder as the system reports it.
    const QString inner = QDir(QDir::currentPath()).filePath(QStringLiteral("inner"));
    {
        // The inner block ends the session before the current folder is put back.
        uitest::Session s;
        s.type(QStringLiteral("cd inner"));
        EXPECT_TRUE(sessiontest::outputAfter(s, QStringLiteral("cd inner"))
                        .contains(QStringLiteral("已切换到目录: ") + inner));
        s.type(QStringLiteral("pwd"));
        EXPECT_TRUE(sessiontest::outputAfter(s, QStringLiteral("pwd")).contains(QStringLiteral("当前目录: ") + inner));
        // Both commands are on one line, so pwd has to see the folder that cd has just changed to.
        s.type(QStringLiteral("cd .., pwd"));
        // canonicalPath() resolves links in the temporary path, so that the two sides can be
        // compared as text.
        EXPECT_EQ(QDir::currentPath(), QDir(folder.path()).canonicalPath());
        EXPECT_TRUE(sessiontest::outputAfter(s, QStringLiteral("cd .., pwd"))
                        .contains(QStringLiteral("当前目录: ") + QDir::currentPath()));
    }
    // Done before folder goes out of scope and is deleted, so the process does not stay in a
    // folder that is gone.
    QDir::setCurrent(previous);
}

// A save on a full disk says so in the system's words, and the earlier
// file stays.
TEST(FilesSessionFolders, FullDiskIsNamed)
{
    nvrtest::SmallFilesystem disk;
    // Without the mount there is no small disk to fill, so the test is skipped and not failed.
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    const QString path = disk.filePath(QStringLiteral("f.csv"));
    uitest::Session s;
    // The path is quoted inside the typed line, as the file lies outside the current folder and is
    // given by its full path.
    const QString first = QStringLiteral("csvwrite('%1', [1 2])").arg(path);
    s.type(first);
    // The first save must have worked, or there would be no earlier file whose survival could be
    // checked.
    ASSERT_TRUE(QFileInfo::exists(path)) << s.output().toStdString();
    ASSERT_TRUE(disk.fill(8 * 1024));
    // 10,000 one-digit values with a separator after each come to about 20,000 bytes, well over
    // the 8192 given to fill, while the first file needed only a few bytes.
    const QString typed = QStringLiteral("csvwrite('%1', ones(100, 100))").arg(path);
    s.type(typed);
    // Joined into one text, so the search does not depend on which output line carries the
    // system's message.
    const QString out = sessiontest::outputAfter(s, typed).join(QLatin1Char('\n'));
    EXPECT_TRUE(out.contains(QStringLiteral("No space left on device"))) << out.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The content is compared, not just the file's presence: a save that emptied or partly
    // overwrote the target before failing would leave the file there with other bytes. trimmed()
    // drops the line end after the row.
    EXPECT_EQ(f.readAll().trimmed(), QByteArray("1,2"));
}
