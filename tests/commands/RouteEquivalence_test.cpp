// One meaning per line: every name of the built-in table, called with the
// argument lists the other test tables type, gives the same value typed
// bare, assigned, inside an expression, inside a block and with blanks after
// its commas and around its parentheses, and writes no variable but its
// output; every command sharing a name with a built-in gives by command
// syntax what the call gives; a computing command called as a function
// writes no variable but "ans". The names come from
// BuiltinTable and the CommandRegistry; the argument lists are harvested from
// the string literals of the test sources, so a new built-in or a new row
// joins by itself.
#include "commands/CommandRegistry.h"
#include "tests/support/ErrorKeepingDisplay.h"
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"
#include "commands/linalg/LinearAlgebraCommand.h"
#include "commands/matrices/MatrixOperationCommand.h"
#include "commands/matrices/PolynomialCommand.h"
#include "commands/numerics/NumericsCommand.h"
#include "core/GlobalDisplayFormat.h"
#include "commands/session/ConsoleDisplay.h"
#include "commands/session/ConsoleSession.h"
#include "core/BuiltinTable.h"
#include "tests/support/SourceScan.h"
#include "core/SyntaxNames.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include "tests/support/ParamNames.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Names whose value changes from one call to the next, that wait, ask or
// print instead of computing, or that act on the session itself.
const QSet<QString>& unrepeatable()
{
    static const QSet<QString> names = [] {
        QSet<QString> s;
        for (const char* n : {"rand", "randn", "randi", "randperm", "sprand", "sprandn", "tic", "toc", "now",
                              "clock", "date", "datestr", "datetime", "cputime", "timeit", "pause", "input",
                              "clear", "who", "whos", "exist", "disp", "fprintf", "hist", "gallery", "\\"})
            s.insert(QString::fromLatin1(n));
        return s;
    }();
    return names;
}

// The value of a variable in a form two routes can be compared by.
struct Seen {
    bool exists = false;
    QString text; // the numbers written out in full, or the value's text
};

QString numberText(double x)
{
    if (std::isnan(x))
        return QStringLiteral("NaN");
    return QString::number(x, 'g', 17);
}

// Up to a few thousand numbers written out in full; a larger value (a
// harvested zeros(1e8, 1), say) by its first numbers and a hash of all its
// bits, NaNs made one.
QString matrixText(const NVRMatrixDouble& m)
{
    constexpr long long kWrittenOut = 4096;
    const long long n = m.numel();
    const double* at = m.eigen().data();
    QStringList parts;
    for (long long k = 0; k < std::min(n, kWrittenOut); ++k)
        parts << numberText(at[k]);
    if (n > kWrittenOut) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        std::vector<double> block;
        for (long long from = 0; from < n; from += 1 << 20) {
            block.assign(at + from, at + std::min(n, from + (1 << 20)));
            for (double& x : block)
                x = std::isnan(x) ? std::numeric_limits<double>::quiet_NaN() : x;
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(block.data()), qsizetype(block.size() * sizeof(double))));
        }
        parts << QStringLiteral("... sha256 %1").arg(QString::fromLatin1(hash.result().toHex()));
    }
    return QStringLiteral("%1x%2 [%3]").arg(m.rows()).arg(m.cols()).arg(parts.join(u' '));
}

Seen seen(WorkspaceStore& store, const QString& name)
{
    Seen s;
    if (!store.hasVariable(name))
        return s;
    s.exists = true;
    const WorkspaceVariable v = store.getVariable(name);
    const QVariant data = v.data.isValid() ? v.data : v.value.toQVariant();
    NVRMatrixDouble m;
    if (data.userType() != QMetaType::QString && VariantValues::toMatrix(data, &m)) {
        s.text = matrixText(m);
        return s;
    }
    if (data.userType() == QMetaType::Double || data.userType() == QMetaType::Bool)
        s.text = QStringLiteral("1x1 [%1]").arg(numberText(data.toDouble()));
    else
        s.text = data.toString();
    return s;
}

bool isNumeric(const Seen& s)
{
    return s.exists && s.text.contains(QLatin1String(" ["));
}

// Runs lines in a fresh session and reads one variable afterwards.
Seen after(const QStringList& lines, const QString& name, QStringList* errors = nullptr)
{
    nvrtest::ErrorKeepingDisplay display;
    WorkspaceStore store;
    ConsoleSession session(&display);
    session.setWorkspace(&store);
    for (const QString& line : lines)
        session.runTypedLine(line);
    if (errors)
        *errors = display.errors;
    return seen(store, name);
}

// The names a fresh session holds after the lines.
QStringList namesAfter(const QStringList& lines)
{
    nvrtest::ErrorKeepingDisplay display;
    WorkspaceStore store;
    ConsoleSession session(&display);
    session.setWorkspace(&store);
    for (const QString& line : lines)
        session.runTypedLine(line);
    QStringList names = store.getVariableNames();
    names.sort();
    return names;
}

struct Call {
    QString name;
    QStringList args;
    QString typed() const { return name + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')'); }
    QString spaced() const
    {
        return name + QStringLiteral(" ( ") + args.join(QStringLiteral(", ")) + QStringLiteral(" )");
    }
};

void PrintTo(const Call& c, std::ostream* os) { *os << c.typed().toStdString(); }

// --- harvesting the argument lists ------------------------------------------------

QStringList stringLiterals(const QString& source)
{
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QStringList out;
    auto it = literal.globalMatch(source);
    while (it.hasNext()) {
        QString t = it.next().captured(1);
        t.replace(QLatin1String("\\\""), QLatin1String("\""));
        t.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        if (!t.contains(QLatin1String("\\")))
            out << t;
    }
    return out;
}

// Identifiers an argument may hold: functions that give the same value every
// time and the constants; no variables, so no setup is needed.
bool argumentsStandAlone(const QString& args, const QSet<QString>& functions)
{
    static const QSet<QString> constants{QStringLiteral("pi"),  QStringLiteral("Inf"), QStringLiteral("inf"),
                                         QStringLiteral("NaN"), QStringLiteral("nan"), QStringLiteral("eps"),
                                         QStringLiteral("true"), QStringLiteral("false")};
    QString bare;
    for (int i = 0; i < args.size(); ++i) {
        if ((args.at(i) == u'\'' && (i == 0 || (!SyntaxNames::isNameChar(args.at(i - 1))
                                     && args.at(i - 1) != u')' && args.at(i - 1) != u']')))
            || args.at(i) == u'"') {
            const int end = SourceScan::stringEnd(args, i);
            if (end < 0)
                return false;
            i = end;
            bare += u' ';
            continue;
        }
        bare += args.at(i);
    }
    if (bare.contains(u'@') || bare.contains(u'=') || (bare.contains(u';') && !bare.contains(u'[')))
        return false;
    static const QRegularExpression word(QStringLiteral("(?<![0-9.])\\b[A-Za-z_][A-Za-z0-9_]*"));
    auto it = word.globalMatch(bare);
    while (it.hasNext()) {
        const QString w = it.next().captured(0);
        if (!constants.contains(w) && (!functions.contains(w) || unrepeatable().contains(w)))
            return false;
    }
    return true;
}

// Up to three harvested calls of each of `order`'s names, two fixed ones
// for a name no test types.
QList<Call> harvest(const QStringList& order)
{
    QSet<QString> names;
    for (const QString& n : BuiltinTable::names())
        names.insert(n);
    for (const QString& n : BuiltinTable::fallbackNames())
        names.insert(n);
    for (const QString& n : order)
        names.insert(n);
    QDir tests(nvrtest::dataDir());
    tests.cdUp();
    QMap<QString, QList<Call>> found;
    QSet<QString> typed;
    // In name order, so every machine harvests the same calls (the
    // directory's own order differs between file systems).
    QStringList paths;
    QDirIterator files(tests.path(), {QStringLiteral("*_test.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        paths << files.next();
    paths.sort();
    static const QRegularExpression callStart(QStringLiteral("(?<![A-Za-z0-9_.@])([a-z][A-Za-z0-9_]*)\\("));
    for (const QString& path : paths) {
        QFile f(path);
        if (f.fileName().endsWith(QLatin1String("RouteEquivalence_test.cpp")) || !f.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(f.readAll());
        // Files whose lines run for minutes on purpose, until Ctrl+C, say so.
        if (source.contains(QLatin1String("harvest: runs until stopped")))
            continue;
        for (const QString& text : stringLiterals(source)) {
            auto it = callStart.globalMatch(text);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                const QString name = m.captured(1);
                if (!names.contains(name) || unrepeatable().contains(name) || found.value(name).size() >= 3)
                    continue;
                const int open = m.capturedEnd(0) - 1;
                const int close = SourceScan::matchingClose(text, open);
                if (close < 0)
                    continue;
                const QString inner = text.mid(open + 1, close - open - 1).trimmed();
                if (inner.isEmpty() || !argumentsStandAlone(inner, names))
                    continue;
                Call c{name, SourceScan::splitTopLevel(inner, u',', true)};
                if (typed.contains(c.typed()))
                    continue;
                typed.insert(c.typed());
                found[name] << c;
            }
        }
    }
    QList<Call> out;
    for (const QString& name : order) {
        if (unrepeatable().contains(name) || !SyntaxNames::isName(name))
            continue;
        const QList<Call> calls = found.value(name);
        if (calls.isEmpty()) {
            out << Call{name, {QStringLiteral("[1 2; 3 4]")}} << Call{name, {QStringLiteral("3")}};
            found[name] = {out.last()};
            continue;
        }
        out << calls;
    }
    return out;
}

const QList<Call>& allCalls()
{
    static const QList<Call> calls = [] {
        CommandRegistry::instance().initialize();
        return harvest(BuiltinTable::names() + BuiltinTable::fallbackNames());
    }();
    return calls;
}

std::string caseName(const ::testing::TestParamInfo<Call>& info)
{
    const std::string text = info.param.typed().toStdString();
    return nvrtest::caseName(info.index, text.c_str());
}

class BuiltinRoutes : public ::testing::TestWithParam<Call>
{
protected:
    void SetUp() override { GlobalDisplayFormat::reset(); }
};

TEST_P(BuiltinRoutes, EveryShapeGivesTheSameValue)
{
    const Call& c = GetParam();
    const QString ans = QStringLiteral("ans");
    const QString out = QStringLiteral("nvr_out");
    QStringList errors;
    const Seen bare = after({c.typed()}, ans, &errors);
    struct Shape {
        const char* what;
        Seen value;
    };
    std::vector<Shape> shapes = {
        {"assigned", after({out + QStringLiteral(" = ") + c.typed()}, out)},
        {"inside a block", after({QStringLiteral("if 1, ") + c.typed() + QStringLiteral(", end")}, ans)},
        {"with blanks", after({c.spaced()}, ans)},
        {"in a list", after({QStringLiteral("nvr_x = 1; ") + c.typed()}, ans)},
    };
    if (isNumeric(bare))
        shapes.push_back({"inside 0 + (...)", after({out + QStringLiteral(" = 0 + (") + c.typed() + u')'}, out)});
    for (const Shape& s : shapes) {
        EXPECT_EQ(s.value.exists, bare.exists)
            << c.typed().toStdString() << " " << s.what << ": bare gives "
            << (bare.exists ? bare.text.toStdString() : "an error: " + errors.join(u' ').toStdString());
        if (s.value.exists && bare.exists) {
            EXPECT_EQ(s.value.text.toStdString(), bare.text.toStdString()) << c.typed().toStdString() << " " << s.what;
        }
    }
}

// A call writes no variable but its outputs: "ans" bare, the assigned
// name assigned.
TEST_P(BuiltinRoutes, WritesNoVariableButItsOutput)
{
    const Call& c = GetParam();
    // Names whose work is to write the variables a text or file names.
    static const QSet<QString> writers{QStringLiteral("eval"), QStringLiteral("evalin"), QStringLiteral("assignin"),
                                       QStringLiteral("load"), QStringLiteral("run")};
    if (writers.contains(c.name))
        return;
    for (const QStringList& names : {namesAfter({c.typed()}), namesAfter({c.spaced()})})
        EXPECT_TRUE(names.isEmpty() || names == QStringList{QStringLiteral("ans")})
            << c.typed().toStdString() << " leaves " << names.join(u' ').toStdString();
    const QStringList assigned = namesAfter({QStringLiteral("nvr_out = ") + c.typed()});
    EXPECT_TRUE(assigned.isEmpty() || assigned == QStringList{QStringLiteral("nvr_out")})
        << c.typed().toStdString() << " assigned leaves " << assigned.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, BuiltinRoutes, ::testing::ValuesIn(std::vector<Call>(allCalls().begin(), allCalls().end())), caseName);

// Command syntax of a command named after a built-in: the words are the
// arguments of the call when each is one number or one bracketed list.
QList<Call> commandCalls()
{
    static const QRegularExpression plain(QStringLiteral("^(-?[0-9.]+|\\[[-0-9., ;]*\\])$"));
    QList<Call> out;
    for (const Call& c : allCalls()) {
        if (!CommandRegistry::instance().hasCommand(c.name))
            continue;
        bool words = true;
        for (const QString& a : c.args)
            words = words && plain.match(a.trimmed()).hasMatch();
        if (words)
            out << c;
    }
    return out;
}

class CommandSyntax : public ::testing::TestWithParam<Call>
{
protected:
    void SetUp() override { GlobalDisplayFormat::reset(); }
};

TEST_P(CommandSyntax, WordsGiveWhatTheCallGives)
{
    const Call& c = GetParam();
    QStringList words;
    for (const QString& a : c.args)
        words << a.trimmed();
    const QString command = c.name + u' ' + words.join(u' ');
    const Seen call = after({c.typed()}, QStringLiteral("ans"));
    const Seen typed = after({command}, QStringLiteral("ans"));
    if (!call.exists)
        return; // the call fails; the command may still answer its own words
    // Several plain numbers are the command's own reading; where it refuses
    // them they are the call, so the line answers. A command that takes the
    // words and then fails on them has a reading of its own to compare.
    const std::unique_ptr<ICommand> named = CommandRegistry::instance().createCommand(c.name);
    const bool plainNumbers = words.size() > 1 && !words.join(u' ').contains(u'[');
    if (!typed.exists && plainNumbers && named && named->validateArgs(words))
        return;
    EXPECT_TRUE(typed.exists) << command.toStdString() << " gives nothing; the call gives " << call.text.toStdString();
    if (typed.exists) {
        EXPECT_EQ(typed.text.toStdString(), call.text.toStdString()) << command.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CommandSyntax, ::testing::ValuesIn([] {
                             const QList<Call> calls = commandCalls();
                             return std::vector<Call>(calls.begin(), calls.end());
                         }()),
                         caseName);

// The computing commands (linear algebra, numerics, matrix operations and
// polynomials) no built-in shares a name with, called as functions with
// the argument lists the tests type.
bool computes(const QString& name)
{
    const std::unique_ptr<ICommand> c = CommandRegistry::instance().createCommand(name);
    return dynamic_cast<AdvancedLinearAlgebraCommand*>(c.get()) || dynamic_cast<LinearAlgebraCommand*>(c.get())
           || dynamic_cast<NumericsCommand*>(c.get()) || dynamic_cast<MatrixOperationCommand*>(c.get())
           || dynamic_cast<PolynomialCommand*>(c.get());
}

const QList<Call>& commandOnlyCalls()
{
    static const QList<Call> calls = [] {
        CommandRegistry::instance().initialize();
        QStringList order;
        for (const QString& name : CommandRegistry::instance().getCommandNames())
            if (!BuiltinTable::instance().find(name) && SyntaxNames::isName(name) && computes(name))
                order << name;
        QList<Call> out;
        // Only calls some test types: the two fixed ones of a name no test
        // types may mean nothing to it.
        for (const Call& c : harvest(order))
            if (!(c.args == QStringList{QStringLiteral("[1 2; 3 4]")} || c.args == QStringList{QStringLiteral("3")}))
                out << c;
        return out;
    }();
    return calls;
}

class CommandCalls : public ::testing::TestWithParam<Call>
{
protected:
    void SetUp() override { GlobalDisplayFormat::reset(); }
};

TEST_P(CommandCalls, WriteNoVariableButAns)
{
    const Call& c = GetParam();
    const QStringList names = namesAfter({c.typed()});
    EXPECT_TRUE(names.isEmpty() || names == QStringList{QStringLiteral("ans")})
        << c.typed().toStdString() << " leaves " << names.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, CommandCalls, ::testing::ValuesIn([] {
                             const QList<Call> calls = commandOnlyCalls();
                             return std::vector<Call>(calls.begin(), calls.end());
                         }()),
                         caseName);

TEST(RouteEquivalenceTable, CoversEveryNameOfTheBuiltinTable)
{
    QSet<QString> covered;
    for (const Call& c : allCalls())
        covered.insert(c.name);
    for (const QString& name : BuiltinTable::names() + BuiltinTable::fallbackNames())
        if (!unrepeatable().contains(name) && SyntaxNames::isName(name)) {
            EXPECT_TRUE(covered.contains(name)) << name.toStdString();
        }
}

} // namespace
