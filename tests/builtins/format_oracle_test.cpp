// sprintf's conversions against Python's printf-style % operator under
// /usr/bin/python3, asked once for the whole table: %d %i %u %f %.Nf %e %g
// %x %o %c %s with widths and the flags - + space 0 #, over small, large,
// negative, whole and halfway values. The oracle applies the language's
// own rules: i and u read as d, an integer conversion of a fraction (or of
// a negative number under u, x, o) is %e with the flags and width kept,
// and %c or %s of a whole code is its character. Python signs x and o and
// writes 0o and 0x0 under #, where C does not: those pairs are left out.
// NaN, Inf and the long-vector route have their own rows.
#include "tests/support/TestSupport.h"
#include "../core/evaluator/EvaluatorTestSupport.h"

#include "builtins/strings/FormatSpec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

const char* const kFormats[] = {"%d",    "%i",     "%u",      "%5d",      "%-6d|",   "%05d",     "%+d",   "% d",
                                "%f",    "%.0f",   "%.2f",    "%.10f",    "%+.3f",   "%-12.4f|", "%012.3f", "% 9.1f",
                                "%#.0f", "%e",     "%.3e",    "%E",       "%+.0e",   "%12.2e",   "%g",      "%.3g",
                                "%.0g",  "%.15g",  "%G",      "%#g",      "%-10g|",  "%x",       "%X",      "%08x",
                                "%o",    "%-6o|",  "%c",      "%s",       "%5s",     "%.3d",     "%+08.2f", "%.17g",
                                "%#.3g", "%#.0g",  "%#G",     "%#12.1g",  "%#.0e",   "%#10.0f",  "%#.17g"};

const double kValues[] = {0.0,    -0.0,   1.0,     -1.0,    42.0,       -42.0,       255.0,      65.0,
                          8364.0, 1.5,    -2.5,    0.5,     2.5,        0.125,       0.1,        1.0 / 3.0,
                          3.141592653589793,    1e10,    123456789012.0, 1e-5,    1.23456789e-300, 1e300,
                          9007199254740992.0,   -9007199254740992.0,   9e18,    1e20,   5e-324,  70000.0,
                          2.675,  999999.5, 9.9999995, 99.95, 9.5, 0.000099999996, 0.00099999996};

struct FormatCase {
    std::string format;
    double value;
};

std::vector<FormatCase> makeCases()
{
    std::vector<FormatCase> cases;
    for (const char* f : kFormats)
        for (double v : kValues)
            cases.push_back({f, v});
    return cases;
}

const std::vector<FormatCase>& cases()
{
    static const std::vector<FormatCase> list = makeCases();
    return list;
}

const char* const kOracle = R"(
import json, re, sys

def formatted(f, v):
    flags, width, precision, c = re.fullmatch(r'%([-+ 0#]*)(\d*)(?:\.(\d+))?(\w)', f.rstrip('|')).groups()
    tail = '|' if f.endswith('|') else ''
    as_e = '%' + flags + width + 'e'
    if c in 'cs':
        if v == int(v) and 0 <= v < 65536:
            return ('%' + flags + width + ('.' + precision if precision else '') + 's') % chr(int(v)) + tail
        return as_e % v + tail
    if c in 'diuxXo':
        if v != int(v) or abs(v) >= 9.2e18 or (c in 'uxXo' and v < 0):
            return as_e % v + tail
        if c in 'xXo':
            flags = flags.replace('+', '').replace(' ', '')
        c = 'd' if c in 'iu' else c
        return ('%' + flags + width + ('.' + precision if precision else '') + c) % int(v) + tail
    return f % v

out = []
for f, v in json.load(sys.stdin):
    v = float(v)
    out.append(None if ('#' in f and f[-1] in 'xXo') else formatted(f, v))
print(json.dumps(out))
)";

const QJsonArray& oracle()
{
    static const QJsonArray answers = [] {
        QJsonArray request;
        for (const FormatCase& c : cases())
            request.append(QJsonArray{QString::fromStdString(c.format), nvrtest::exactText(c.value)});
        return nvrtest::askPythonOracle(kOracle, request, 120000);
    }();
    return answers;
}

QString applied(const std::string& format, double value)
{
    return FormatSpec(QString::fromStdString(format)).apply({{false, value, {}}});
}

class FormatOracle : public ::testing::TestWithParam<const char*> {};

TEST_P(FormatOracle, MatchesPythonOverTheValues)
{
    ASSERT_EQ(oracle().size(), qsizetype(cases().size())) << "/usr/bin/python3 gave no answers";
    for (std::size_t k = 0; k < cases().size(); ++k) {
        const FormatCase& c = cases()[k];
        if (c.format != GetParam() || oracle().at(qsizetype(k)).isNull())
            continue;
        EXPECT_EQ(applied(c.format, c.value).toStdString(), oracle().at(qsizetype(k)).toString().toStdString())
            << c.format << " of " << nvrtest::exactText(c.value).toStdString();
    }
}

std::string formatName(const ::testing::TestParamInfo<const char*>& info)
{
    std::string name = std::to_string(info.index) + "_";
    for (const char* p = info.param; *p; ++p) {
        const char ch = *p;
        if (std::isalnum(static_cast<unsigned char>(ch)))
            name += ch;
        else if (ch == '-')
            name += "minus";
        else if (ch == '+')
            name += "plus";
        else if (ch == ' ')
            name += "space";
        else if (ch == '#')
            name += "alt";
        else if (ch == '.')
            name += "dot";
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, FormatOracle, ::testing::ValuesIn(kFormats), formatName);

// Python writes nan and inf; the language writes NaN and Inf in the field.
struct NonFiniteCase {
    const char* format;
    double value;
    const char* expected;
};

class NonFiniteFields : public ::testing::TestWithParam<NonFiniteCase> {};

TEST_P(NonFiniteFields, AreWordsInTheField)
{
    EXPECT_EQ(applied(GetParam().format, GetParam().value).toStdString(), GetParam().expected);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Words, NonFiniteFields,
    ::testing::Values(NonFiniteCase{"%d", kNaN, "NaN"}, NonFiniteCase{"%f", kInf, "Inf"},
                      NonFiniteCase{"%e", -kInf, "-Inf"}, NonFiniteCase{"%+g", kInf, "+Inf"},
                      NonFiniteCase{"%6.2f", kNaN, "   NaN"}, NonFiniteCase{"%-6x|", -kInf, "-Inf  |"},
                      NonFiniteCase{"%06d", kInf, "   Inf"}),
    [](const ::testing::TestParamInfo<NonFiniteCase>& info) { return "case" + std::to_string(info.index); });

// The long route: one format over a vector of values, as the speed table
// types it, against Python's join over the same numbers.
TEST_F(EvaluatorFixture, SprintfOverAVectorMatchesPython)
{
    std::vector<double> values;
    for (int k = 0; k < 2000; ++k)
        values.push_back(std::sin(0.37 * k) * std::pow(10.0, (k % 41) - 20));
    QJsonArray list;
    QStringList typed;
    for (double v : values) {
        typed << QString::number(v, 'g', 17);
        list.append(typed.back());
    }
    ASSERT_EQ(run(QStringLiteral("v = [%1];").arg(typed.join(QLatin1Char(' ')))).status, Success);
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json,sys\nv=[float(a) for a in json.load(sys.stdin)]\n"
                                 "sys.stdout.write(''.join('%.6f ' % a for a in v) + '|' + ''.join('%g,' % a for a in v))")});
    python.write(QJsonDocument(list).toJson(QJsonDocument::Compact));
    python.closeWriteChannel();
    python.waitForFinished(60000);
    const QStringList want = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('|'));
    ASSERT_EQ(want.size(), 2) << "/usr/bin/python3 gave no answer";
    EXPECT_EQ(run(QStringLiteral("sprintf('%.6f ', v)")).value.toString(), want.at(0));
    EXPECT_EQ(run(QStringLiteral("sprintf('%g,', v)")).value.toString(), want.at(1));
}

}  // namespace
