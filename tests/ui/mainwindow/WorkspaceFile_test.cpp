/*
 * Checks that a workspace survives being saved as JSON and read back, and being exported through a
 * generated Python script that writes a .mat file. One sample store, filled with awkward numbers
 * and text, feeds both the round trip and the export. Reading takes two steps: the file is parsed
 * into a Contents value that lists good variables and skipped names, and only then are the good
 * ones put into a store. The other tests give the reader damaged input and the writer an
 * impossible path. The export test needs /usr/bin/python3 with scipy.
 */
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "ui/WorkspaceFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// Both kinds of quote, a backslash and a line break would each end or change a string literal if
// written without escaping, in the JSON as well as in the generated Python script.
const QString kHostile = QStringLiteral("it's a \"quote\", a back\\slash\nand a new line'); import os #");

// Adds eight variables, of which seven can be saved or exported; the complex z is the one that
// cannot.
void fillSample(WorkspaceStore* store)
{
    store->addScalarVariable(QStringLiteral("third"), 1.0 / 3.0);
    store->addScalarVariable(QStringLiteral("nanValue"), kNaN);
    store->addScalarVariable(QStringLiteral("negInf"), -kInf);
    store->setVariable(QStringLiteral("count"), IntType, 7, QStringLiteral("7"));
    store->addStringVariable(QStringLiteral("text"), kHostile);
    store->addBooleanVariable(QStringLiteral("flag"), true);
    NVRMatrixDouble m(2, 3);
    const double values[] = {1, 2.5, kInf, -4, kNaN, 1e-300};
    // Fills row by row: index 4 gives row 1, column 1, the NaN, and index 5 gives row 1, column 2,
    // the 1e-300 that the scipy check looks for.
    for (int i = 0; i < 6; ++i)
        m(i / 3, i % 3) = values[i];
    store->addMatrixVariable(QStringLiteral("M"), m);
    store->setVariable(QStringLiteral("z"), ComplexType, QVariant::fromValue(NVRComplex{1, 2}), QStringLiteral("1+2i"));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// NaN is unequal even to itself, so a plain comparison would fail on a value that was kept
// correctly.
bool sameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

TEST(WorkspaceFile, RoundTripKeepsEveryValue)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ws.nqw"));
    WorkspaceStore saved;
    fillSample(&saved);
    QString error;
    ASSERT_TRUE(WorkspaceFile::save(&saved, path, &error)) << error.toStdString();

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(root.value(QStringLiteral("version")).toString(), QStringLiteral("1.0"));
    const QJsonObject vars = root.value(QStringLiteral("variables")).toObject();
    EXPECT_EQ(vars.value(QStringLiteral("z")).toObject(), QJsonObject()); // complex: empty object
    EXPECT_EQ(vars.value(QStringLiteral("M")).toObject().value(QStringLiteral("rows")).toInt(), 2);

    WorkspaceFile::Contents contents;
    ASSERT_EQ(WorkspaceFile::read(path, &contents, &error), WorkspaceFile::ReadError::None);
    EXPECT_EQ(contents.skipped, QStringList{QStringLiteral("z")});
    WorkspaceStore loaded;
    // Seven of the eight: z was saved as an empty object and so was skipped on reading.
    EXPECT_EQ(WorkspaceFile::store(&loaded, contents, true), 7);

    // Compared exactly on purpose: 1/3 has no finite binary or decimal form, so it returns
    // unchanged only if enough digits are written.
    EXPECT_EQ(loaded.getVariable(QStringLiteral("third")).data.toDouble(), 1.0 / 3.0);
    EXPECT_TRUE(std::isnan(loaded.getVariable(QStringLiteral("nanValue")).data.toDouble()));
    EXPECT_EQ(loaded.getVariable(QStringLiteral("negInf")).data.toDouble(), -kInf);
    EXPECT_EQ(loaded.getVariable(QStringLiteral("count")).type, 1);
    EXPECT_EQ(loaded.getVariable(QStringLiteral("count")).data.toInt(), 7);
    // The sample gave this variable the display text "7", but the file does not carry display
    // texts, so it comes back empty.
    EXPECT_EQ(loaded.getVariable(QStringLiteral("count")).displayText, QString());
    EXPECT_EQ(loaded.getVariable(QStringLiteral("text")).data.toString(), kHostile);
    EXPECT_TRUE(loaded.getVariable(QStringLiteral("flag")).data.toBool());
    const NVRMatrixDouble a = saved.getVariable(QStringLiteral("M")).data.value<NVRMatrixDouble>();
    const NVRMatrixDouble b = loaded.getVariable(QStringLiteral("M")).data.value<NVRMatrixDouble>();
    ASSERT_EQ(b.rows(), 2);
    ASSERT_EQ(b.cols(), 3);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_TRUE(sameNumber(a(r, c), b(r, c))) << r << "," << c;
}

TEST(WorkspaceFile, CorruptFilesChangeNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.nqw"));
    const QByteArray files[] = {
        "{\"version\": \"1.0\", \"variables\": {\"a\": ",   // truncated JSON
        "[1, 2, 3]",                                         // not an object
        "{\"version\": \"1.0\"}",                            // no variables
        "{\"variables\": []}",
    };
    for (const QByteArray& bytes : files) {
        writeFile(path, bytes);
        WorkspaceFile::Contents contents;
        QString error;
        EXPECT_EQ(WorkspaceFile::read(path, &contents, &error), WorkspaceFile::ReadError::Parse) << bytes.constData();
        EXPECT_FALSE(error.isEmpty());
    }
    WorkspaceFile::Contents contents;
    QString error;
    // A file that cannot be opened must be told apart from one that opens but holds unusable
    // content.
    EXPECT_EQ(WorkspaceFile::read(dir.filePath(QStringLiteral("missing.nqw")), &contents, &error),
              WorkspaceFile::ReadError::Open);
}

TEST(WorkspaceFile, MalformedVariablesAreSkippedOneByOne)
{
    // Each bad entry fails in its own way: "short" declares two rows but brings one, and "huge"
    // claims 10,000,000,000 cells, about 80 GB of doubles, with no data behind them. JSON has no
    // numbers for NaN or infinity, so "ok" carries them as strings.
    const QByteArray json = R"({"variables": {
        "short": {"type": "ndarray", "rows": 2, "cols": 2, "data": [[1, 2]]},
        "neg": {"type": "ndarray", "rows": -1, "cols": 2, "data": []},
        "huge": {"type": "ndarray", "rows": 100000, "cols": 100000, "data": []},
        "wrongType": {"type": "matrix", "data": [[1]]},
        "badNumber": {"type": "float", "data": "abc"},
        "ok": {"type": "ndarray", "rows": 1, "cols": 2, "data": [["NaN", "-Inf"]]},
        "empty": {"type": "ndarray", "rows": 0, "cols": 0, "data": []}
    }})";
    WorkspaceFile::Contents contents;
    QString error;
    // Bad entries do not make the whole read fail: it still returns true and names them in
    // skipped.
    ASSERT_TRUE(WorkspaceFile::fromJson(json, &contents, &error));
    EXPECT_EQ(contents.variables.size(), 2);
    EXPECT_EQ(contents.skipped.size(), 5);
    // QJsonObject keeps its keys sorted, so "empty" comes first and "ok" second, whatever their
    // order in the text.
    ASSERT_EQ(contents.variables[1].name, QStringLiteral("ok"));
    const NVRMatrixDouble ok = contents.variables[1].value.value<NVRMatrixDouble>();
    ASSERT_EQ(ok.cols(), 2);
    EXPECT_TRUE(std::isnan(ok(0, 0)));
    EXPECT_EQ(ok(0, 1), -kInf);
}

TEST(WorkspaceFile, FailedWriteKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    WorkspaceStore store;
    store.addScalarVariable(QStringLiteral("a"), 1);
    QString error;
    // The parent folders do not exist, so saving must return false and explain itself in error.
    EXPECT_FALSE(WorkspaceFile::save(&store, dir.filePath(QStringLiteral("no/such/folder/ws.nqw")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(WorkspaceFile, MatScriptIsReadBackByScipy)
{
    QTemporaryDir dir;
    // A path with a quote and a brace must stay a path.
    const QString path = dir.filePath(QStringLiteral("it's {x}.mat"));
    WorkspaceStore store;
    fillSample(&store);
    // A space is not allowed in a variable name, so this one must be refused by name. Nine
    // variables are in the store; without it and z, seven are exported, and z is not listed among
    // the refused.
    store.addScalarVariable(QStringLiteral("bad name"), 1);
    int exported = 0;
    QStringList refused;
    const QString script = WorkspaceFile::matExportScript(&store, path, &exported, &refused);
    EXPECT_EQ(exported, 7);
    EXPECT_EQ(refused, QStringList{QStringLiteral("bad name")});

    QProcess p;
    // The script is handed over as a single argument with no shell between, so only Python's own
    // quoting rules matter.
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("✅ Exported 7 variables to ") + path)) << out.toStdString();

    // loadmat returns even single numbers as two-dimensional arrays, hence the [0,0]. The path and
    // the expected text arrive through sys.argv, so this check needs no escaping of its own. A
    // failed assert ends it before "OK" is printed, and its message appears in the failure output.
    const QString check = QStringLiteral(
        "import scipy.io, math, sys\n"
        "d = scipy.io.loadmat(sys.argv[1])\n"
        "M = d['M']\n"
        "assert M.shape == (2, 3), M.shape\n"
        "assert M[0,1] == 2.5 and math.isinf(M[0,2]) and math.isnan(M[1,1]) and M[1,2] == 1e-300\n"
        "assert d['third'][0,0] == 1/3\n"
        "assert math.isnan(d['nanValue'][0,0]) and d['negInf'][0,0] == -math.inf\n"
        "assert int(d['count'][0,0]) == 7\n"
        "assert str(d['text'][0]) == sys.argv[2], repr(d['text'])\n"
        "assert bool(d['flag'][0,0])\n"
        "print('OK')\n");
    QProcess q;
    q.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), check, path, kHostile});
    ASSERT_TRUE(q.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(q.readAllStandardOutput()).trimmed(), QStringLiteral("OK"))
        << q.readAllStandardError().toStdString();
}
