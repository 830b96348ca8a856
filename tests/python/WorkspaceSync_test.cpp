/*
 * Follows workspace variables into a Python interpreter and back. WorkspaceSync::injection turns a
 * WorkspaceStore into JSON records, with large arrays in a separate block of raw doubles when
 * asked; a PythonSession runs code on them and can answer with records of its own.
 * PythonChannel::toVariant joins that answer with its block, and applyRecords writes it to the
 * store and reports what was stored, unchanged, removed or refused. Text and block belong together
 * in both directions. Some tests build records by hand, most of the others use a fresh
 * interpreter, and the last keeps one across runs.
 */
#include "core/CompactText.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "python/PythonChannel.h"
#include "python/PythonLiteral.h"
#include "python/PythonSession.h"
#include "python/NVRPythonExecutor.h"
#include "python/WorkspaceSync.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// NaN compares unequal to itself, so results that hold it are tested with isnan or by their bytes.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// What one run leaves behind: the printed lines, and the final reply with its exit code, query
// result and raw block.
struct SessionRun {
    QString output;
    PythonReply reply;
};

// Runs code in a fresh interpreter session of the system interpreter, with
// the workspace records set first and, when asked, the query's reply.
SessionRun runInSession(const QString& code, const QString& workspace, bool query = false,
                        const QByteArray& block = QByteArray())
{
    // The session is local, so the interpreter's names live for one call and nothing leaks from
    // one test into another.
    PythonSession session(PythonSession::Mode::Interactive);
    session.setProgram(QStringLiteral("/usr/bin/python3"));
    EXPECT_TRUE(session.ensureStarted(10000));
    // The handlers share ownership of the result, so a callback that comes late still writes to
    // live memory.
    auto run = std::make_shared<SessionRun>();
    PythonRequestHandlers h;
    // Output arrives line by line without the line break, which is put back here.
    h.output = [run](const QString& line) { run->output += line + QLatin1Char('\n'); };
    h.done = [run](const PythonReply& r) { run->reply = r; };
    PythonRequest request;
    request.code = code;
    request.workspace = workspace;
    request.query = query;
    request.block = block;
    // submit returns an id at once; waitFor blocks until that request is finished or 30 seconds
    // have passed.
    const quint64 id = session.submit(request, h);
    EXPECT_TRUE(session.waitFor(id, 30000));
    // A nonzero exit code is reported here with the reply's message, before the caller starts to
    // compare values.
    EXPECT_EQ(run->reply.exitCode, 0) << run->reply.message.toStdString();
    return *run;
}

// Values are given row by row, so matrix(2, 2, {1, 2, 3, 4}) has 1 and 2 in its first row. The
// list must hold at least rows times cols values, because the iterator is not checked against its
// end.
NVRMatrixDouble matrix(int rows, int cols, std::initializer_list<double> rowMajor)
{
    NVRMatrixDouble m(rows, cols);
    auto it = rowMajor.begin();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            m(r, c) = *it++;
    return m;
}

} // namespace

TEST(WorkspaceSync, InjectionWritesValuesAsData)
{
    WorkspaceStore store;
    store.setVariable(QStringLiteral("b"), BoolType, true, QString());
    store.addMatrixVariable(QStringLiteral("M"), matrix(2, 2, {1, 2, 3, 4}));
    store.setVariable(QStringLiteral("n"), IntType, 7, QString());
    // The text closes a quote and a call and then imports a module, so it would show at once if it
    // were pasted into code instead of passed as data.
    store.addStringVariable(QStringLiteral("s"), QStringLiteral("it's \\ \"q\"\nx'); import os #"));
    store.addScalarVariable(QStringLiteral("x"), 1.0 / 3.0);
    // This name and the next are stored without trouble but cannot be sent: one holds a space, the
    // other is the name of Python's import hook.
    store.addScalarVariable(QStringLiteral("bad name"), 1);
    store.addScalarVariable(QStringLiteral("__import__"), 1);

    const WorkspaceSync::Injection inj = WorkspaceSync::injection(&store);
    EXPECT_TRUE(inj.text.startsWith(QLatin1Char('[')));
    EXPECT_TRUE(inj.text.contains(QStringLiteral("{\"name\": \"b\", \"type\": \"bool\", \"value\": true}")));
    EXPECT_TRUE(inj.text.contains(QStringLiteral(
        "{\"name\": \"M\", \"type\": \"matrix\", \"rows\": 2, \"cols\": 2, \"value\": [[1.0, 2.0], [3.0, 4.0]]}")));
    EXPECT_TRUE(inj.text.contains(QStringLiteral("{\"name\": \"n\", \"type\": \"int\", \"value\": 7}")));
    // 17 digits are written, so 1/3 is read back as the same double.
    EXPECT_TRUE(inj.text.contains(QStringLiteral("{\"name\": \"x\", \"type\": \"double\", \"value\": 0.33333333333333331}")));
    // Refused names are reported to the caller and not dropped in silence. The expected order is
    // not the order in which they were added.
    EXPECT_EQ(inj.refusedNames, (QStringList{QStringLiteral("__import__"), QStringLiteral("bad name")}));
    EXPECT_FALSE(inj.text.contains(QStringLiteral("bad name")));

    // The interpreter reads every value back exactly, the hostile string
    // included, and nothing in it runs.
    const QString out = runInSession(
        QStringLiteral("import json\nprint(json.dumps({'s': s, 'x': x.hex(), 'M': M.tolist(), 'n': n, 'b': b,"
                       " 'os': 'os' in globals()}))"),
        inj.text).output;
    EXPECT_TRUE(out.contains(QStringLiteral("\"s\": \"it's \\\\ \\\"q\\\"\\nx'); import os #\""))) << out.toStdString();
    // hex() shows the exact bits of the double, so a digit lost on the way would be visible here.
    EXPECT_TRUE(out.contains(QStringLiteral("\"x\": \"0x1.5555555555555p-2\"")));
    EXPECT_TRUE(out.contains(QStringLiteral("\"M\": [[1.0, 2.0], [3.0, 4.0]]")));
    // The hostile text contains "import os"; the name would be among the globals if that part had
    // run.
    EXPECT_TRUE(out.contains(QStringLiteral("\"os\": false")));
}

TEST(WorkspaceSync, NonFiniteAndEmptyValuesInject)
{
    WorkspaceStore store;
    store.addScalarVariable(QStringLiteral("a"), kNaN);
    store.addScalarVariable(QStringLiteral("c"), -kInf);
    // A matrix without rows still has a column count, which must reach Python as the shape (0, 3).
    store.addMatrixVariable(QStringLiteral("E"), NVRMatrixDouble(0, 3));
    store.addMatrixVariable(QStringLiteral("V"), matrix(1, 3, {kInf, 0.1, kNaN}));
    const QString out = runInSession(QStringLiteral("print(a != a, c, E.shape, V.shape, V.tolist())"),
                                     WorkspaceSync::injection(&store).text)
                            .output;
    // a != a holds for NaN alone. The row vector stays two-dimensional, (1, 3), and does not
    // shrink to a flat array.
    EXPECT_EQ(out.trimmed(), QStringLiteral("True -inf (0, 3) (1, 3) [[inf, 0.1, nan]]"));
}

namespace {

// Builds one record in the form the interpreter's reply uses; size is a text such as "2x3", rows
// first.
QVariant record(const char* name, const char* type, const char* size, const QVariant& value)
{
    return QVariant(QVariantMap{{"name", name}, {"type", type}, {"size", size}, {"value", value}});
}

// Puts the records under the key where applyRecords looks for them.
QVariant reply(const QVariantList& records)
{
    return QVariantMap{{"WORKSPACE_VAR", records}};
}

} // namespace

TEST(WorkspaceSync, ReadsRecordKindsExactly)
{
    WorkspaceSync::Variable v;
    QString problem;
    ASSERT_TRUE(WorkspaceSync::readRecord(record("x", "double", "1x1", 0.1), &v, &problem));
    // The types are the store's numbers: 0 for a real number and 4 for a logical one; further
    // down, 2 stands for a text and 5 for a complex value.
    EXPECT_EQ(v.type, 0);
    EXPECT_EQ(v.value.toDouble(), 0.1);
    ASSERT_TRUE(WorkspaceSync::readRecord(record("t", "logical", "1x1", true), &v, &problem));
    EXPECT_EQ(v.type, 4);
    EXPECT_TRUE(v.value.toBool());
    // A complex number travels as a pair, real part first.
    ASSERT_TRUE(WorkspaceSync::readRecord(record("z", "complex", "1x1", QVariantList{1.5, -2.0}), &v, &problem));
    EXPECT_EQ(v.value.value<NVRComplex>().imag, -2.0);
    ASSERT_TRUE(WorkspaceSync::readRecord(
        record("A", "matrix", "2x2", QVariantList{QVariantList{1.0, kNaN}, QVariantList{-kInf, 4.5e-300}}),
        &v, &problem));
    const NVRMatrixDouble m = v.value.value<NVRMatrixDouble>();
    ASSERT_EQ(m.rows(), 2);
    EXPECT_TRUE(std::isnan(m(0, 1)));
    EXPECT_EQ(m(1, 0), -kInf);
    EXPECT_EQ(m(1, 1), 4.5e-300);
}

// Sizes are two decimal counts; anything else (a negative count among them)
// is refused with a message and never reaches the matrix type.
TEST(WorkspaceSync, UnreadableSizesAreRefused)
{
    // The value sent along is an empty list, so a lenient reader could accept several of these as
    // empty matrices. The list covers signs, an exponent, a missing count, a third dimension,
    // blanks at either end, and a count too large for a 32-bit int.
    const char* const sizes[] = {"-1x0", "0x-3", "-2x-2", "1e3x0", "0x", "x0", "2x2x2", " 0x0",
                                 "0x0 ", "99999999999x0", "+1x0"};
    for (const char* size : sizes) {
        WorkspaceSync::Variable v;
        QString problem;
        EXPECT_FALSE(WorkspaceSync::readRecord(record("A", "matrix", size, QVariantList{}), &v, &problem))
            << size;
        EXPECT_TRUE(problem.startsWith(QStringLiteral("matrix size cannot be read"))) << size;

        WorkspaceStore store;
        WorkspaceSync::ApplyReport report;
        // A size that cannot be read must end as one reported problem, not as an exception that
        // would lose the remaining records of a reply.
        EXPECT_NO_THROW(report = WorkspaceSync::applyRecords(
                            &store, reply({record("A", "matrix", size, QVariantList{})})))
            << size;
        EXPECT_EQ(report.problems.size(), 1) << size;
        EXPECT_FALSE(store.hasVariable(QStringLiteral("A"))) << size;
    }
}

TEST(WorkspaceSync, ApplyNeverReplacesNativeValuesWithText)
{
    WorkspaceStore store;
    const NVRMatrixDouble native = matrix(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 10});
    store.addMatrixVariable(QStringLiteral("A"), native);
    store.addScalarVariable(QStringLiteral("x"), 2.0);
    // The signal is connected after the two variables are added, so the count starts at zero for
    // the records applied below.
    int overwritten = 0;
    QObject::connect(&store, &WorkspaceStore::variableOverwritten, [&overwritten] { ++overwritten; });

    // Four records with three outcomes: the bare text and the description "[3x3 matrix]" are
    // problems, x has the value already stored and counts as unchanged, and y is new and stored.
    const WorkspaceSync::ApplyReport report = WorkspaceSync::applyRecords(
        &store, reply({QStringLiteral("noise"), record("A", "matrix", "3x3", "[3x3 matrix]"),
                       record("x", "double", "1x1", 2.0),
                       record("y", "double", "1x1", 0.30000000000000004)}));
    EXPECT_EQ(report.stored, 1);
    EXPECT_EQ(report.unchanged, 1);
    ASSERT_EQ(report.problems.size(), 2);
    // Problems keep the order of the records, so the one about A comes after the one about the
    // bare text.
    EXPECT_TRUE(report.problems.last().startsWith(QStringLiteral("A:")));
    EXPECT_EQ(store.getVariable(QStringLiteral("A")).data.value<NVRMatrixDouble>()(2, 2), 10.0);
    // 0.30000000000000004 is the double that 0.1 + 0.2 gives, so equality here means that no digit
    // was rounded away.
    EXPECT_EQ(store.getVariable(QStringLiteral("y")).data.toDouble(), 0.1 + 0.2);
    EXPECT_EQ(overwritten, 0); // an unchanged x is not written again
}

TEST(WorkspaceSync, QueryRoundTripThroughInterpreter)
{
    WorkspaceStore store;
    store.addMatrixVariable(QStringLiteral("M"), matrix(2, 3, {1, 2, 3, 4, 5, kNaN}));
    // The code leaves one value of each kind behind: a transposed matrix, a flat array, an int, a
    // bool, a complex number, an array of three dimensions, a fraction and a text.
    const SessionRun run = runInSession(
        QStringLiteral("import numpy as np\nN = M.T * 2\nv = np.arange(3.0)\n"
                       "k = 3\nflag = True\nz = 1+2j\nw = np.zeros((2,2,2))\n"
                       "r = 1/3\nname = 'text'\n"),
        WorkspaceSync::injection(&store).text, true);
    EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
    const WorkspaceSync::ApplyReport report =
        WorkspaceSync::applyRecords(&store, PythonChannel::toVariant(run.reply.result));
    // The array of three dimensions is the one value that cannot be stored. The imported module np
    // adds no problem of its own.
    EXPECT_EQ(report.problems.size(), 1) << report.problems.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(report.problems.value(0).startsWith(QStringLiteral("w:")));
    const NVRMatrixDouble n = store.getVariable(QStringLiteral("N")).data.value<NVRMatrixDouble>();
    ASSERT_EQ(n.rows(), 3);
    ASSERT_EQ(n.cols(), 2);
    // N is the transpose of M doubled, so N(2, 0) is 2 * M(0, 2) = 6, and N(2, 1) comes from the
    // NaN at M(1, 2).
    EXPECT_EQ(n(2, 0), 6.0);
    EXPECT_TRUE(std::isnan(n(2, 1)));
    const NVRMatrixDouble v = store.getVariable(QStringLiteral("v")).data.value<NVRMatrixDouble>();
    // A flat array of three elements arrives as a column, 3 by 1.
    EXPECT_EQ(v.rows(), 3);
    EXPECT_EQ(v.cols(), 1);
    EXPECT_EQ(store.getVariable(QStringLiteral("k")).data.toDouble(), 3.0);
    EXPECT_EQ(store.getVariable(QStringLiteral("r")).data.toDouble(), 1.0 / 3.0);
    EXPECT_EQ(store.getVariable(QStringLiteral("flag")).type, 4);
    EXPECT_EQ(store.getVariable(QStringLiteral("z")).type, 5);
    // A Python text crosses as a text.
    EXPECT_EQ(store.getVariable(QStringLiteral("name")).type, 2);
    EXPECT_EQ(store.getVariable(QStringLiteral("name")).data.toString(), QStringLiteral("text"));
    // Neither a module nor pi, which this code never assigned, may turn up as a variable of the
    // user.
    EXPECT_FALSE(store.hasVariable(QStringLiteral("np")));
    EXPECT_FALSE(store.hasVariable(QStringLiteral("pi")));
}

// A long ASCII text is held one byte a character; it is written into the
// injection from its bytes as the same JSON as its QString, reaches Python as
// the same str, and its codes come back exactly. The text itself stays as it was.
TEST(WorkspaceSync, LongTextReachesPythonAsTheSameStr)
{
    const QString piece = QStringLiteral("ab 'c' \"d\" \\e\n\tf\x01");
    QString text;
    // Grows the text just past 1048576 characters; the ASSERT below then confirms that the store
    // holds it in its compact form.
    while (text.size() <= (1 << 20))
        text += piece;
    WorkspaceStore store;
    store.addStringVariable(QStringLiteral("s"), text);
    ASSERT_NE(CompactText::of(store.getVariable(QStringLiteral("s")).data), nullptr);
    QString json;
    ASSERT_TRUE(PythonLiteral::toJson(text, &json, nullptr));
    const WorkspaceSync::Injection inj = WorkspaceSync::injection(&store);
    EXPECT_EQ(inj.text, QStringLiteral("[{\"name\": \"s\", \"type\": \"string\", \"value\": %1}]").arg(json));

    // Python compares s, which came through the injection, with the same text written as a literal
    // in the code, so two separate routes must agree. frombuffer gives one number per character
    // because the text is ASCII.
    const SessionRun run = runInSession(
        QStringLiteral("import numpy as np\nn = len(s)\ncodes = np.frombuffer(s.encode(), dtype=np.uint8)\n"
                       "same = s == %1\n").arg(PythonLiteral::string(text)),
        inj.text, true);
    EXPECT_TRUE(run.output.isEmpty()) << run.output.left(200).toStdString();
    // codes is a large array, so the block has to be passed on with the result.
    const WorkspaceSync::ApplyReport report =
        WorkspaceSync::applyRecords(&store, PythonChannel::toVariant(run.reply.result, run.reply.block));
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(store.getVariable(QStringLiteral("n")).data.toDouble(), double(text.size()));
    EXPECT_EQ(store.getVariable(QStringLiteral("same")).type, 4);
    EXPECT_TRUE(store.getVariable(QStringLiteral("same")).data.toBool());
    const NVRMatrixDouble codes = store.getVariable(QStringLiteral("codes")).data.value<NVRMatrixDouble>();
    ASSERT_EQ(qsizetype(codes.rows()) * codes.cols(), text.size());
    // Differences are counted and checked once; an expectation inside the loop could print a
    // million failures.
    qsizetype differ = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        differ += codes.eigen().data()[i] != double(text.at(i).unicode());
    EXPECT_EQ(differ, 0);
    // s came back with the query too, and must still be the text that was sent.
    EXPECT_EQ(store.getVariable(QStringLiteral("s")).data.toString(), text);
}

// Only names the language can hold come back: a Python "end" or "_x" stays
// in Python (so v(end) still means the last element) while End and END,
// names since keywords are case-sensitive, cross; a value of a type
// that cannot be stored (a scipy sparse matrix) is skipped with one line
// while the others still sync.
TEST(WorkspaceSync, OnlyValidNamesAndStorableValuesCome)
{
    WorkspaceStore store;
    // The two sparse matrices differ greatly in size, so the refusal must depend on their type and
    // not on how much they hold.
    const SessionRun run = runInSession(
        QStringLiteral("import numpy as np\nimport scipy.sparse as sp\nend = 5.0\nEnd = 6.0\nEND = 7.0\n"
                       "_x = 1.0\nS = sp.eye(300, format='csr')\nT = sp.eye(3, format='csr')\n"
                       "after = np.arange(400.0)\nok = 2.0\n"),
        WorkspaceSync::injection(&store).text, true);
    EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
    // A large array comes as raw doubles in the reply's block, read with it
    // as the window reads every reply.
    EXPECT_FALSE(run.reply.block.isEmpty());
    const WorkspaceSync::ApplyReport report =
        WorkspaceSync::applyRecords(&store, PythonChannel::toVariant(run.reply.result, run.reply.block));
    EXPECT_FALSE(store.hasVariable(QStringLiteral("end")));
    EXPECT_EQ(store.getVariable(QStringLiteral("End")).data.toDouble(), 6.0);
    EXPECT_EQ(store.getVariable(QStringLiteral("END")).data.toDouble(), 7.0);
    EXPECT_FALSE(store.hasVariable(QStringLiteral("_x")));
    EXPECT_FALSE(store.hasVariable(QStringLiteral("S")));
    EXPECT_FALSE(store.hasVariable(QStringLiteral("T")));
    EXPECT_EQ(store.getVariable(QStringLiteral("ok")).data.toDouble(), 2.0);
    EXPECT_EQ(store.getVariable(QStringLiteral("after")).data.value<NVRMatrixDouble>().rows(), 400);
    // One line each for S and T. The modules, end and _x stay behind without a message.
    ASSERT_EQ(report.problems.size(), 2) << report.problems.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(report.problems.join(QLatin1Char('|')).contains(QStringLiteral("S: skipped, a csr_matrix")))
        << report.problems.join(QLatin1Char('|')).toStdString();
    // Python already holds end back, so a reply is built by hand to show that applyRecords refuses
    // the name on its own as well.
    QVariantMap forged;
    forged.insert(QStringLiteral("WORKSPACE_VAR"),
                  QVariantList{QVariantMap{{QStringLiteral("name"), QStringLiteral("end")},
                                           {QStringLiteral("type"), QStringLiteral("double")},
                                           {QStringLiteral("size"), QStringLiteral("1x1")},
                                           {QStringLiteral("value"), 2.0}}});
    EXPECT_EQ(WorkspaceSync::applyRecords(&store, forged).problems.size(), 1);
    EXPECT_FALSE(store.hasVariable(QStringLiteral("end")));
}

// A value larger than one answer carries is named and left out; every
// other variable of the run still arrives. Its zeros are never touched, so
// the test costs no memory.
TEST(WorkspaceSync, TooLargeValueIsNamedAndTheRestArrive)
{
    WorkspaceStore store;
    // The variables around the huge one check that leaving it out does not cut off what comes
    // before or after it. No workspace is injected here.
    const SessionRun run = runInSession(
        QStringLiteral("import numpy as np\nhuge = np.zeros(81000000)\nbefore = 1.5\n"
                       "after = np.arange(300.0)\nword = 'kept'\n"),
        QString(), true);
    const WorkspaceSync::ApplyReport report =
        WorkspaceSync::applyRecords(&store, PythonChannel::toVariant(run.reply.result, run.reply.block));
    EXPECT_FALSE(store.hasVariable(QStringLiteral("huge")));
    EXPECT_EQ(store.getVariable(QStringLiteral("before")).data.toDouble(), 1.5);
    EXPECT_EQ(store.getVariable(QStringLiteral("after")).data.value<NVRMatrixDouble>().rows(), 300);
    EXPECT_EQ(store.getVariable(QStringLiteral("word")).data.toString(), QStringLiteral("kept"));
    ASSERT_EQ(report.problems.size(), 1) << report.problems.join(QLatin1Char('|')).toStdString();
    // 81000000 doubles of 8 bytes are 648000000 bytes; divided by 1048576 that is just under 618.
    EXPECT_EQ(report.problems.first(), QStringLiteral("huge: skipped, its 618 MB are more than one answer carries"));
}

// Types are told without running the user's code: a property getter that
// prints or raises never runs, and the object is named as skipped.
TEST(WorkspaceSync, TypesAreToldWithoutRunningUserCode)
{
    WorkspaceStore store;
    // The __class__ property claims to be float, so an isinstance check would both run it and be
    // misled. __getattr__ answers for any missing attribute, so even a probe for dtype on a Plain
    // object would print a line.
    const SessionRun run = runInSession(
        QStringLiteral("class Tricky:\n"
                       "    @property\n"
                       "    def dtype(self):\n"
                       "        print('dtype ran')\n"
                       "        raise RuntimeError('no')\n"
                       "    @property\n"
                       "    def shape(self):\n"
                       "        print('shape ran')\n"
                       "        return (2, 2)\n"
                       "    @property\n"
                       "    def __class__(self):\n"
                       "        print('class ran')\n"
                       "        return float\n"
                       "class Plain:\n"
                       "    def __getattr__(self, name):\n"
                       "        print('getattr ran', name)\n"
                       "        return 1\n"
                       "o = Tricky()\np = Plain()\nx = 4.0\n"),
        QString(), true);
    // The query ran nothing of the user's (the output is empty after the run).
    EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
    const WorkspaceSync::ApplyReport report =
        WorkspaceSync::applyRecords(&store, PythonChannel::toVariant(run.reply.result, run.reply.block));
    EXPECT_EQ(store.getVariable(QStringLiteral("x")).data.toDouble(), 4.0);
    EXPECT_FALSE(store.hasVariable(QStringLiteral("o")));
    EXPECT_FALSE(store.hasVariable(QStringLiteral("p")));
    // The message uses the object's real type, not the float it claims to be. p stays out of the
    // store as well, but the list must hold the line for o and nothing more.
    EXPECT_EQ(report.problems, QStringList{QStringLiteral("o: skipped, a Tricky value cannot be stored")});
}

// Names synchronised before and deleted in Python since are named in the
// reply, and leave the workspace.
TEST(WorkspaceSync, NamesDeletedInPythonLeaveTheWorkspace)
{
    WorkspaceStore store;
    store.addScalarVariable(QStringLiteral("gone"), 1.0);
    store.addScalarVariable(QStringLiteral("kept"), 2.0);
    // gone exists in Python because the injection put it there, so deleting it is a change made by
    // the user's code.
    const SessionRun run = runInSession(QStringLiteral("del gone\nnew = 3.0\n"),
                                        WorkspaceSync::injection(&store).text, true);
    const WorkspaceSync::ApplyReport report =
        WorkspaceSync::applyRecords(&store, PythonChannel::toVariant(run.reply.result, run.reply.block));
    // A deletion is an ordinary outcome: it counts in removed and is not reported as a problem.
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(report.removed, 1);
    EXPECT_FALSE(store.hasVariable(QStringLiteral("gone")));
    EXPECT_EQ(store.getVariable(QStringLiteral("kept")).data.toDouble(), 2.0);
    EXPECT_EQ(store.getVariable(QStringLiteral("new")).data.toDouble(), 3.0);
}

// Large arrays come back as raw doubles in the reply's block: every bit
// kept, a vector as a column, a matrix with its rows and columns.
TEST(WorkspaceSync, LargeArraysComeBackBitForBit)
{
    WorkspaceStore store;
    // The four special values are ones that a trip through decimal text or arithmetic could easily
    // lose: negative zero, NaN, minus infinity and the smallest positive double.
    const SessionRun run = runInSession(
        QStringLiteral("import numpy as np\n"
                       "big = np.arange(600.0).reshape(300, 2) / 7\n"
                       "big[0, 1] = -0.0\nbig[1, 0] = np.nan\nbig[2, 1] = -np.inf\nbig[3, 0] = 5e-324\n"
                       "col = np.arange(1000) * 3\n"),
        QString(), true);
    // Shows that the raw path was taken; otherwise the checks below would be testing the text
    // path.
    EXPECT_FALSE(run.reply.block.isEmpty());
    const WorkspaceSync::ApplyReport report =
        WorkspaceSync::applyRecords(&store, PythonChannel::toVariant(run.reply.result, run.reply.block));
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join(QLatin1Char('|')).toStdString();
    const NVRMatrixDouble big = store.getVariable(QStringLiteral("big")).data.value<NVRMatrixDouble>();
    ASSERT_EQ(big.rows(), 300);
    ASSERT_EQ(big.cols(), 2);
    // Row 299, column 1 holds element 299 * 2 + 1 = 599 of the range, so this fails if rows and
    // columns are swapped.
    EXPECT_EQ(big(299, 1), 599.0 / 7);
    // Negative zero equals zero in a comparison, so its sign has to be tested apart.
    EXPECT_TRUE(big(0, 1) == 0.0 && std::signbit(big(0, 1)));
    EXPECT_TRUE(std::isnan(big(1, 0)));
    EXPECT_EQ(big(2, 1), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(big(3, 0), std::numeric_limits<double>::denorm_min());
    const NVRMatrixDouble col = store.getVariable(QStringLiteral("col")).data.value<NVRMatrixDouble>();
    ASSERT_EQ(col.rows(), 1000);
    ASSERT_EQ(col.cols(), 1);
    // An integer array arrives as doubles, in one column: 999 * 3 = 2997.
    EXPECT_EQ(col(999, 0), 2997.0);
}

// Large matrices go to the interpreter as raw doubles too: a copy made there
// comes back identical to the last bit, rows and columns kept.
TEST(WorkspaceSync, LargeMatrixCrossesBothWaysBitForBit)
{
    NVRMatrixDouble m(20, 15);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 15; ++c)
            m(r, c) = (r + 1) / 3.0 - c * 1e-300;
    m(0, 1) = -0.0;
    m(1, 0) = std::numeric_limits<double>::quiet_NaN();
    m(2, 3) = std::numeric_limits<double>::denorm_min();
    m(19, 14) = -std::numeric_limits<double>::infinity();
    WorkspaceStore store;
    store.addMatrixVariable(QStringLiteral("M"), m);
    // The second argument allows large matrices to go into the block. A caller that passes true
    // must hand both text and block to the request.
    const WorkspaceSync::Injection inj = WorkspaceSync::injection(&store, true);
    // 20 by 15 are 300 doubles of 8 bytes, 2400 bytes in all. The text must not hold them a second
    // time, which the missing digits of 1/3 show.
    EXPECT_EQ(inj.block.size(), 300 * 8);
    EXPECT_FALSE(inj.text.contains(QStringLiteral("0.33333")));
    // shape packs both dimensions into one number: 20 by 15 gives 2015, while a transposed matrix
    // would give 1520.
    const SessionRun run = runInSession(QStringLiteral("C = M.copy()\nshape = float(C.shape[0] * 100 + C.shape[1])\n"),
                                        inj.text, true, inj.block);
    const WorkspaceSync::ApplyReport report =
        WorkspaceSync::applyRecords(&store, PythonChannel::toVariant(run.reply.result, run.reply.block));
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(store.getVariable(QStringLiteral("shape")).data.toDouble(), 2015.0);
    const NVRMatrixDouble back = store.getVariable(QStringLiteral("C")).data.value<NVRMatrixDouble>();
    ASSERT_EQ(back.rows(), 20);
    ASSERT_EQ(back.cols(), 15);
    // Bytes are compared because == would reject equal NaNs and would accept 0.0 in place of -0.0.
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 15; ++c)
            ASSERT_EQ(std::memcmp(&back.eigen()(r, c), &m.eigen()(r, c), sizeof(double)), 0) << r << "," << c;
}

// Complex values go in as complex numbers and come back with both parts,
// small ones as rows and large ones as raw doubles.
TEST(WorkspaceSync, ComplexValuesCrossBothWays)
{
    WorkspaceStore store;
    store.setVariable(QStringLiteral("z"), ComplexType, QVariant::fromValue(NVRComplex{1, -2}), QStringLiteral("1-2i"));
    // NaN sits in a real part and infinity in an imaginary part, each beside a finite partner.
    // Building the number as re + im * 1j would spoil the 5, because infinity times the zero real
    // part of 1j is NaN.
    store.setVariable(QStringLiteral("Z"), ComplexType,
                      QVariant::fromValue(NVRComplexMatrix(matrix(1, 3, {1, kNaN, 5}), matrix(1, 3, {2, -3, kInf}))), QString());
    // With 300 elements L is large enough for the raw path, while Z goes as rows. Both parts are
    // filled in storage order, so index k means the same element in each.
    NVRMatrixDouble re(20, 15);
    NVRMatrixDouble im(20, 15);
    for (int k = 0; k < 300; ++k) {
        re.eigen().data()[k] = k / 3.0;
        im.eigen().data()[k] = -k * 1e-300;
    }
    store.setVariable(QStringLiteral("L"), ComplexType, QVariant::fromValue(NVRComplexMatrix(re, im)), QString());
    const WorkspaceSync::Injection inj = WorkspaceSync::injection(&store, true);
    // w is (1 - 2i) * i = 2 + i, which shows that z arrived as a number to calculate with. conj
    // flips the imaginary parts and leaves the real ones alone.
    const SessionRun run = runInSession(
        QStringLiteral("import numpy as np\nw = z * 1j\nW = Z.conj()\nB = L.copy()\nok = float(np.iscomplexobj(Z))\n"),
        inj.text, true, inj.block);
    const WorkspaceSync::ApplyReport report =
        WorkspaceSync::applyRecords(&store, PythonChannel::toVariant(run.reply.result, run.reply.block));
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(store.getVariable(QStringLiteral("ok")).data.toDouble(), 1.0);
    const NVRComplex w = store.getVariable(QStringLiteral("w")).data.value<NVRComplex>();
    EXPECT_EQ(w.real, 2.0);
    EXPECT_EQ(w.imag, 1.0);
    NVRComplexMatrix back;
    // The value is fetched through toComplexMatrix, which reports by its result whether the stored
    // data can be read as a complex matrix.
    ASSERT_TRUE(toComplexMatrix(store.getVariable(QStringLiteral("W")).data, &back));
    ASSERT_EQ(back.cols(), 3);
    EXPECT_EQ(back.linear(0), std::complex<double>(1, -2));
    EXPECT_TRUE(std::isnan(back.linear(1).real()));
    EXPECT_EQ(back.linear(1).imag(), 3.0);
    // An infinite imaginary part leaves the real part as it is.
    EXPECT_EQ(back.linear(2), std::complex<double>(5, -kInf));
    NVRComplexMatrix large;
    ASSERT_TRUE(toComplexMatrix(store.getVariable(QStringLiteral("B")).data, &large));
    ASSERT_EQ(large.rows(), 20);
    ASSERT_EQ(large.cols(), 15);
    // B holds no NaN, so the whole matrix can be compared at once.
    EXPECT_TRUE(large == NVRComplexMatrix(re, im));
}

TEST(WorkspaceSync, RecordsAreReadStrictly)
{
    WorkspaceSync::Variable v;
    QString problem;
    EXPECT_TRUE(WorkspaceSync::readRecord(record("x", "double", "1x1", 0.1), &v, &problem));
    EXPECT_EQ(v.value.toDouble(), 0.1);
    // The pair may mix a double and an int, since Python writes whole numbers either way.
    EXPECT_TRUE(WorkspaceSync::readRecord(record("z", "complex", "1x1", QVariantList{1.5, -2}), &v, &problem));
    EXPECT_EQ(v.value.value<NVRComplex>().imag, -2.0);
    EXPECT_TRUE(WorkspaceSync::readRecord(
        record("A", "matrix", "2x1", QVariantList{QVariantList{1.0}, QVariantList{kNaN}}), &v, &problem));
    EXPECT_TRUE(std::isnan(v.value.value<NVRMatrixDouble>()(1, 0)));
    // An empty list says nothing about columns, so the count of 3 can come from the size text
    // alone.
    EXPECT_TRUE(WorkspaceSync::readRecord(record("E", "matrix", "0x3", QVariantList{}), &v, &problem));
    EXPECT_EQ(v.value.value<NVRMatrixDouble>().cols(), 3);

    struct Bad { const char* why; QVariant record; };
    // QVariant would quietly convert several of these, such as true to 1.0 or the text "1" to a
    // number, so the reader has to look at the actual type. The size must also agree with the rows
    // received: "1x3" with two values is refused.
    const Bad bad[] = {
        {"text for a number", record("x", "double", "1x1", "(1+2j)")},
        {"text for a matrix", record("A", "matrix", "3x3", "[3x3 matrix]")},
        {"ragged rows", record("A", "matrix", "2x2", QVariantList{QVariantList{1, 2}, QVariantList{3}})},
        {"size disagrees", record("A", "matrix", "1x3", QVariantList{QVariantList{1, 2}})},
        {"string in a matrix", record("A", "matrix", "1x1", QVariantList{QVariantList{"1"}})},
        {"bool as a number", record("x", "double", "1x1", true)},
        {"number as a logical", record("t", "logical", "1x1", 1)},
        {"unsupported kind", record("w", "unsupported", "2x2x2", "f")},
        {"bad name", record("import os", "double", "1x1", 1.0)},
        {"empty name", record("", "double", "1x1", 5.0)},
        {"str kind", record("s", "str", "1x1", "a:b")},
        {"ndarray of three dimensions", record("t", "ndarray", "2x3x4", "[...]")},
        {"missing value", QVariantMap{{"name", "x"}, {"type", "double"}, {"size", "1x1"}}},
        {"not a record", QVariant(QStringLiteral("WORKSPACE_VAR:x:double:1x1:5"))},
    };
    for (const Bad& b : bad) {
        // v and problem are reused in each round; without this clear an old message would hide a
        // refusal that gives no reason.
        problem.clear();
        EXPECT_FALSE(WorkspaceSync::readRecord(b.record, &v, &problem)) << b.why;
        EXPECT_FALSE(problem.isEmpty()) << b.why;
    }

    WorkspaceStore store;
    // An answer that is no map at all gives one problem and leaves the store untouched.
    const WorkspaceSync::ApplyReport none = WorkspaceSync::applyRecords(&store, QVariant(QStringLiteral("x")));
    EXPECT_EQ(none.problems.size(), 1);
    EXPECT_EQ(none.stored, 0);
}

// User classes whose properties, conversions and metaclass would write a
// marker file if they ran: the query runs none of them, and names each
// subclass of a type that crosses as skipped, with the type it derives from.
TEST(WorkspaceSync, UserCodeNeverRunsAndSubclassesAreNamed)
{
    // The directory is removed with its contents when the test ends, so markers cannot carry over
    // into another run.
    QTemporaryDir markers;
    ASSERT_TRUE(markers.isValid());
    WorkspaceStore store;
    // Gives f an older value in the workspace, which the code then replaces in Python with one
    // that cannot cross.
    store.addScalarVariable(QStringLiteral("f"), 1.0);
    // The path goes into the Python code as a quoted JSON string, which Python reads as a string
    // literal, so special characters in it do no harm.
    QString literal;
    PythonLiteral::toJson(markers.path(), &literal, nullptr);
    // Each overridden member leaves a file named after itself. The metaclass also watches
    // comparing and hashing of the class, so even looking up type(value) in a set or comparing it
    // with == would leave a trace. The three values at the end are ordinary and must cross.
    const QString code = QStringLiteral(
        "import os, numpy as np\n"
        "def _mark(n):\n"
        "    open(os.path.join(%1, n), 'w').close()\n"
        "class Arr(np.ndarray):\n"
        "    @property\n"
        "    def size(self): _mark('arr_size'); return 1\n"
        "    @property\n"
        "    def dtype(self): _mark('arr_dtype'); return np.dtype(float)\n"
        "    @property\n"
        "    def shape(self): _mark('arr_shape'); return (1,)\n"
        "class F64(np.float64):\n"
        "    @property\n"
        "    def dtype(self): _mark('f64_dtype'); return np.dtype(float)\n"
        "    @property\n"
        "    def shape(self): _mark('f64_shape'); return ()\n"
        "    def __float__(self): _mark('f64_float'); return 1.0\n"
        "class Meta(type):\n"
        "    def __getattribute__(cls, name): _mark('meta_' + name); return type.__getattribute__(cls, name)\n"
        "    def __eq__(cls, other): _mark('meta_eq'); return False\n"
        "    def __hash__(cls): _mark('meta_hash'); return 1\n"
        "    def __subclasscheck__(cls, o): _mark('meta_sub'); return True\n"
        "class Watched(float, metaclass=Meta):\n"
        "    pass\n"
        "class Odd(metaclass=Meta):\n"
        "    pass\n"
        "class Text(str):\n"
        "    def __len__(self): _mark('text_len'); return 1\n"
        "class Count(int):\n"
        "    def __float__(self): _mark('count_float'); return 1.0\n"
        "a = np.arange(6.0).view(Arr)\n"
        "f = F64(3.0)\n"
        "w = Watched(2.0)\n"
        "o = Odd()\n"
        "t = Text('abc')\n"
        "n = Count(4)\n"
        "plain = np.float64(2.5)\n"
        "mat = np.matrix([[1.0, 2.0], [3.0, 4.0]])\n"
        "ok = 1.5\n").arg(literal);
    const SessionRun run = runInSession(code, WorkspaceSync::injection(&store).text, true);
    EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
    // The names of the files found are printed, and they tell which member was run.
    EXPECT_TRUE(QDir(markers.path()).entryList(QDir::Files).isEmpty())
        << QDir(markers.path()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
    const WorkspaceSync::ApplyReport report =
        WorkspaceSync::applyRecords(&store, PythonChannel::toVariant(run.reply.result, run.reply.block));
    // Sorted because the order of the problems is not what this test is about.
    QStringList problems = report.problems;
    problems.sort();
    // o has no line because its class derives from no type that crosses. f has a longer line than
    // the others because it alone had an older value in the workspace.
    EXPECT_EQ(problems, (QStringList{
                            "a: skipped, a Arr (a subclass of ndarray) value cannot be stored",
                            "f: skipped, a F64 (a subclass of float64) value cannot be stored; "
                            "its old value left the workspace",
                            "n: skipped, a Count (a subclass of int) value cannot be stored",
                            "t: skipped, a Text (a subclass of str) value cannot be stored",
                            "w: skipped, a Watched (a subclass of float) value cannot be stored",
                        }));
    // The workspace's f was older than Python's F64 one: it is gone, so the
    // next run cannot send it back over it.
    EXPECT_FALSE(store.hasVariable(QStringLiteral("f")));
    // A plain np.float64 crosses while its subclass F64 does not, so the exact type decides and
    // not the family.
    EXPECT_EQ(store.getVariable(QStringLiteral("plain")).data.toDouble(), 2.5);
    EXPECT_EQ(store.getVariable(QStringLiteral("ok")).data.toDouble(), 1.5);
    // numpy's own matrix class runs no user code: it crosses as its data.
    EXPECT_EQ(store.getVariable(QStringLiteral("mat")).data.value<NVRMatrixDouble>(), matrix(2, 2, {1, 2, 3, 4}));
    for (const char* skipped : {"a", "w", "o", "t", "n"})
        EXPECT_FALSE(store.hasVariable(QLatin1String(skipped))) << skipped;
}

// The same interpreter, run after run, as the window drives it: a skipped
// value is named once, deletions and in-place changes arrive, and a name
// cleared in the workspace leaves Python.
TEST(WorkspaceSync, RunAfterRunCarriesDeletionsAndInPlaceChanges)
{
    // Unlike runInSession this keeps the interpreter alive, so its names, and what it remembers of
    // earlier synchronisations, last through the whole test.
    PythonSession session(PythonSession::Mode::Interactive);
    session.setProgram(QStringLiteral("/usr/bin/python3"));
    ASSERT_TRUE(session.ensureStarted(10000));
    WorkspaceStore store;
    store.addMatrixVariable(QStringLiteral("A"), matrix(1, 3, {1, 2, 3}));
    store.addScalarVariable(QStringLiteral("w"), 4.0);
    // The variable has the name of a mathematical function; deleting it in Python must still count
    // as deleting the variable.
    store.addScalarVariable(QStringLiteral("sin"), 5.0);
    // One full round: the store as it is now goes out, the code runs, and the answer is applied.
    // The next round therefore starts from what this one left in the store.
    const auto runOnce = [&](const QString& code) {
        auto reply = std::make_shared<PythonReply>();
        PythonRequestHandlers h;
        h.done = [reply](const PythonReply& r) { *reply = r; };
        PythonRequest request;
        request.code = code;
        request.workspace = WorkspaceSync::injection(&store).text;
        request.query = true;
        const quint64 id = session.submit(request, h);
        EXPECT_TRUE(session.waitFor(id, 30000));
        EXPECT_EQ(reply->exitCode, 0) << reply->message.toStdString();
        return WorkspaceSync::applyRecords(&store, PythonChannel::toVariant(reply->result, reply->block));
    };
    // fill changes the array without assigning the name again, so watching assignments alone would
    // miss it.
    runOnce(QStringLiteral("A.fill(7)"));
    EXPECT_EQ(store.getVariable(QStringLiteral("A")).data.value<NVRMatrixDouble>(), matrix(1, 3, {7, 7, 7}));
    runOnce(QStringLiteral("del w"));
    EXPECT_FALSE(store.hasVariable(QStringLiteral("w")));
    runOnce(QStringLiteral("del sin"));
    EXPECT_FALSE(store.hasVariable(QStringLiteral("sin")));
    // Named once, not after every run.
    EXPECT_EQ(runOnce(QStringLiteral("class F(float): pass\nq = F(1.0)")).problems.size(), 1);
    // q still exists in Python with the same value, so this run must not report it a second time.
    EXPECT_TRUE(runOnce(QStringLiteral("r = 2.0")).problems.isEmpty());
    // A new value of the name is named again.
    EXPECT_EQ(runOnce(QStringLiteral("q = F(2.0)")).problems.size(), 1);
    // Cleared here, it leaves Python (the window sends this on a removal).
    store.removeVariable(QStringLiteral("r"));
    // A request with an exchange and data carries no code to run. It has to finish before the next
    // run, or r would still be among Python's names and the query would bring it back into the
    // store.
    PythonRequest forget;
    forget.exchange = QStringLiteral("workspace");
    forget.data = QStringLiteral("{\"forget\": [\"r\"]}");
    ASSERT_TRUE(session.waitFor(session.submit(forget, PythonRequestHandlers()), 30000));
    // Asks the interpreter itself whether r is gone, since a look at the store would not tell what
    // Python still holds.
    runOnce(QStringLiteral("seen = 'r' in globals()"));
    EXPECT_EQ(store.getVariable(QStringLiteral("seen")).data.toBool(), false);
    EXPECT_FALSE(store.hasVariable(QStringLiteral("r")));
}
