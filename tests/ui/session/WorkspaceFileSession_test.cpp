// save, clear and load of a workspace file typed into the command window:
// a struct (nested), int32 and logical values, a text and handles come back
// equal value by value and class by class, on every route (alone, in a
// list, in a block, in a script). load with an output answers a struct of
// the file's variables, also inside an expression; a refused file changes
// nothing and says why.
#include "SessionRoutes.h"

#include "core/CompactText.h"
#include "core/FunctionHandle.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// The order matters at one point: a is set before f, whose body uses it. f(3) is therefore 2*3 + 1
// = 7, an answer the tests below rely on.
const char* const kMade[] = {
    "st.a = 1.5;",  "st.n.k = int32(7);", "st.n.flag = true;", "st.n.t = 'hi';", "st.h = @(x) x + 1;",
    "x32 = int32(7) / int32(2);", "v32 = int32([1 -2 3]);", "b = true;", "mask = [1 0 2] > 0;",
    "t = 'some text';", "a = 2;", "f = @(x) a*x + 1;", "N = reshape(1:8, 2, 2, 2);",
};

// What the window prints for these, before the save and after the load.
const char* const kAsked[] = {"class(st)",  "class(st.n.k)", "class(st.n.flag)", "class(st.n.t)", "class(st.h)",
                              "class(x32)", "x32",           "class(v32)",       "v32",           "class(b)",
                              "class(mask)", "mask",         "class(t)",         "t",             "class(f)",
                              "f(3)",       "st.h(2)",       "st.n.k + 1",       "size(N)",       "N(2, 2, 2)"};

// A value as text telling classes, marks, shapes and elements apart.
QString described(const QVariant& v)
{
    // The kinds are tried in a fixed order and the first match wins, so a value that both the
    // handle and the text test accept is described as a handle.
    const int id = v.metaType().id();
    if (id == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble m = v.value<NVRMatrixDouble>();
        QStringList parts;
        // The shape goes in front of the elements, so equal elements in another shape give another
        // text: 1 2 as a row is "1 2 1 2", as a column "2 1 1 2".
        for (int d : m.shape())
            parts << QString::number(d);
        // Seventeen significant digits tell any two different doubles apart, so a value rounded on
        // its way through the file shows up.
        for (double x : m.toStdVector())
            parts << QString::number(x, 'g', 17);
        // A plain double matrix gets no mark. An int32 row 1 -2 3 reads "int32 1 3 1 -2 3", so
        // losing its class changes the text although the numbers stay.
        return (m.isInt32() ? QStringLiteral("int32 ") : m.isLogical() ? QStringLiteral("logical ") : QString())
               + parts.join(QLatin1Char(' '));
    }
    if (id == QMetaType::QVariantMap) {
        QStringList fields;
        const QVariantMap map = v.toMap();
        // QVariantMap iterates in key order, so the order in which fields were set does not
        // matter. Nested structs recurse and keep their own braces.
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            fields << it.key() + QLatin1Char('=') + described(it.value());
        return QLatin1Char('{') + fields.join(QLatin1Char(';')) + QLatin1Char('}');
    }
    // Both the shown text and the code it runs are included, so two handles that only look alike
    // still differ.
    if (!functionHandleText(v).isEmpty())
        return QStringLiteral("@ ") + functionHandleText(v) + QStringLiteral(" runs ") + functionHandleCode(v);
    if (CompactText::isText(v))
        return QStringLiteral("char ") + v.toString();
    // The type name in front separates values that print alike in different types; a bool gives
    // "bool true".
    return QString::fromUtf8(v.metaType().name()) + QLatin1Char(' ') + v.toString();
}

// Maps each variable name to its description, so two workspaces can be compared with one ==,
// missing and extra names included.
QMap<QString, QString> valuesOf(WorkspaceStore* store)
{
    QMap<QString, QString> out;
    for (const QString& name : store->getVariableNames()) {
        const WorkspaceVariable v = store->getVariable(name);
        // The data member is preferred; the value member is converted only when data holds
        // nothing.
        out.insert(name, described(v.data.isValid() ? v.data : v.value.toQVariant()));
    }
    return out;
}

// Types every question into the session and keeps one string per question, its output lines joined
// with a bar, so the lists of two sessions compare position by position.
QStringList answers(uitest::Session& s)
{
    QStringList out;
    for (const char* asked : kAsked) {
        const QString line = QString::fromUtf8(asked);
        s.type(line);
        out << sessiontest::outputAfter(s, line).join(QLatin1Char('|'));
    }
    return out;
}

void make(uitest::Session& s)
{
    for (const char* line : kMade)
        s.type(QString::fromUtf8(line));
}

// GoogleTest builds a new fixture for each test, so each has its own directory, which
// QTemporaryDir deletes at the end.
class WorkspaceFileSession : public ::testing::Test
{
protected:
    QString path() const { return dir.filePath(QStringLiteral("w.nqw")); }
    QTemporaryDir dir;
};

// The reference session never saves or loads; what it holds and answers is the yardstick for the
// fresh session of each route.
TEST_F(WorkspaceFileSession, SaveClearLoadOnEveryRoute)
{
    uitest::Session reference;
    make(reference);
    // The values are read before the questions are typed, as in the loop below, so whatever the
    // questions leave behind stays out of the comparison.
    const QMap<QString, QString> values = valuesOf(reference.workspace->store());
    const QStringList expected = answers(reference);
    // Guards against an empty proof: if class(st) failed in every session, the equal error texts
    // would still compare as equal.
    ASSERT_TRUE(expected.first().contains(QStringLiteral("struct"))) << expected.first().toStdString();

    const QString save = QStringLiteral("save('%1')").arg(path());
    const QString load = QStringLiteral("load('%1')").arg(path());
    // The script route has no lines to type; its empty list is what selects executeScriptLines()
    // below.
    const std::pair<const char*, QStringList> routes[] = {
        {"alone", {save, QStringLiteral("clear"), load}},
        {"list", {save + QStringLiteral("; clear; ") + load}},
        {"block", {QStringLiteral("if 1, ") + save + QStringLiteral(", clear, ") + load + QStringLiteral(", end")}},
        {"script", {}},
    };
    for (const auto& [route, lines] : routes) {
        // Without this, a route whose save failed could still load the file written by the route
        // before it.
        QFile::remove(path());
        uitest::Session s;
        make(s);
        if (lines.isEmpty())
            s.console->executeScriptLines(save + QStringLiteral("\nclear\n") + load + QLatin1Char('\n'),
                                          QStringLiteral("roundtrip.m"));
        for (const QString& line : lines)
            s.type(line);
        const QString transcript = s.output();
        EXPECT_TRUE(transcript.contains(QStringLiteral("Saved %1 variables to").arg(values.size())))
            << route << "\n" << transcript.toStdString();
        EXPECT_TRUE(transcript.contains(QStringLiteral("Loaded %1 variables from").arg(values.size())))
            << route << "\n" << transcript.toStdString();
        EXPECT_EQ(valuesOf(s.workspace->store()), values) << route;
        // With a gone from the workspace, f(3) can match the reference only if the loaded handle
        // carries its own a.
        s.type(QStringLiteral("clear a"));
        EXPECT_EQ(answers(s), expected) << route;
    }
}

// With an output, load answers the file's variables as a struct; inside an
// expression too. Nothing of the file is added to the workspace.
TEST_F(WorkspaceFileSession, LoadWithAnOutputAnswersAStruct)
{
    uitest::Session s;
    make(s);
    // Counted before clear empties the store; the struct must have this many fields at the end.
    const int count = s.workspace->store()->count();
    s.type(QStringLiteral("save('%1')").arg(path()));
    s.type(QStringLiteral("clear"));
    const QString assigned = QStringLiteral("y = load('%1');").arg(path());
    s.type(assigned);
    WorkspaceStore* store = s.workspace->store();
    EXPECT_EQ(store->getVariableNames(), QStringList{QStringLiteral("y")});
    // Question k is matched with want[k]. y.f(3) is 7 although the workspace has no variable a.
    const QStringList asked = {QStringLiteral("class(y.x32)"), QStringLiteral("class(y.st.n.flag)"),
                               QStringLiteral("y.f(3)"), QStringLiteral("y.st.n.t")};
    const QStringList want = {QStringLiteral("ans = \"int32\""), QStringLiteral("ans = \"logical\""),
                              QStringLiteral("ans = 7"), QStringLiteral("ans = \"hi\"")};
    for (int k = 0; k < asked.size(); ++k) {
        s.type(asked[k]);
        EXPECT_TRUE(sessiontest::outputAfter(s, asked[k]).join(QLatin1Char(' ')).contains(want[k]))
            << asked[k].toStdString() << ": " << sessiontest::outputAfter(s, asked[k]).join(QLatin1Char('|')).toStdString();
    }
    // isfield answers 1 when the struct has the field, so n is 1 + 1 = 2.
    const QString inside = QStringLiteral("n = isfield(load('%1'), 'x32') + 1").arg(path());
    s.type(inside);
    EXPECT_TRUE(sessiontest::outputAfter(s, inside).contains(QStringLiteral("n = 2")))
        << sessiontest::outputAfter(s, inside).join(QLatin1Char('|')).toStdString();
    sessiontest::checkVar(store, {"n", {2}}, 0, "inside");
    EXPECT_FALSE(store->hasVariable(QStringLiteral("x32")));
    EXPECT_EQ(QVariant(store->getVariable(QStringLiteral("y")).data).toMap().size(), count);
}

// A data file read with an output is its matrix; a special file is named.
TEST_F(WorkspaceFileSession, LoadAndCsvreadWithAnOutput)
{
    const QString csv = dir.filePath(QStringLiteral("d.csv"));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1,2\n3,4\n");
    // Closing flushes the buffered text to disk before the session reads it.
    f.close();
    uitest::Session s;
    s.type(QStringLiteral("m = load('%1')").arg(csv));
    // The expected elements run down the columns: the rows 1,2 and 3,4 are listed as 1, 3, 2, 4.
    sessiontest::checkVar(s.workspace->store(), {"m", {1, 3, 2, 4}, 2, 2}, 0, "load csv");
    s.type(QStringLiteral("c = csvread('%1') * 2").arg(csv));
    sessiontest::checkVar(s.workspace->store(), {"c", {2, 6, 4, 8}, 2, 2}, 0, "csvread");
    const QString fifo = dir.filePath(QStringLiteral("pipe.csv"));
    // Opening a pipe for reading normally blocks until a writer appears, and /dev/zero never ends,
    // so reading either like an ordinary file would hang the test.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    for (const QString& special : {QStringLiteral("/dev/zero"), dir.path(), fifo}) {
        for (const char* reader : {"csvread", "load"}) {
            const QString typed = QStringLiteral("q = %1('%2')").arg(QLatin1String(reader), special);
            s.type(typed);
            const QString said = sessiontest::outputAfter(s, typed).join(QLatin1Char(' '));
            EXPECT_FALSE(said.contains(QStringLiteral("failed"))) << said.toStdString();
            EXPECT_TRUE(said.contains(special)) << said.toStdString();
            // A refused read must not leave the assigned variable behind.
            EXPECT_FALSE(s.workspace->store()->hasVariable(QStringLiteral("q")));
        }
    }
    const QString xls = QStringLiteral("x = xlsread('%1')").arg(csv);
    s.type(xls);
    const QString said = sessiontest::outputAfter(s, xls).join(QLatin1Char(' '));
    EXPECT_FALSE(said.contains(QStringLiteral("Undefined"))) << said.toStdString();
    // The answer has to mention xlsread itself and not call it undefined.
    EXPECT_TRUE(said.contains(QStringLiteral("xlsread"))) << said.toStdString();
}

// A file of a later version is refused by name; the workspace stays.
TEST_F(WorkspaceFileSession, ALaterVersionChangesNothing)
{
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file holds a variable x, so if it were loaded despite its version, the name list checked
    // below would show it.
    f.write(R"({"variables":{"x":{"data":1,"type":"float"}},"version":"2.0"})");
    f.close();
    uitest::Session s;
    s.type(QStringLiteral("keep = 5;"));
    const QString typed = QStringLiteral("load('%1')").arg(path());
    s.type(typed);
    const QString said = sessiontest::outputAfter(s, typed).join(QLatin1Char(' '));
    EXPECT_TRUE(said.contains(QStringLiteral("version 2.0"))) << said.toStdString();
    EXPECT_EQ(s.workspace->store()->getVariableNames(), QStringList{QStringLiteral("keep")});
    const QString assigned = QStringLiteral("y = load('%1')").arg(path());
    s.type(assigned);
    EXPECT_TRUE(sessiontest::outputAfter(s, assigned).join(QLatin1Char(' ')).contains(QStringLiteral("version 2.0")));
    // The form with an output must not create y either.
    EXPECT_EQ(s.workspace->store()->getVariableNames(), QStringList{QStringLiteral("keep")});
}

} // namespace
