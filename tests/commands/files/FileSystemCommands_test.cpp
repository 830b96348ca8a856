// cd, pwd, dir, exist, mkdir, copyfile, movefile and deletefile on a
// temporary tree; the current folder is restored after each test.
#include "FilesTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

using namespace filestest;

namespace {

// Starts each test in a temporary folder holding a 12-byte file A.txt and an empty folder b, which
// the expected sizes and messages rely on.
class FileSystemCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        // The commands overwrite and delete by relative name, so a test must not go on if the
        // current folder isn't the temporary one.
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        writeFile(QStringLiteral("A.txt"), "twelve bytes");
        QDir().mkdir(QStringLiteral("b"));
    }
    // Leaves the folder before the dir member is destroyed and removes it.
    void TearDown() override { QDir::setCurrent(previous); }

    QTemporaryDir dir;
    QString previous;
    RecordingConsole console;
};

} // namespace

TEST_F(FileSystemCommands, PwdAndCdMoveThroughFolders)
{
    EXPECT_TRUE(run(QStringLiteral("pwd"), &console));
    EXPECT_EQ(console.lines.last(), QStringLiteral("当前目录: %1").arg(QDir::currentPath()));
    EXPECT_TRUE(run(QStringLiteral("cd b"), &console));
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).filePath(QStringLiteral("b")));
    EXPECT_TRUE(run(QStringLiteral("cd('..')"), &console));
    // The canonical path has symbolic links resolved, as a system temporary folder may be reached
    // through one.
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    EXPECT_FALSE(run(QStringLiteral("cd missing"), &console));
    EXPECT_EQ(console.lines.last(), QStringLiteral("错误: 无法切换到目录 'missing'"));
    EXPECT_FALSE(run(QStringLiteral("cd"), &console));
    EXPECT_EQ(console.lines.last(), QStringLiteral("Error: Operation 'cd 需要一个目录路径参数' failed"));
}

TEST_F(FileSystemCommands, DirListsByNameIgnoringCase)
{
    EXPECT_TRUE(run(QStringLiteral("dir"), &console));
    // Nothing ran before on this console, so the whole output is compared: heading first, no
    // entries for . and .., and a size for files only.
    EXPECT_EQ(console.lines, (QStringList{QStringLiteral("目录内容 (.):"),
                                          QStringLiteral("[FILE] A.txt (12 bytes)"),
                                          QStringLiteral("[DIR]  b")}));
    // An empty folder counts as failure and shares its message with one that can't be read.
    EXPECT_FALSE(run(QStringLiteral("dir b"), &console));
    EXPECT_EQ(console.lines.last(), QStringLiteral("目录为空或无法访问"));
}

TEST_F(FileSystemCommands, ExistGivesVariableFileFolderOrNothing)
{
    console.workspace.addScalarVariable(QStringLiteral("x"), 1);
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("x"), QStringLiteral("'x': 变量 (代码: 1)")},
        {QStringLiteral("A.txt"), QStringLiteral("'A.txt': 文件 (代码: 2)")},
        {QStringLiteral("b"), QStringLiteral("'b': 目录 (代码: 7)")},
        {QStringLiteral("nothing"), QStringLiteral("'nothing': 不存在 (代码: 0)")},
    };
    for (const auto& [name, line] : cases) {
        // The command succeeds even when nothing has that name; the answer is in the printed code,
        // not in the return value.
        EXPECT_TRUE(run(QStringLiteral("exist ") + name, &console));
        EXPECT_EQ(console.lines.last(), line);
    }
}

TEST_F(FileSystemCommands, MkdirMakesEveryLevelAndAgainSucceeds)
{
    EXPECT_TRUE(run(QStringLiteral("mkdir('a/b/c')"), &console));
    EXPECT_TRUE(QDir(QStringLiteral("a/b/c")).exists());
    // Two arguments are parent and child, joined with a slash, and both levels are created.
    EXPECT_TRUE(run(QStringLiteral("mkdir('data', 'exp1')"), &console));
    EXPECT_TRUE(QDir(QStringLiteral("data/exp1")).exists());
    EXPECT_EQ(console.lines.last(), QStringLiteral("目录已创建: data/exp1"));
    // A folder that is already there is a success, but in the next case a file of that name is
    // not.
    EXPECT_TRUE(run(QStringLiteral("mkdir a/b/c"), &console));
    EXPECT_FALSE(run(QStringLiteral("mkdir('A.txt')"), &console));
    EXPECT_EQ(console.errors.last(), QStringLiteral("Error in mkdir: 无法创建目录: A.txt"));
}

TEST_F(FileSystemCommands, CopyIntoFolderReplacesOldCopyAndKeepsSource)
{
    writeFile(QStringLiteral("b/A.txt"), "old");
    // When the destination is a folder, the copy keeps the source's name inside it, here b/A.txt,
    // and replaces the file already there.
    EXPECT_TRUE(run(QStringLiteral("copyfile('A.txt', 'b')"), &console));
    EXPECT_EQ(console.lines.last(), QStringLiteral("文件已复制: A.txt -> b/A.txt"));
    EXPECT_EQ(readFile(QStringLiteral("b/A.txt")), QByteArray("twelve bytes"));
    EXPECT_EQ(readFile(QStringLiteral("A.txt")), QByteArray("twelve bytes"));
}

TEST_F(FileSystemCommands, CopyOrMoveOntoItselfIsRefusedAndSourceSurvives)
{
    // Four spellings of one file: the same name, a ./ prefix, and the current folder, which
    // resolves to the file itself. Comparing the typed text alone would miss three of them.
    for (const QString& line : {QStringLiteral("copyfile('A.txt', 'A.txt')"),
                                QStringLiteral("movefile('A.txt', './A.txt')"),
                                QStringLiteral("copyfile('A.txt', '.')"),
                                QStringLiteral("movefile A.txt .")}) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_FALSE(run(line, &console));
        EXPECT_TRUE(console.errors.last().endsWith(QStringLiteral("源文件与目标相同: A.txt")));
        // Replacing a target means removing it first or writing over it, which here would destroy
        // the source, so the content is checked and not just the refusal.
        EXPECT_EQ(readFile(QStringLiteral("A.txt")), QByteArray("twelve bytes"));
    }
}

TEST_F(FileSystemCommands, MoveRenamesAndReplacesExistingTarget)
{
    writeFile(QStringLiteral("old.txt"), "old");
    // QFile::rename refuses a target that exists, so replacing old.txt takes an extra step in the
    // command.
    EXPECT_TRUE(run(QStringLiteral("movefile('A.txt', 'old.txt')"), &console));
    EXPECT_FALSE(QFile::exists(QStringLiteral("A.txt")));
    EXPECT_EQ(readFile(QStringLiteral("old.txt")), QByteArray("twelve bytes"));
    EXPECT_EQ(console.lines.last(), QStringLiteral("文件已移动: A.txt -> old.txt"));
}

TEST_F(FileSystemCommands, MissingSourceCreatesNothing)
{
    EXPECT_FALSE(run(QStringLiteral("copyfile('none.txt', 'c.txt')"), &console));
    EXPECT_EQ(console.errors.last(), QStringLiteral("Error in copyfile: 源文件不存在: none.txt"));
    // A failed copy must not leave an empty target behind.
    EXPECT_FALSE(QFile::exists(QStringLiteral("c.txt")));
}

TEST_F(FileSystemCommands, WrongArgumentCountPrintsErrorAndUsage)
{
    EXPECT_FALSE(run(QStringLiteral("copyfile('A.txt')"), &console));
    EXPECT_EQ(console.errors.last(), QStringLiteral("Error in copyfile: 参数错误"));
    // The error goes to errors and the usage to lines, so both logs are checked.
    EXPECT_TRUE(console.lines.last().startsWith(QStringLiteral("用法: copyfile('source', 'destination')")));
}

TEST_F(FileSystemCommands, DeletefileRemovesFilesButNotFolders)
{
    // b is empty, so this shows that even a folder which could be removed without loss is refused.
    EXPECT_FALSE(run(QStringLiteral("deletefile('b')"), &console));
    EXPECT_EQ(console.errors.last(), QStringLiteral("Error in deletefile: 无法删除文件: b"));
    EXPECT_TRUE(QDir(QStringLiteral("b")).exists());
    EXPECT_TRUE(run(QStringLiteral("deletefile('A.txt')"), &console));
    EXPECT_FALSE(QFile::exists(QStringLiteral("A.txt")));
    // A second delete finds no file and says so, with a different message from the one for a
    // folder.
    EXPECT_FALSE(run(QStringLiteral("deletefile('A.txt')"), &console));
    EXPECT_EQ(console.errors.last(), QStringLiteral("Error in deletefile: 文件不存在: A.txt"));
}
