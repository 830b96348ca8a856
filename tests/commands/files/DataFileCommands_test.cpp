// load, save, csvread, csvwrite, dlmread, the stubs, and spload, spsave,
// spinfo against files in a temporary folder.
#include "FilesTestSupport.h"

#include "base/AtomicFileWriter.h"
#include "core/NVRComplex.h"
#include "core/VariantValues.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/types.h>

using namespace filestest;

namespace {

// Gives each test a fresh console and its own temporary folder as the current one, so the relative
// names in the command lines resolve inside it.
class DataFileCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must be read before the switch below, or TearDown would have nowhere to go back to.
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time QTemporaryDir removes it.
    void TearDown() override { QDir::setCurrent(previous); }

    // Reads a variable back as a real matrix. A value held as a matrix is returned directly;
    // otherwise the variant in data is converted. If that conversion fails, the test is marked as
    // failed and m is returned as it stands, because a function with a return value can't use
    // ASSERT.
    NVRMatrixDouble variable(const QString& name) const
    {
        NVRMatrixDouble m;
        const WorkspaceVariable v = console.workspace.getVariable(name);
        if (v.value.isMatrix())
            return v.value.toMatrix();
        EXPECT_TRUE(VariantValues::toMatrix(v.data, &m)) << name.toStdString();
        return m;
    }

    QTemporaryDir dir;
    QString previous;
    RecordingConsole console;
};

} // namespace

TEST_F(DataFileCommands, LoadCsvStoresVariableNamedAfterFile)
{
    // The blank line is skipped, the empty field becomes 0, and the short last row is filled with
    // zeros to the widest row, which gives 3 x 3.
    writeFile(QStringLiteral("data.csv"), "1,2,3\n\n4,,6.5\n7\n");
    EXPECT_TRUE(run(QStringLiteral("load data.csv"), &console));
    expectSame(variable(QStringLiteral("data")), NVRMatrixDouble({{1, 2, 3}, {4, 0, 6.5}, {7, 0, 0}}));
    EXPECT_TRUE(console.lines.contains(QStringLiteral("成功加载CSV文件: 3 x 3")));
    // The variable takes the file's name without its suffix, and this message comes after the size
    // and any printed values.
    EXPECT_EQ(console.lines.last(), QStringLiteral("已存入变量: data"));
}

TEST_F(DataFileCommands, LoadTxtAcceptsCallFormAndWhiteSpace)
{
    // A tab or a run of spaces counts as one separator, so the first row has three values and no
    // empty ones.
    writeFile(QStringLiteral("m.txt"), "1\t2   3\n4 5 6\n");
    EXPECT_TRUE(run(QStringLiteral("load('m.txt')"), &console));
    expectSame(variable(QStringLiteral("m")), NVRMatrixDouble({{1, 2, 3}, {4, 5, 6}}));
}

TEST_F(DataFileCommands, LoadRefusalsLeaveWorkspaceUnchanged)
{
    writeFile(QStringLiteral("head.csv"), "a,b\n1,2\n");
    writeFile(QStringLiteral("x.json"), "{}");
    // The file is empty, yet the expected message is about the MAT format, so the suffix has to be
    // judged before the content.
    writeFile(QStringLiteral("w.mat"), "");
    // The content is valid; what fails is the name, since a variable can't start with a digit.
    writeFile(QStringLiteral("1bad.csv"), "1\n");
    writeFile(QStringLiteral("blank.csv"), "\n\n");
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("load"), QStringLiteral("Error: Operation 'load 需要一个文件名参数' failed")},
        {QStringLiteral("load none.csv"), QStringLiteral("错误: 文件 'none.csv' 不存在")},
        {QStringLiteral("load head.csv"), QStringLiteral("Error: Operation '第 1 行的字段 'a' 不是数字' failed")},
        {QStringLiteral("load x.json"), QStringLiteral("Error: Operation '不支持的文件格式' failed")},
        {QStringLiteral("load w.mat"), QStringLiteral("注意: MAT文件格式暂未完全支持，建议使用CSV或TXT格式")},
        {QStringLiteral("load 1bad.csv"), QStringLiteral("错误: 文件名 '1bad' 不能作为变量名")},
        {QStringLiteral("load blank.csv"), QStringLiteral("Error: Operation '文件中没有有效数据' failed")},
    };
    // The console is shared by the cases, so each one looks at the last line only. The trace names
    // the command line that failed.
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_FALSE(run(line, &console));
        EXPECT_EQ(console.lines.last(), message);
        // Checked after each case, so a load that stored something before refusing is caught at
        // once.
        EXPECT_EQ(console.workspace.count(), 0);
    }
}

TEST_F(DataFileCommands, SaveWritesFullPrecisionThatNumpyReadsBack)
{
    console.workspace.addMatrixVariable(QStringLiteral("A"), awkwardMatrix());
    EXPECT_TRUE(run(QStringLiteral("save out.csv A"), &console));
    EXPECT_EQ(console.lines.last(), QStringLiteral("数据已保存到文件: out.csv"));
    // Without a suffix the file gets .txt, and the message must name the file really written.
    EXPECT_TRUE(run(QStringLiteral("save out A"), &console));
    EXPECT_EQ(console.lines.last(), QStringLiteral("数据已保存到文件: out.txt"));
    // NumPy serves as an independent reader, so an error shared by this program's own writer and
    // reader can't hide. The full path is passed, so Python needn't run in the same folder, and
    // ndmin=2 keeps a single row or column two-dimensional.
    const QString out = python(
        QStringLiteral("import numpy as np\n")
        + printArray(QStringLiteral("np.loadtxt('%1', delimiter=',', ndmin=2)").arg(dir.filePath(QStringLiteral("out.csv")))));
    expectSame(parsePrinted(out), awkwardMatrix());
    // No delimiter is given here, because the .txt form separates values by white space instead of
    // commas.
    const QString txt = python(QStringLiteral("import numpy as np\n")
                               + printArray(QStringLiteral("np.loadtxt('%1', ndmin=2)").arg(dir.filePath(QStringLiteral("out.txt")))));
    expectSame(parsePrinted(txt), awkwardMatrix());
}

TEST_F(DataFileCommands, SaveLiteralAndRefusals)
{
    // The literal contains spaces, so everything after the file name has to be taken as one matrix
    // argument.
    EXPECT_TRUE(run(QStringLiteral("save out.csv [1, 2; 3, 4]"), &console));
    EXPECT_EQ(readFile(QStringLiteral("out.csv")), QByteArray("1,2\n3,4\n"));
    // Seven significant digits are the point: the usual default of six would write 0.123457 and
    // lose the last one.
    EXPECT_TRUE(run(QStringLiteral("save small.csv [0.1234567;1e-7]"), &console));
    EXPECT_EQ(readFile(QStringLiteral("small.csv")), QByteArray("0.1234567\n1e-07\n"));
    EXPECT_FALSE(run(QStringLiteral("save out.csv"), &console));
    EXPECT_EQ(console.lines.last(), QStringLiteral("用法: save filename [matrix_data]"));
    EXPECT_FALSE(run(QStringLiteral("save out.csv nosuchvar"), &console));
    EXPECT_EQ(console.lines.last(),
              QStringLiteral("Error: Operation '无法解析矩阵数据: Cannot resolve matrix input: nosuchvar (not a matrix "
                             "literal or workspace variable)' failed"));
    // A complex value must be refused as a whole; writing its real part would lose data without a
    // word. It is stored through setVariable as a variant, not as a matrix.
    console.workspace.setVariable(QStringLiteral("z"), ComplexType, QVariant::fromValue(NVRComplex{1, 2}),
                                  QStringLiteral("z"));
    EXPECT_FALSE(run(QStringLiteral("save zc.csv z"), &console));
    EXPECT_EQ(console.lines.last(),
              QStringLiteral("Error: Operation '无法解析矩阵数据: 'z' is complex; this command takes real values only' failed"));
    // The matrix argument has to be resolved before any file is made, so a refusal leaves no empty
    // file behind.
    EXPECT_FALSE(QFile::exists(QStringLiteral("zc.csv")));
    EXPECT_FALSE(run(QStringLiteral("csvwrite('zc.csv', z)"), &console));
    EXPECT_EQ(console.lines.last(),
              QStringLiteral("Error: Operation '无法解析矩阵数据: 'z' is complex; this command takes real values only' failed"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("zc.csv")));
    EXPECT_FALSE(run(QStringLiteral("save w.mat [1]"), &console));
    EXPECT_FALSE(QFile::exists(QStringLiteral("w.mat")));
}

TEST_F(DataFileCommands, FailedSaveKeepsTheOldFile)
{
    QDir().mkdir(QStringLiteral("locked"));
    writeFile(QStringLiteral("locked/keep.csv"), "9\n");
    // Without write permission on the folder no entry in it can be created or replaced, though
    // keep.csv itself is left unlocked.
    QFile::setPermissions(QStringLiteral("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The result is kept and judged later, so the permissions come back first; a folder still
    // locked could not be emptied when the temporary tree is removed.
    const bool refused = !run(QStringLiteral("save locked/keep.csv [1,2]"), &console);
    QFile::setPermissions(QStringLiteral("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ExeOwner);
    // The superuser isn't bound by folder permissions, so the save succeeds there and the test has
    // nothing to show.
    if (!refused)
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_TRUE(console.lines.last().startsWith(QStringLiteral("Error: Operation '保存文件失败")));
    EXPECT_EQ(readFile(QStringLiteral("locked/keep.csv")), QByteArray("9\n"));
}

TEST_F(DataFileCommands, SaveOntoAFolderFailsAndLeavesItAlone)
{
    // The inner folder makes the target non-empty, and its survival shows that the save didn't
    // clear the way by deleting.
    QDir().mkpath(QStringLiteral("taken.csv/inner"));
    EXPECT_FALSE(run(QStringLiteral("save taken.csv [1,2]"), &console));
    EXPECT_EQ(console.lines.last(),
              QStringLiteral("Error: Operation '保存文件失败: Cannot create file: taken.csv' failed"));
    EXPECT_TRUE(QDir(QStringLiteral("taken.csv/inner")).exists());
    console.workspace.addMatrixVariable(QStringLiteral("A"), NVRMatrixDouble::identity(2));
    // The third argument sets the format whatever the suffix says. This command reports through
    // errors, while save reports through lines.
    EXPECT_FALSE(run(QStringLiteral("spsave(A, 'taken.csv', 'npy')"), &console));
    EXPECT_EQ(console.errors.last(), QStringLiteral("Failed to save matrix: Cannot create file: taken.csv"));
}

TEST_F(DataFileCommands, CsvreadSkipsRowsAndColumnsAndStoresAns)
{
    writeFile(QStringLiteral("d.csv"), "h1,h2,h3\n1,2,3\n4,5,6\n");
    // The counts are rows, then columns, to skip. Dropping the heading row and first column leaves
    // 2,3 and 5,6, and the skipped text is never read as numbers, which would fail as it does for
    // load.
    EXPECT_TRUE(run(QStringLiteral("csvread d.csv 1 1"), &console));
    expectSame(variable(QStringLiteral("ans")), NVRMatrixDouble({{2, 3}, {5, 6}}));
    EXPECT_TRUE(console.lines.contains(QStringLiteral("CSV数据读取成功: 2 x 2")));
    // The counts are checked, so a negative number and a word are not quietly taken as zero.
    EXPECT_FALSE(run(QStringLiteral("csvread d.csv -2 x"), &console));
}

TEST_F(DataFileCommands, CsvwriteAndDlmreadRoundTrip)
{
    console.workspace.addMatrixVariable(QStringLiteral("A"), awkwardMatrix());
    EXPECT_TRUE(run(QStringLiteral("csvwrite('w.csv', A)"), &console));
    // No delimiter is named, so the comma has to be found or assumed, and the values must come
    // back without rounding.
    EXPECT_TRUE(run(QStringLiteral("dlmread w.csv"), &console));
    expectSame(variable(QStringLiteral("ans")), awkwardMatrix());
    writeFile(QStringLiteral("semi.txt"), "1;2\n3;4\n");
    // The second argument sets the delimiter, and the result replaces the ans left by the call
    // above.
    EXPECT_TRUE(run(QStringLiteral("dlmread('semi.txt', ';')"), &console));
    expectSame(variable(QStringLiteral("ans")), NVRMatrixDouble({{1, 2}, {3, 4}}));
}

TEST_F(DataFileCommands, StubsSayTheyAreNotAvailable)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("dlmwrite a.txt [1]"), QStringLiteral("dlmwrite 命令暂未完全实现")},
        {QStringLiteral("fscanf a.txt x"), QStringLiteral("fscanf 命令暂未实现")},
        {QStringLiteral("xlsread a.xls"), QStringLiteral("xlsread 命令暂未实现（需要Excel支持）")},
        {QStringLiteral("xlswrite a.xls [1]"), QStringLiteral("xlswrite 命令暂未实现（需要Excel支持）")},
    };
    // Each stub returns false as well as printing its text, so a caller can't mistake it for a
    // finished write or read.
    for (const auto& [line, text] : cases) {
        EXPECT_FALSE(run(line, &console));
        EXPECT_EQ(console.lines.last(), text);
    }
}

TEST_F(DataFileCommands, SpsaveSploadSpinfoMoveMatricesThroughFiles)
{
    console.workspace.addMatrixVariable(QStringLiteral("I"), NVRMatrixDouble::identity(10));
    EXPECT_TRUE(run(QStringLiteral("spinfo(I)"), &console));
    // The report is the last nine lines, and comparing them as one list also fixes their order.
    const QStringList info = console.lines.mid(console.lines.size() - 9);
    // Ten of 100 elements are non-zero, so sparsity is 90%. Dense memory is 100 x 8 = 800 bytes,
    // or 0.78 KB; the sparse figure is 160 bytes, 16 per non-zero, or 0.16 KB; and 1 - 160/800
    // gives 80% saved.
    EXPECT_EQ(info, (QStringList{QStringLiteral("=== Sparse Matrix Information ==="),
                                 QStringLiteral("Variable: I"), QStringLiteral("Dimensions: 10 x 10"),
                                 QStringLiteral("Total elements: 100"), QStringLiteral("Non-zero elements: 10"),
                                 QStringLiteral("Sparsity: 90.00%"), QStringLiteral("Memory (dense): 0.78 KB"),
                                 QStringLiteral("Memory (sparse): 0.16 KB"), QStringLiteral("Memory savings: 80.00%")}));
    // NQM in capitals shows that the format name is matched without regard to case; the file name
    // is lowered below.
    for (const char* format : {"mtx", "coo", "NQM", "npy"}) {
        SCOPED_TRACE(format);
        const QString file = QStringLiteral("out.%1").arg(QString::fromLatin1(format).toLower());
        EXPECT_TRUE(run(QStringLiteral("spsave(I, '%1', '%2')").arg(file, QString::fromLatin1(format)), &console));
        EXPECT_EQ(console.lines.last(), QStringLiteral("Matrix saved successfully to: %1").arg(file));
        // spload is given no format, so it has to recognise each file by itself.
        EXPECT_TRUE(run(QStringLiteral("spload('%1', 'B')").arg(file), &console));
        EXPECT_EQ(console.lines.last(), QStringLiteral("Matrix stored in variable: B"));
        expectSame(variable(QStringLiteral("B")), NVRMatrixDouble::identity(10));
    }
    // With no variable name given, the file's base name is used.
    EXPECT_TRUE(run(QStringLiteral("spload('out.mtx')"), &console));
    EXPECT_TRUE(console.workspace.hasVariable(QStringLiteral("out")));
    EXPECT_TRUE(console.lines.contains(QStringLiteral("Matrix loaded: 10 x 10, 10 non-zeros, sparsity: 90.00%")));
}

TEST_F(DataFileCommands, SparseFileCommandRefusals)
{
    console.workspace.addMatrixVariable(QStringLiteral("A"), NVRMatrixDouble::identity(2));
    console.workspace.addStringVariable(QStringLiteral("s"), QStringLiteral("text"));
    writeFile(QStringLiteral("junk.dat"), "hello\n");
    // A correct 1 x 1 matrix with one entry, so the two cases that load it can fail only on the
    // variable name.
    writeFile(QStringLiteral("9lives.mtx"), "%%MatrixMarket matrix coordinate real general\n1 1 1\n1 1 2\n");
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("spinfo(nothing)"), QStringLiteral("Variable not found: nothing")},
        {QStringLiteral("spinfo(s)"), QStringLiteral("Variable s is not a matrix")},
        {QStringLiteral("spinfo(A, A)"), QStringLiteral("Usage: spinfo(varname) - Display information about a sparse matrix")},
        {QStringLiteral("spsave(A, 'out.dat', 'csv')"), QStringLiteral("Unsupported format: csv")},
        {QStringLiteral("spload('none.mtx')"), QStringLiteral("File not found: none.mtx")},
        {QStringLiteral("spload('junk.dat')"), QStringLiteral("Failed to load matrix: Unknown file format")},
        {QStringLiteral("spload('9lives.mtx')"), QStringLiteral("Invalid variable name: 9lives")},
        {QStringLiteral("spload('9lives.mtx', 'a b')"), QStringLiteral("Invalid variable name: a b")},
        {QStringLiteral("spsave(A, 'nofolder/x.mtx')"), QStringLiteral("Failed to save matrix: Cannot create file: nofolder/x.mtx")},
    };
    for (const auto& [line, error] : cases) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_FALSE(run(line, &console));
        EXPECT_EQ(console.errors.last(), error);
    }
    // Only A and s remain, so no refused load stored anything.
    EXPECT_EQ(console.workspace.count(), 2);
}

// A device, FIFO or folder in a save's place is refused and left as it was;
// a write that fails midway (a full disk) keeps the earlier file.
TEST_F(DataFileCommands, SavesRefuseDevicesAndFifosAndKeepFilesOnAFullDisk)
{
    console.workspace.addMatrixVariable(QStringLiteral("A"), NVRMatrixDouble::identity(3));
    struct stat st{};
    // The device reports a full disk on every write. A save that renames a finished file into
    // place would never notice and would replace the device node, so both commands must look at
    // the target first.
    for (const char* line : {"spsave(A, '/dev/full')", "csvwrite /dev/full A", "csvwrite('/dev/full', A)",
                             "spsave(A, '/dev/full', 'npy')"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(run(QString::fromLatin1(line), &console));
        ASSERT_EQ(::stat("/dev/full", &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
    // The two logs are joined because csvwrite reports its failure in lines and spsave in errors.
    EXPECT_TRUE((console.all() + console.allErrors()).contains(QStringLiteral("/dev/full: it is not a regular file")))
        << console.all().toStdString() << console.allErrors().toStdString();
    ASSERT_EQ(::mkfifo("pipe.csv", 0600), 0);
    // Opening a FIFO for writing normally blocks until a reader appears, so the refusal has to
    // come before the open, or this test would hang.
    EXPECT_FALSE(run(QStringLiteral("csvwrite('pipe.csv', A)"), &console));
    ASSERT_EQ(::stat("pipe.csv", &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    writeFile(QStringLiteral("kept.csv"), "9\n");
    writeFile(QStringLiteral("kept.mtx"), "old\n");
    // The limit is shared by later writes in the process. The CSV text is 18 bytes, so stopping
    // after 4 falls inside its first row.
    AtomicFileWriter::setFailAfterBytesForTests(4);
    const bool csv = run(QStringLiteral("csvwrite('kept.csv', A)"), &console);
    const bool mtx = run(QStringLiteral("spsave(A, 'kept.mtx')"), &console);
    // Lifted before the results are checked, so that the saves further down can finish.
    AtomicFileWriter::setFailAfterBytesForTests(-1);
    EXPECT_FALSE(csv);
    EXPECT_FALSE(mtx);
    EXPECT_EQ(readFile(QStringLiteral("kept.csv")), QByteArray("9\n"));
    EXPECT_EQ(readFile(QStringLiteral("kept.mtx")), QByteArray("old\n"));
    EXPECT_TRUE((console.all() + console.allErrors()).contains(QStringLiteral("Cannot write file: kept.mtx")))
        << console.all().toStdString() << console.allErrors().toStdString();
    // The same command now succeeds, so the failed attempt left nothing that blocks a later save.
    EXPECT_TRUE(run(QStringLiteral("csvwrite('kept.csv', A)"), &console));
    EXPECT_EQ(readFile(QStringLiteral("kept.csv")), QByteArray("1,0,0\n0,1,0\n0,0,1\n"));
}

// A large file prints as an assignment of that size does: a size label, not
// every element.
TEST_F(DataFileCommands, LargeLoadsPrintASizeLabel)
{
    QByteArray row;
    // Builds 300 fields, with a comma before each but the first, so no row ends in an empty field
    // that would count as one more column.
    for (int c = 0; c < 300; ++c)
        row += (c ? "," : "") + QByteArray::number(c);
    QByteArray text;
    for (int r = 0; r < 400; ++r)
        text += row + '\n';
    writeFile(QStringLiteral("big.csv"), text);
    EXPECT_TRUE(run(QStringLiteral("load big.csv"), &console));
    // The label gives rows, then columns. If the check fails, the console text is cut to 2000
    // characters, since it could hold 120000 numbers.
    EXPECT_TRUE(console.lines.contains(QStringLiteral("    <400x300 矩阵>"))) << console.all().left(2000).toStdString();
    EXPECT_LT(console.all().size(), 2000);
    // Only the printing is shortened; the stored matrix keeps its full width.
    EXPECT_EQ(variable(QStringLiteral("big")).cols(), 300);
    EXPECT_TRUE(run(QStringLiteral("csvread big.csv"), &console));
    // The console still holds the output of load, so this limit covers both commands together.
    EXPECT_LT(console.all().size(), 4000);
}
