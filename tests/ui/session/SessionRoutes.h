#pragma once
// Typed-line cases run in the real command window on each route a user takes:
// the statement typed alone, inside a one-line list, and inside a block.
// A case says what the transcript must show after the statement and which
// workspace values must (or must not) exist afterwards.
#include "../ConsoleTestSupport.h"
#include "tests/support/ParamNames.h"

#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace sessiontest {

enum Route : unsigned {
    Alone = 1u, // typed on its own line after the setup lines
    List = 2u,  // setup lines and statement typed as one comma/semicolon list
    Block = 4u, // setup typed alone, the statement inside `if 1, ..., end`
    AllRoutes = Alone | List | Block,
};

inline const char* routeName(Route r)
{
    switch (r) {
    case Alone: return "alone";
    case List: return "list";
    case Block: return "block";
    default: return "?";
    }
}

// A variable expected after the statement: its values column-major and,
// when rows > 0, its shape.
struct Var {
    const char* name;
    std::vector<double> values;
    int rows = 0;
    int cols = 0;
    // Imaginary parts, column-major: given for a value that must be complex.
    std::vector<double> imag = {};
};

struct Case {
    const char* line;                  // the statement under test, as typed
    std::vector<const char*> setup;    // typed before it, each alone (or joined for List)
    std::vector<const char*> shows;    // output paragraphs that must follow it, in order
    std::vector<Var> vars = {};        // values that must be stored afterwards
    std::vector<const char*> hides = {}; // paragraphs that must not appear after it
    std::vector<const char*> absent = {}; // variables that must not exist afterwards
    unsigned routes = AllRoutes;
    double tol = 1e-12;                // relative tolerance for values
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.line; }

// One-line text for a route.
inline QString listLine(const Case& c)
{
    QString text;
    for (const char* s : c.setup) {
        const QString part = QString::fromUtf8(s).trimmed();
        text += part;
        text += part.endsWith(QLatin1Char(';')) || part.endsWith(QLatin1Char(',')) ? QStringLiteral(" ")
                                                                                      : QStringLiteral(", ");
    }
    return text + QString::fromUtf8(c.line);
}

inline QString blockLine(const Case& c)
{
    const QString stmt = QString::fromUtf8(c.line).trimmed();
    const QString sep = stmt.endsWith(QLatin1Char(';')) ? QStringLiteral(" ") : QStringLiteral(", ");
    return QStringLiteral("if 1, ") + stmt + sep + QStringLiteral("end");
}

inline bool near(double a, double b, double tol)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    if (std::isinf(a) || std::isinf(b))
        return a == b;
    return std::fabs(a - b) <= tol * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// The paragraphs printed after the last echo of `typed`.
inline QStringList outputAfter(const uitest::Session& s, const QString& typed)
{
    const QList<uitest::Session::Line> all = s.lines();
    const QString echo = QStringLiteral(">> ") + typed;
    int start = -1;
    for (int i = 0; i < all.size(); ++i)
        if (all[i].text == echo)
            start = i;
    QStringList out;
    for (int i = start + 1; i < all.size(); ++i)
        out << all[i].text;
    return out;
}

// The paragraphs after the last echo of `typed`, up to the echo of `next`.
// Lines of the transcript that are exactly `text`.
inline int countLines(const uitest::Session& s, const QString& text)
{
    int n = 0;
    for (const uitest::Session::Line& l : s.lines())
        n += l.text == text;
    return n;
}

inline QStringList printedBetween(const uitest::Session& s, const QString& typed, const QString& next)
{
    QStringList all;
    for (const uitest::Session::Line& line : s.lines())
        all << line.text;
    const qsizetype from = all.lastIndexOf(QStringLiteral(">> ") + typed);
    const qsizetype to = all.indexOf(QStringLiteral(">> ") + next, from + 1);
    return from < 0 || to < 0 ? QStringList{QStringLiteral("<echo missing>")} : all.mid(from + 1, to - from - 1);
}


inline void checkVar(WorkspaceStore* ws, const Var& v, double tol, const std::string& where)
{
    const QString name = QString::fromUtf8(v.name);
    ASSERT_TRUE(ws->hasVariable(name)) << where << ": no variable " << v.name;
    const WorkspaceVariable rec = ws->getVariable(name);
    NVRMatrixDouble m;
    bool ok = false;
    if (!v.imag.empty()) {
        NVRComplexMatrix c;
        ASSERT_TRUE(isComplexMatrix(rec.data) || rec.data.userType() == nvrComplexTypeId())
            << where << ": " << v.name << " is not complex";
        ASSERT_TRUE(toComplexMatrix(rec.data, &c));
        const std::vector<double> im = c.imag().toStdVector();
        ASSERT_EQ(im.size(), v.imag.size()) << where << ": element count of " << v.name;
        for (std::size_t k = 0; k < im.size(); ++k)
            EXPECT_TRUE(near(im[k], v.imag[k], tol))
                << where << ": imag " << v.name << "(" << k + 1 << ") = " << im[k] << ", expected " << v.imag[k];
        m = c.real();
        ok = true;
    } else if (VariantValues::toMatrix(rec.data, &m)) {
        ok = true;
    } else if (rec.data.canConvert<double>() && rec.data.userType() != QMetaType::QString) {
        m = NVRMatrixDouble(1, 1, rec.data.toDouble());
        ok = true;
    }
    ASSERT_TRUE(ok) << where << ": " << v.name << " is not numeric";
    if (v.rows > 0) {
        EXPECT_EQ(m.rows(), v.rows) << where << ": rows of " << v.name;
        EXPECT_EQ(m.cols(), v.cols) << where << ": cols of " << v.name;
    }
    ASSERT_EQ(static_cast<std::size_t>(m.rows()) * static_cast<std::size_t>(m.cols()), v.values.size())
        << where << ": element count of " << v.name;
    const std::vector<double> got = m.toStdVector();
    for (std::size_t k = 0; k < v.values.size(); ++k)
        EXPECT_TRUE(near(got[k], v.values[k], tol))
            << where << ": " << v.name << "(" << k + 1 << ") = " << got[k] << ", expected " << v.values[k];
}

// A syntax error's place depends on the text each route types: a row names
// it as "Parse error: ..." on every route.
inline QString positionless(const QString& line)
{
    static const QRegularExpression english(QStringLiteral("^Parse error at line \\d+, column \\d+: "));
    static const QRegularExpression chinese(QStringLiteral("^解析错误（第 \\d+ 行，第 \\d+ 列）: "));
    QString out = line;
    out.replace(english, QStringLiteral("Parse error: "));
    out.replace(chinese, QStringLiteral("解析错误: "));
    return out;
}

// Runs one case on one route in a fresh command window.
inline void runOn(const Case& c, Route route)
{
    uitest::Session s;
    QString typed = QString::fromUtf8(c.line);
    if (route == List) {
        typed = listLine(c);
    } else {
        for (const char* line : c.setup)
            s.type(QString::fromUtf8(line));
        if (route == Block)
            typed = blockLine(c);
    }
    s.type(typed);
    const std::string where = std::string(routeName(route)) + " «" + typed.toStdString() + "»";
    const QStringList out = outputAfter(s, typed);
    int at = 0;
    for (const char* want : c.shows) {
        const QString w = QString::fromUtf8(want);
        while (at < out.size() && out[at] != w && positionless(out[at]) != w)
            ++at;
        EXPECT_LT(at, out.size()) << where << ": missing «" << want << "» in\n"
                                  << out.join(QLatin1Char('\n')).toStdString();
        if (at < out.size())
            ++at;
    }
    for (const char* hidden : c.hides)
        EXPECT_FALSE(out.contains(QString::fromUtf8(hidden)))
            << where << ": unexpected «" << hidden << "» in\n" << out.join(QLatin1Char('\n')).toStdString();
    for (const Var& v : c.vars)
        checkVar(s.workspace->store(), v, c.tol, where);
    for (const char* name : c.absent)
        EXPECT_FALSE(s.workspace->hasVariable(QString::fromUtf8(name))) << where << ": " << name << " exists";
}

// The row as a script run from the editor: its set-up lines, then its
// statement; what it shows follows in order and its variables are stored.
inline void runAsScript(const Case& c)
{
    uitest::Session s;
    QString script;
    for (const char* line : c.setup)
        script += QString::fromUtf8(line) + QLatin1Char('\n');
    script += QString::fromUtf8(c.line) + QLatin1Char('\n');
    s.console->executeScriptLines(script, QStringLiteral("answers.m"));
    const std::string where = "script «" + script.toStdString() + "»";
    QStringList out;
    for (const uitest::Session::Line& l : s.lines())
        out << l.text;
    int at = 0;
    for (const char* want : c.shows) {
        while (at < out.size() && out[at] != QString::fromUtf8(want) && positionless(out[at]) != QString::fromUtf8(want))
            ++at;
        EXPECT_LT(at, out.size()) << where << ": missing «" << want << "» in\n" << out.join('\n').toStdString();
        if (at < out.size())
            ++at;
    }
    for (const char* hidden : c.hides)
        EXPECT_FALSE(out.contains(QString::fromUtf8(hidden))) << where << ": unexpected «" << hidden << "»";
    for (const Var& v : c.vars)
        checkVar(s.workspace->store(), v, c.tol, where);
    for (const char* name : c.absent)
        EXPECT_FALSE(s.workspace->hasVariable(QString::fromUtf8(name))) << where << ": " << name << " exists";
}

inline void runAllRoutes(const Case& c)
{
    for (Route r : {Alone, List, Block})
        if (c.routes & r)
            runOn(c, r);
}

} // namespace sessiontest

// Declares a parameterised table `Suite` of sessiontest::Case rows, one test
// per row named after its typed line; each row runs on every route it names.
#define NVR_SESSION_TABLE(Suite, ...)                                                                   \
    class Suite : public ::testing::TestWithParam<sessiontest::Case> {};                                \
    TEST_P(Suite, TypedOnEachRoute) { sessiontest::runAllRoutes(GetParam()); }                          \
    INSTANTIATE_TEST_SUITE_P(Rows, Suite, ::testing::ValuesIn(std::vector<sessiontest::Case>{__VA_ARGS__}), \
                             nvrtest::namedBy(&sessiontest::Case::line))
