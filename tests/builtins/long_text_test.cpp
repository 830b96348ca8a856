#include "../core/evaluator/EvaluatorTestSupport.h"

#include "builtins/strings/StringBuiltins.h"
#include "core/CompactText.h"
#include "core/EvaluatorResults.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

// The text built-ins that copy or scan a whole text: replacement, case,
// joining. Each is checked against its plain definition over generated
// texts, including texts longer than the blocks Ctrl+C is polled between.

namespace {

// strrep's definition: every occurrence, overlapping ones too, is replaced;
// characters inside any occurrence are dropped.
QString replacedByDefinition(const QString& text, const QString& from, const QString& to)
{
    if (from.isEmpty())
        return text;
    QString out;
    qsizetype covered = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.mid(i, from.size()) == from) {
            out += to;
            covered = i + from.size();
        } else if (i >= covered) {
            out += text.at(i);
        }
    }
    return out;
}

QString randomText(QRandomGenerator& g, const QString& alphabet, int length)
{
    QString s;
    for (int k = 0; k < length; ++k)
        s += alphabet.at(int(g.bounded(alphabet.size())));
    return s;
}

TEST(LongText, ReplacementMatchesItsDefinitionOnGeneratedTexts)
{
    QRandomGenerator g(7);
    const QString alphabet = QStringLiteral("ab2\u00e9");
    const QStringList replacements{QString(), QStringLiteral("x"), QStringLiteral("yyy"), QStringLiteral("\u00e9")};
    for (int trial = 0; trial < 3000; ++trial) {
        const QString text = randomText(g, alphabet, int(g.bounded(40)));
        const QString from = randomText(g, alphabet, 1 + int(g.bounded(3)));
        const QString& to = replacements.at(trial % replacements.size());
        ASSERT_EQ(StringBuiltins::replaceAll(text, from, to), replacedByDefinition(text, from, to))
            << text.toStdString() << " / " << from.toStdString() << " / " << to.toStdString();
    }
}

// Occurrences that straddle the blocks the scan polls Ctrl+C between.
TEST(LongText, ReplacementAcrossBlocksMatchesItsDefinition)
{
    QRandomGenerator g(11);
    const QString text = randomText(g, QStringLiteral("ab"), 200003);
    for (const char* from : {"a", "ab", "bab", "aaaaaaaaaa"})
        for (const char* to : {"", "Z", "ZZZZ"}) {
            const QString f = QString::fromLatin1(from), t = QString::fromLatin1(to);
            EXPECT_EQ(StringBuiltins::replaceAll(text, f, t), replacedByDefinition(text, f, t)) << from << " -> " << to;
        }
    EXPECT_EQ(StringBuiltins::replaceAll(text, QStringLiteral("q"), QStringLiteral("x")), text);
    EXPECT_EQ(StringBuiltins::replaceAll(QStringLiteral("ab"), QStringLiteral("abc"), QStringLiteral("x")),
              QStringLiteral("ab"));
}

// upper and lower give what Qt's full case mapping gives, for plain ASCII
// (changed in place) and for any text with other characters, even late in
// a long text.
TEST_F(EvaluatorFixture, CaseChangeMatchesTheFullMapping)
{
    QString ascii;
    for (int c = 1; c < 128; ++c)
        ascii += QChar(c);
    const QString late = QString(100000, QLatin1Char('a')) + QStringLiteral("\u00e9\u00df");
    // Long texts are changed over the cores in blocks: an accent in a middle
    // block still sends the whole text to the full mapping.
    const QString middle = QString(300000, QLatin1Char('a')) + QStringLiteral("\u00e9") + QString(300000, QLatin1Char('B'));
    const QString mixed = QStringLiteral("aBc1!z{`@[Z").repeated(30000);
    const QStringList texts{QString(), QStringLiteral("abc"), QStringLiteral("ABC"), QStringLiteral("aBc1!z{`@[Z"),
                            ascii, QStringLiteral("h\u00e9llo \u00c9T\u00c9"), QStringLiteral("stra\u00dfe"), late,
                            middle, mixed};
    for (const QString& t : texts) {
        store.setVariable(QStringLiteral("t"), StringType, t, QString());
        const EvaluationResult up = run(QStringLiteral("upper(t)"));
        const EvaluationResult down = run(QStringLiteral("lower(t)"));
        ASSERT_EQ(up.status, Success);
        ASSERT_EQ(down.status, Success);
        EXPECT_EQ(up.value.toString(), t.toUpper()) << t.left(40).toStdString();
        EXPECT_EQ(down.value.toString(), t.toLower()) << t.left(40).toStdString();
        EXPECT_EQ(store.getVariable(QStringLiteral("t")).data.toString(), t);
    }
}

TEST_F(EvaluatorFixture, CaseChangeOfALongTextStopsWhenInterrupted)
{
    given({"s = repmat('ab', 1, 3000000);"});
    NVRExpressionEvaluator::requestInterrupt();
    const EvaluationResult r = run(QStringLiteral("upper(s)"));
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_NE(r.status, Success);
    EXPECT_EQ(r.errorMessage, NVRExpressionEvaluator::interruptedMessage());
    EXPECT_EQ(run(QStringLiteral("upper(s(1:4))")).value.toString(), QStringLiteral("ABAB"));
}

TEST_F(EvaluatorFixture, ReplacementOfALongTextStopsWhenInterrupted)
{
    given({"s = repmat('ab', 1, 300000);"});
    NVRExpressionEvaluator::requestInterrupt();
    const EvaluationResult r = run(QStringLiteral("strrep(s, 'a', 'cc')"));
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_NE(r.status, Success);
    EXPECT_EQ(r.errorMessage, NVRExpressionEvaluator::interruptedMessage());
    const EvaluationResult whole = run(QStringLiteral("numel(strrep(s, 'a', 'cc'))"));
    ASSERT_EQ(whole.status, Success);
    EXPECT_EQ(whole.value.toDouble(), 900000.0);
}

// Long texts (more characters than one thread copies or compares) are
// compared, joined and trimmed as their storage, over the cores: the same
// answers as character by character.
class LongTextStorage : public EvaluatorFixture {
protected:
    static QString generated(int length, quint32 seed)
    {
        QRandomGenerator g(seed);
        return randomText(g, QStringLiteral("ab \u00e9"), length);
    }
    // The same characters in storage of their own.
    static QString copyOf(const QString& text) { return QString(text.constData(), text.size()); }

    EvaluationResult with(const QString& s, const QString& t, const char* line)
    {
        store.setVariable(QStringLiteral("s"), StringType, s, QString());
        store.setVariable(QStringLiteral("t"), StringType, t, QString());
        return run(QString::fromUtf8(line));
    }
};

TEST_F(LongTextStorage, ComparisonFindsADifferenceAnywhere)
{
    const int n = (1 << 20) + 3;
    const QString s = generated(n, 3);
    EXPECT_TRUE(with(s, copyOf(s), "strcmp(s, t)").value.toBool());
    EXPECT_TRUE(with(s, s, "strcmp(s, t)").value.toBool());
    for (int at : {0, 1, (1 << 16) - 1, 1 << 16, n / 2, n - 1}) {
        QString t = copyOf(s);
        t[at] = QChar(u'\u00e8');
        EXPECT_FALSE(with(s, t, "strcmp(s, t)").value.toBool()) << at;
        EXPECT_FALSE(with(t, s, "strcmp(s, t)").value.toBool()) << at;
    }
    EXPECT_FALSE(with(s, s.left(n - 1), "strcmp(s, t)").value.toBool());
    EXPECT_TRUE(with(s, s.toUpper(), "strcmpi(s, t)").value.toBool());
    EXPECT_FALSE(with(s, s.toUpper(), "strcmp(s, t)").value.toBool());
    EXPECT_TRUE(with(QString(), QStringLiteral(""), "strcmp(s, t)").value.toBool());
}

TEST_F(LongTextStorage, JoinedTextIsTheTextsOneAfterAnother)
{
    const QString s = generated((1 << 20) + 1, 4);
    const QString t = generated((1 << 19) + 7, 5);
    for (const char* line : {"[s t]", "[s, t]", "[t s t]", "[s '' t]", "['' s]", "[s 'x']"}) {
        QString expected;
        const QString l = QString::fromLatin1(line);
        for (const QString& part : l.mid(1, l.size() - 2).split(QRegularExpression(QStringLiteral("[ ,]+"))))
            expected += part == QLatin1String("s") ? s : part == QLatin1String("t") ? t : QString(part).remove(u'\'');
        const EvaluationResult r = with(s, t, line);
        ASSERT_EQ(r.status, Success) << line;
        EXPECT_TRUE(r.value.toString() == expected) << line;
    }
}

TEST_F(LongTextStorage, TrimmingDropsTheBlanksAtTheEnds)
{
    const QString middle = generated((1 << 20) + 5, 6);
    const QString blanks = QStringLiteral(" \t\n") + QChar(0) + QStringLiteral("  ");
    for (const QString& s : {blanks + middle + blanks, middle + blanks, blanks + middle, middle}) {
        qsizetype b = 0, e = s.size();
        while (b < e && (s.at(b).isSpace() || s.at(b) == QChar(0)))
            ++b;
        while (e > b && (s.at(e - 1).isSpace() || s.at(e - 1) == QChar(0)))
            --e;
        const EvaluationResult both = with(s, QString(), "strtrim(s)");
        const EvaluationResult end = with(s, QString(), "deblank(s)");
        ASSERT_EQ(both.status, Success);
        ASSERT_EQ(end.status, Success);
        EXPECT_TRUE(both.value.toString() == s.mid(b, e - b)) << s.size();
        EXPECT_TRUE(end.value.toString() == s.left(e)) << s.size();
    }
    EXPECT_EQ(with(blanks, QString(), "size(strtrim(s))").status, Success);
    EXPECT_TRUE(with(blanks, QString(), "strtrim(s)").value.toString().isEmpty());
}

// Joined texts past a few megabytes are written past the caches, in
// blocks whose edges fall anywhere: other characters, odd lengths and
// numbers beside them still give the texts one after another.
TEST_F(LongTextStorage, VeryLongJoinedTextIsTheTextsOneAfterAnother)
{
    const QString s = generated((1 << 21) + 1, 8) + QStringLiteral("\u4e2d\u6587");
    const QString t = generated((1 << 20) + 3, 9);
    const QString cjk = QStringLiteral("\u4e2d\u6587");
    const struct {
        const char* line;
        QString expected;
    } cases[] = {{"[s t]", s + t}, {"[t s t]", t + s + t}, {"[s '\u4e2d\u6587' t]", s + cjk + t},
                 {"[t, '', s, 'x']", t + s + QStringLiteral("x")}, {"[s s s]", s + s + s}};
    for (const auto& c : cases) {
        const EvaluationResult r = with(s, t, c.line);
        ASSERT_EQ(r.status, Success) << c.line;
        ASSERT_TRUE(CompactText::isText(r.value)) << c.line;
        EXPECT_TRUE(r.value.toString() == c.expected) << c.line;
    }
    // Beside a number a text joins as a text, the number its character's
    // code; two rows join as codes.
    const EvaluationResult joined = with(s, t, "[t 65]");
    ASSERT_EQ(joined.status, Success);
    ASSERT_TRUE(CompactText::isText(joined.value));
    EXPECT_TRUE(joined.value.toString() == t + QStringLiteral("A"));
    const EvaluationResult matrix = with(s, t, "size([t; t])");
    ASSERT_EQ(matrix.status, Success);
    EXPECT_TRUE(matrixNear(matrixOf(matrix), rows({{2, double(t.size())}})));
}

// strcmp, strcmpi, strncmp and isequal of texts around the lengths where
// the comparison changes hands (the first 4096 characters on the calling
// thread, the cores from 2^19 more), each answer what Qt's own comparison
// of the same characters says: equal texts, and texts differing at the
// first, middle and last character by a letter, by case, or by a character
// beyond ASCII (the Kelvin sign folds to k).
struct CompareLength {
    const char* name;
    int length;
};

inline void PrintTo(const CompareLength& c, std::ostream* os) { *os << c.name; }

class LongTextComparison : public LongTextStorage, public ::testing::WithParamInterface<CompareLength> {
protected:
    // strcmp, strcmpi, isequal and strncmp at `counts`, as Qt compares.
    std::vector<bool> expected(const QString& s, const QString& t, const std::vector<qsizetype>& counts)
    {
        std::vector<bool> out{s == t, s.compare(t, Qt::CaseInsensitive) == 0, s == t};
        for (qsizetype k : counts)
            out.push_back(s.left(k) == t.left(k));
        return out;
    }
    std::vector<bool> answered(const QString& s, const QString& t, const std::vector<qsizetype>& counts)
    {
        std::vector<bool> out;
        for (const char* line : {"strcmp(s, t)", "strcmpi(s, t)", "isequal(s, t)"})
            out.push_back(with(s, t, line).value.toBool());
        for (qsizetype k : counts)
            out.push_back(with(s, t, QStringLiteral("strncmp(s, t, %1)").arg(k).toLatin1().constData()).value.toBool());
        return out;
    }
};

TEST_P(LongTextComparison, AnswersAsQtCompares)
{
    const int n = GetParam().length;
    QRandomGenerator g{quint32(n)};
    const QString s = randomText(g, QStringLiteral("aBk c"), n);
    const std::vector<qsizetype> whole{n, n + 5, 0};
    EXPECT_EQ(answered(s, copyOf(s), whole), std::vector<bool>(6, true));
    EXPECT_EQ(answered(s, s.toUpper(), whole), expected(s, s.toUpper(), whole));
    EXPECT_TRUE(expected(s, s.toUpper(), whole)[1]);
    for (int at : {0, n / 2, n - 1}) {
        const QChar was = s.at(at);
        for (QChar now : {QChar(u'x'), was.isUpper() ? was.toLower() : was.toUpper(), QChar(u'\u212a'), QChar(u'\u4e2d')}) {
            if (now == was)
                continue;
            QString t = copyOf(s);
            t[at] = now;
            const std::vector<qsizetype> counts{at, at + 1, n};
            EXPECT_EQ(answered(s, t, counts), expected(s, t, counts)) << "at " << at << " U+" << now.unicode();
            EXPECT_EQ(answered(t, s, counts), expected(t, s, counts)) << "at " << at << " U+" << now.unicode();
        }
    }
    // The Kelvin sign and k are the same letter to strcmpi only.
    QString kelvin = copyOf(s);
    kelvin.replace(QLatin1Char('k'), QChar(u'\u212a'));
    if (kelvin != s) {
        EXPECT_TRUE(with(s, kelvin, "strcmpi(s, t)").value.toBool());
        EXPECT_FALSE(with(s, kelvin, "strcmp(s, t)").value.toBool());
    }
    EXPECT_FALSE(with(s, s.left(n - 1), "strcmpi(s, t)").value.toBool());
    EXPECT_TRUE(with(s, s.left(n - 1), "strncmp(s, t, numel(t))").value.toBool());
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, LongTextComparison,
    ::testing::Values(CompareLength{"short", 9}, CompareLength{"headLess1", 4095}, CompareLength{"headMore1", 4097},
                      CompareLength{"belowCores", (1 << 19) + 4095}, CompareLength{"coresFrom", (1 << 19) + 4097},
                      CompareLength{"pastStreaming", (1 << 21) + 3}),
    [](const ::testing::TestParamInfo<CompareLength>& info) { return std::string(info.param.name); });

// A row of texts joins as text; texts beside numbers join as a text of
// the numbers as character codes, and as codes where no text holds them
// (a code that is no character, more than one row).
struct JoinCase {
    const char* line;
    const char* text;                      // the joined text, or
    std::vector<std::vector<double>> codes;  // the joined codes
};

inline void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.line; }

class TextJoins : public EvaluatorFixture, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(TextJoins, JoinAsBefore)
{
    given({"s = 'ab'; t = 'cd';"});
    const EvaluationResult r = run(QString::fromUtf8(GetParam().line));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    if (GetParam().text) {
        ASSERT_TRUE(CompactText::isText(r.value));
        EXPECT_EQ(r.value.toString(), QString::fromUtf8(GetParam().text));
    } else {
        EXPECT_TRUE(matrixNear(matrixOf(r), rows(GetParam().codes)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TextJoins,
    ::testing::Values(JoinCase{"[s t]", "abcd", {}}, JoinCase{"[s, '', t]", "abcd", {}}, JoinCase{"['', s]", "ab", {}},
                      JoinCase{"['ab' \"cd\"]", "abcd", {}}, JoinCase{"[s '\u00e9']", "ab\u00e9", {}},
                      JoinCase{"[s 65]", "abA", {}}, JoinCase{"[s 1.5]", nullptr, {{97, 98, 1.5}}},
                      JoinCase{"[s true]", "ab\x01", {}}, JoinCase{"[s; t]", nullptr, {{97, 98}, {99, 100}}},
                      JoinCase{"[s; 65 66]", nullptr, {{97, 98}, {65, 66}}}),
    [](const ::testing::TestParamInfo<JoinCase>& info) { return "case" + std::to_string(info.index); });

// Characters picked from a text by position, range or mask: one picked
// character is a text of one character, as two are a text of two.
struct PickCase {
    const char* line;
    const char* text;  // the picked text, or
    const char* error; // the message of a refused index
};

inline void PrintTo(const PickCase& c, std::ostream* os) { *os << c.line; }

class TextPicks : public EvaluatorFixture, public ::testing::WithParamInterface<PickCase> {};

TEST_P(TextPicks, PickTheCharacters)
{
    given({"w = 'hello world'; u = '\u4e2d\u6587ab'; q = 'x'; e = '';"});
    const EvaluationResult r = run(QString::fromUtf8(GetParam().line));
    if (GetParam().error) {
        EXPECT_NE(r.status, Success);
        EXPECT_EQ(r.errorMessage, QString::fromUtf8(GetParam().error));
        return;
    }
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    ASSERT_TRUE(CompactText::isText(r.value));
    EXPECT_EQ(r.value.toString(), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Picks, TextPicks,
    ::testing::Values(PickCase{"w(3)", "l", nullptr}, PickCase{"w([3])", "l", nullptr}, PickCase{"w(3:3)", "l", nullptr},
                      PickCase{"w(end)", "d", nullptr}, PickCase{"w(end:end)", "d", nullptr},
                      PickCase{"w(logical([1 0 0 0 0 0 0 0 0 0 0]))", "h", nullptr}, PickCase{"q(1)", "x", nullptr},
                      PickCase{"q(1:1)", "x", nullptr}, PickCase{"w(2:4)", "ell", nullptr},
                      PickCase{"w(end:-1:1)", "dlrow olleh", nullptr}, PickCase{"w(1:2:end)", "hlowrd", nullptr},
                      PickCase{"w([1 1])", "hh", nullptr}, PickCase{"w(4:3)", "", nullptr}, PickCase{"w(:)", "hello world", nullptr},
                      PickCase{"u(1:2)", "\u4e2d\u6587", nullptr}, PickCase{"u(2)", "\u6587", nullptr},
                      PickCase{"u(end-1:end)", "ab", nullptr}, PickCase{"w([])", "", nullptr},
                      PickCase{"w(logical([1 1]))", "he", nullptr}, PickCase{"w(true)", "h", nullptr},
                      PickCase{"w([1 2; 3 4])", "hlel", nullptr}, PickCase{"w(end-1)", "l", nullptr},
                      PickCase{"w(12)", nullptr, "\u7d22\u5f15\u8d85\u51fa\u77e9\u9635\u8303\u56f4 - \u77e9\u9635\u5927\u5c0f: 1x11, \u7ebf\u6027\u7d22\u5f15: 12"},
                      PickCase{"e(1)", nullptr, "\u7d22\u5f15\u8d85\u51fa\u77e9\u9635\u8303\u56f4 - \u77e9\u9635\u5927\u5c0f: 0x0, \u7ebf\u6027\u7d22\u5f15: 1"},
                      PickCase{"w(1.5)", nullptr, "\u7d22\u5f15 1.5 \u65e0\u6548\uff1a\u6570\u7ec4\u7d22\u5f15\u5fc5\u987b\u662f\u6b63\u6574\u6570\u6216\u903b\u8f91\u503c"},
                      PickCase{"w(0:2)", nullptr, "\u7d22\u5f15 0 \u65e0\u6548\uff1a\u6570\u7ec4\u7d22\u5f15\u5fc5\u987b\u662f\u6b63\u6574\u6570\u6216\u903b\u8f91\u503c"},
                      PickCase{"w(10:12)", nullptr, "\u7d22\u5f15\u8d85\u51fa\u77e9\u9635\u8303\u56f4 - \u77e9\u9635\u5927\u5c0f: 1x11, \u7ebf\u6027\u7d22\u5f15: 12"}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return "case" + std::to_string(info.index); });

// Runs of a long text picked by a range are the same characters as Qt's
// own slicing gives, stepping forwards or back.
TEST_F(LongTextStorage, RangesOfALongTextAreItsCharacters)
{
    const QString s = generated((1 << 21) + 7, 12);
    const qsizetype n = s.size();
    QString reversed(s);
    std::reverse(reversed.begin(), reversed.end());
    QString everyThird;
    for (qsizetype k = 0; k < n; k += 3)
        everyThird += s.at(k);
    const struct {
        const char* line;
        QString expected;
    } cases[] = {{"s(2:end)", s.mid(1)}, {"s(1:end-1)", s.left(n - 1)}, {"s(5:5+2^20)", s.mid(4, (1 << 20) + 1)},
                 {"s(end:-1:1)", reversed}, {"s(1:3:end)", everyThird}, {"s(end-1:end)", s.right(2)}};
    for (const auto& c : cases) {
        const EvaluationResult r = with(s, QString(), c.line);
        ASSERT_EQ(r.status, Success) << c.line;
        EXPECT_TRUE(r.value.toString() == c.expected) << c.line;
    }
    EXPECT_EQ(with(s, QString(), "s(end + 1:end + 2)").status == Success, false);
}

}  // namespace

namespace {

// str2double's reading: thousands separators (a comma after a digit and
// before three) dropped, as a regular expression dropped them before.
double readByExpression(const QString& raw)
{
    QString t = raw.trimmed();
    t.remove(QRegularExpression(QStringLiteral("(?<=\\d),(?=\\d{3})")));
    bool ok = false;
    const double x = t.toDouble(&ok);
    if (ok)
        return x;
    const QString lower = t.toLower();
    if (lower == QLatin1String("inf") || lower == QLatin1String("+inf"))
        return std::numeric_limits<double>::infinity();
    if (lower == QLatin1String("-inf"))
        return -std::numeric_limits<double>::infinity();
    return std::numeric_limits<double>::quiet_NaN();
}

class NumberTexts : public EvaluatorFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(NumberTexts, ReadAsBefore)
{
    const QString text = QString::fromUtf8(GetParam());
    store.setVariable(QStringLiteral("t"), StringType, text, QString());
    const EvaluationResult r = run(QStringLiteral("str2double(t)"));
    ASSERT_EQ(r.status, Success);
    const double expected = readByExpression(text);
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(r.value.toDouble())) << r.value.toDouble();
    else
        EXPECT_EQ(r.value.toDouble(), expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberTexts,
                         ::testing::Values("1,000.5", "1,00", "12,345,678", "1,,234", ",123", "1,2345", "-1,234.5e3",
                                           "1,234,5", "abc", "Inf", "-inf", "+Inf", "NaN", "  7 ", "", ",", "1,",
                                           "\u0661,234", "3.25"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return "case" + std::to_string(info.index); });

// Generated texts of number characters, separators, spaces, the letters of
// inf and nan and others read as the pattern read them, to the bit.
TEST_F(EvaluatorFixture, GeneratedTextsReadAsBefore)
{
    QRandomGenerator g(3);
    const QString numbers = QStringLiteral("0123456789,,.e+-E\u2212");
    const QString all = numbers + QStringLiteral("infaNIF  \t\u00a0xb\u0661");
    for (int trial = 0; trial < 4000; ++trial) {
        const QString text = randomText(g, trial % 3 == 0 ? all : numbers, int(g.bounded(12)));
        store.setVariable(QStringLiteral("t"), StringType, text, QString());
        const EvaluationResult r = run(QStringLiteral("str2double(t)"));
        ASSERT_EQ(r.status, Success);
        const double expected = readByExpression(text), x = r.value.toDouble();
        ASSERT_TRUE(std::isnan(expected) ? std::isnan(x) : std::signbit(x) == std::signbit(expected) && x == expected)
            << text.toStdString() << ": " << x << " vs " << expected;
    }
}

// A long text that is no number is read at once, not scanned by a pattern.
TEST_F(EvaluatorFixture, LongTextIsNoNumber)
{
    given({"t = repmat('1,234 ', 1, 200000);"});
    const EvaluationResult r = run(QStringLiteral("str2double(t)"));
    ASSERT_EQ(r.status, Success);
    EXPECT_TRUE(std::isnan(r.value.toDouble()));
}

// Long texts on both sides of the quick refusal read as before.
TEST_F(EvaluatorFixture, LongTextsReadAsBefore)
{
    const QString zeros(200000, QLatin1Char('0'));
    const QStringList texts{zeros + QStringLiteral("5"), QStringLiteral("1,234") + zeros,
                            QString(200000, QLatin1Char(' ')) + QStringLiteral("-Inf "), zeros + QStringLiteral("b"),
                            QStringLiteral("abcd").repeated(100000)};
    for (const QString& text : texts) {
        store.setVariable(QStringLiteral("t"), StringType, text, QString());
        const EvaluationResult r = run(QStringLiteral("str2double(t)"));
        ASSERT_EQ(r.status, Success);
        const double expected = readByExpression(text), x = r.value.toDouble();
        EXPECT_TRUE(std::isnan(expected) ? std::isnan(x) : x == expected) << text.left(20).toStdString();
    }
}

}  // namespace
