// Every built-in of the name table that gives two outputs, called as
// `[a, b] = name(args)`, answers the same given as a text and as the
// statement of a reading already made (a script's), and evaluates each
// argument once, left to right. Generated over the table: a name is tried with
// a few argument lists in turn until one gives two outputs; each argument
// prints a marker when it is evaluated and adds nothing to its value.
#include "builtins/strings/BuiltinConsole.h"
#include "core/BuiltinTable.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"
#include "core/SyntaxReader.h"
#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <memory>
#include <string>

namespace {

// Names whose answer is not a function of the arguments (random numbers,
// clocks) or that wait, ask or clear.
bool skipped(const QString& name)
{
    static const QSet<QString> names = {
        QStringLiteral("rand"),     QStringLiteral("randn"),  QStringLiteral("randi"),    QStringLiteral("randperm"),
        QStringLiteral("sprand"),   QStringLiteral("sprandn"), QStringLiteral("tic"),     QStringLiteral("toc"),
        QStringLiteral("now"),      QStringLiteral("clock"),  QStringLiteral("date"),     QStringLiteral("cputime"),
        QStringLiteral("timeit"),   QStringLiteral("pause"),  QStringLiteral("input"),    QStringLiteral("clear"),
        QStringLiteral("datetime"), QStringLiteral("who"),    QStringLiteral("whos"),     QStringLiteral("gallery"),
        QStringLiteral("keyboard"), QStringLiteral("ginput"), QStringLiteral("waitforbuttonpress"),
    };
    return names.contains(name) || !name.front().isLetter();
}

// The argument lists tried, each argument a number or a matrix of numbers.
const QList<QStringList>& argumentLists()
{
    static const QList<QStringList> lists = {
        {QStringLiteral("[4 1 3; 2 5 7; 9 6 8]")},
        {QStringLiteral("[3 9 2 9]")},
        {QStringLiteral("[4 1 3; 2 5 7; 9 6 8]"), QStringLiteral("2")},
        {QStringLiteral("[1 2 3 5]"), QStringLiteral("[2 3 4]")},
        {QStringLiteral("[1 2 3 4]"), QStringLiteral("[2 4 5 8]"), QStringLiteral("1")},
        {QStringLiteral("[3 3]"), QStringLiteral("5")},
        {QStringLiteral("0.5")},
    };
    return lists;
}

struct Called {
    EvaluationResult result;
    WorkspaceStore store;
    QString printed;
};

// [a, b] = name(arguments), each argument printing its marker <aK>.
void callTwo(const QString& name, const QStringList& arguments, bool asStatement, Called* out)
{
    QStringList marked;
    for (int k = 0; k < arguments.size(); ++k)
        marked << QStringLiteral("%1 + 0*fprintf('<a%2>')").arg(arguments.at(k)).arg(k + 1);
    NVRExpressionEvaluator ev(&out->store);
    BuiltinConsole::attachPrinter(&ev, [out](const QString& text) { out->printed += text; });
    const QString text = QStringLiteral("[a, b] = %1(%2)").arg(name, marked.join(QStringLiteral(", ")));
    if (asStatement) {
        auto reading = std::make_shared<SyntaxReading>(SyntaxReader::readScript(text));
        const std::shared_ptr<const SyntaxTree> tree(reading, &reading->tree);
        out->result = ev.evaluateNode(tree, tree->node(tree->root()).first, text);
    } else {
        out->result = ev.evaluate(text);
    }
    BuiltinConsole::detachPrinter(&ev);
}

// A value as text: a matrix element by element (NaN alike), else its type
// and its text.
QString shown(const WorkspaceVariable& v)
{
    QString out = QStringLiteral("%1 %2x%3 ").arg(int(v.type)).arg(v.rows).arg(v.cols);
    if (v.data.metaType().id() == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble m = v.data.value<NVRMatrixDouble>();
        for (int i = 0; i < m.rows(); ++i)
            for (int j = 0; j < m.cols(); ++j)
                out += QString::number(m(i, j), 'g', 17) + u' ';
        return out;
    }
    return out + QString::fromLatin1(v.data.typeName()) + u':' + v.data.toString();
}

bool twoOutputs(const Called& c)
{
    return c.result.status == Success && c.store.hasVariable(QStringLiteral("a"))
           && c.store.hasVariable(QStringLiteral("b"));
}

QString markers(const QString& printed)
{
    static const QRegularExpression marker(QStringLiteral("<a(\\d)>"));
    QString out;
    auto it = marker.globalMatch(printed);
    while (it.hasNext())
        out += it.next().captured(1);
    return out;
}

std::vector<QString> names()
{
    std::vector<QString> out;
    for (const QString& name : BuiltinTable::names())
        if (!skipped(name))
            out.push_back(name);
    return out;
}

// The first argument list giving two outputs; -1 for none.
int listGivingTwo(const QString& name)
{
    const BuiltinTable::Entry* entry = BuiltinTable::instance().find(name);
    if (!entry || !entry->isSet())
        return -1;
    for (int k = 0; k < argumentLists().size(); ++k) {
        Called whole;
        callTwo(name, argumentLists().at(k), false, &whole);
        if (twoOutputs(whole))
            return k;
    }
    return -1;
}

class MultipleOutputs : public ::testing::TestWithParam<QString> {};

TEST_P(MultipleOutputs, RoutesAgreeAndTakeEachArgumentOnce)
{
    const QString& name = GetParam();
    const int list = listGivingTwo(name);
    if (list < 0)
        return;
    const QStringList& arguments = argumentLists().at(list);
    Called whole;
    Called byStatement;
    callTwo(name, arguments, false, &whole);
    callTwo(name, arguments, true, &byStatement);
    const std::string call = (name + QLatin1Char('(') + arguments.join(QStringLiteral(", ")) + u')').toStdString();
    EXPECT_EQ(byStatement.result.status, whole.result.status) << call;
    EXPECT_EQ(byStatement.result.errorMessage, whole.result.errorMessage) << call;
    EXPECT_EQ(byStatement.store.getVariableNames(), whole.store.getVariableNames()) << call;
    for (const QString& v : {QStringLiteral("a"), QStringLiteral("b")})
        EXPECT_EQ(shown(byStatement.store.getVariable(v)), shown(whole.store.getVariable(v))) << call << ": " << v.toStdString();
    QString inOrder;
    for (int k = 1; k <= arguments.size(); ++k)
        inOrder += QString::number(k);
    EXPECT_EQ(markers(byStatement.printed), inOrder) << call << " printed «" << byStatement.printed.toStdString() << "»";
}

INSTANTIATE_TEST_SUITE_P(NameTable, MultipleOutputs, ::testing::ValuesIn(names()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// The table above reaches the names that give several outputs at all.
TEST(MultipleOutputsTable, TheKnownOnesGiveTwo)
{
    for (const char* name : {"max", "min", "sort", "size", "find", "unique", "ismember", "lu", "qr", "eig", "svd",
                             "ind2sub", "meshgrid", "histcounts", "sortrows", "deconv"})
        EXPECT_GE(listGivingTwo(QString::fromLatin1(name)), 0) << name;
    int giving = 0;
    for (const QString& name : names())
        giving += listGivingTwo(name) >= 0;
    EXPECT_GE(giving, 45);
}

TEST(MultipleOutputsTable, MaxOfARowGivesItsPlace)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    const EvaluationResult r = ev.evaluate(QStringLiteral("[m, i] = max([3 9 2])"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    EXPECT_EQ(store.getVariable(QStringLiteral("m")).data.toDouble(), 9.0);
    EXPECT_EQ(store.getVariable(QStringLiteral("i")).data.toDouble(), 2.0);
}

}  // namespace
