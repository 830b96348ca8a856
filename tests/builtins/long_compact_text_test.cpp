/*
 * The tests put a QString into the evaluator's store with hold, which also requires the stored
 * value to be compact, then run a line of the language and compare its answer with one worked out
 * in C++ from the same QString. textOf, numberOf and rowOf turn an answer into a text, a number or
 * a list of positions. Expected values come from QString itself, from the small definitions at the
 * top, or for strrep from StringBuiltins::replaceAll. A variable must be held before a line names
 * it.
 */
#include "../core/evaluator/EvaluatorTestSupport.h"

#include "builtins/strings/StringBuiltins.h"
#include "core/CompactText.h"
#include "core/EvaluatorResults.h"

#include <QStringList>

#include <string>
#include <vector>

// Texts of more than 2^20 characters are stored one byte a character, and
// the text built-ins the speed table times work on those bytes directly
// (compared over the cores, case changed, trimmed to a shared slice,
// searched and replaced). Each answer is checked against what Qt gives on
// the same texts as QString, the form the built-ins answered from before.

namespace {

const QString kUnit = QStringLiteral("ab cd ");
// With the 4 characters longText adds, the text has 1,080,004. A count that took it below 2^20 =
// 1,048,576 would make hold fail, and the repmat test too.
constexpr int kUnits = 180000;  // 1.08 * 10^6 characters, past 2^20

// The ending makes the last character a non-blank, so strcat and deblank have nothing to drop from
// the text, and it gives the searches a pattern that occurs just once.
QString longText()
{
    return kUnit.repeated(kUnits) + QStringLiteral("end!");
}

// The text comes in by value, so writing to it detaches a copy and the caller's text keeps its
// characters. The position must lie inside the text.
QString changedAt(QString text, qsizetype at, QChar to)
{
    text[at] = to;
    return text;
}

// The definition of strtrim and deblank: blanks are spaces and NUL.
bool blank(QChar c)
{
    return c.isSpace() || c == QChar(0);
}

// With front false this is deblank, which keeps leading blanks; with front true it is strtrim.
// Both loops stop where b meets e, so a text of blanks alone gives an empty text.
QString trimmedByDefinition(const QString& s, bool front)
{
    qsizetype b = 0, e = s.size();
    while (front && b < e && blank(s.at(b)))
        ++b;
    while (e > b && blank(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

// Positions count from 1, as strfind's do. The next search starts one past the last start, not
// past its end, so 'aa' in "aaa" gives 1 and 2.
std::vector<double> positionsByDefinition(const QString& s, const QString& pattern)
{
    std::vector<double> out;
    for (qsizetype p = s.indexOf(pattern); p >= 0; p = s.indexOf(pattern, p + 1))
        out.push_back(double(p + 1));
    return out;
}

// The local matrix keeps the elements alive while the vector copies them. A value of another type
// converts to a default matrix, so the comparison with the expected positions has to catch it.
std::vector<double> rowOf(const EvaluationResult& r)
{
    const NVRMatrixDouble m = r.value.value<NVRMatrixDouble>();
    return std::vector<double>(m.eigen().data(), m.eigen().data() + m.numel());
}

// hold can use ASSERT because it returns void; a failure there leaves hold but not the test that
// called it. The helpers that return a value can only use EXPECT, so they go on to convert
// whatever the line gave.
class LongCompactText : public EvaluatorFixture {
protected:
    // Stores `text` as `name` and expects the store to hold it compact.
    void hold(const char* name, const QString& text)
    {
        store.setVariable(QString::fromLatin1(name), StringType, text, QString());
        ASSERT_NE(CompactText::of(store.getVariable(QString::fromLatin1(name)).data), nullptr) << name;
    }

    // The text a line gives, which must be a text.
    QString textOf(const char* line)
    {
        const EvaluationResult r = run(QString::fromUtf8(line));
        EXPECT_EQ(r.status, Success) << line << ": " << r.errorMessage.toStdString();
        EXPECT_TRUE(CompactText::isText(r.value)) << line;
        return r.value.toString();
    }

    double numberOf(const char* line)
    {
        const EvaluationResult r = run(QString::fromUtf8(line));
        EXPECT_EQ(r.status, Success) << line << ": " << r.errorMessage.toStdString();
        return r.value.toDouble();
    }
};

// Two long texts differing where the comparison looks last or in the
// middle, or in letter case only.
struct PairCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    QString (*other)(const QString& s);
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of PairCase;
// without it a failure would show the bytes of the struct.
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

// sameText builds its QString from the raw characters, which gives it a buffer of its own instead
// of a share of s. The lambdas capture nothing, which lets them convert to the plain function
// pointer in PairCase.
const PairCase kPairs[] = {
    {"sameText", [](const QString& s) { return QString(s.constData(), s.size()); }},
    {"lastCharacterDiffers", [](const QString& s) { return changedAt(s, s.size() - 1, u'?'); }},
    {"middleCharacterDiffers", [](const QString& s) { return changedAt(s, s.size() / 2, u'x'); }},
    {"firstCharacterDiffers", [](const QString& s) { return changedAt(s, 0, u'z'); }},
    {"upperCaseOfIt", [](const QString& s) { return s.toUpper(); }},
    {"upperCaseLastDiffers", [](const QString& s) { return changedAt(s.toUpper(), s.size() - 1, u'?'); }},
    {"middleCaseOnly", [](const QString& s) { return changedAt(s, s.size() / 2, s.at(s.size() / 2).toUpper()); }},
    {"oneShorter", [](const QString& s) { return s.chopped(1); }},
};

class LongTextPairs : public LongCompactText, public ::testing::WithParamInterface<PairCase> {};

TEST_P(LongTextPairs, CompareAsQtComparesTheTexts)
{
    // s stays the same for every pair; only t varies. The expected answers are taken from these
    // QStrings, never from what the store holds.
    const QString s = longText();
    const QString t = GetParam().other(s);
    hold("s", s);
    hold("t", t);
    const bool same = s == t;
    const bool sameIgnoringCase = s.compare(t, Qt::CaseInsensitive) == 0;
    EXPECT_EQ(numberOf("strcmp(s, t)"), same ? 1.0 : 0.0);
    EXPECT_EQ(numberOf("strcmp(t, s)"), same ? 1.0 : 0.0);
    EXPECT_EQ(numberOf("strcmpi(s, t)"), sameIgnoringCase ? 1.0 : 0.0);
    EXPECT_EQ(numberOf("isequal(s, t)"), same ? 1.0 : 0.0);
    // One side a QString (strcat of a text with no blanks at its end).
    EXPECT_EQ(numberOf("strcmp(s, strcat(t))"), same ? 1.0 : 0.0);
    EXPECT_EQ(numberOf("strcmp(strcat(s), t)"), same ? 1.0 : 0.0);
    EXPECT_EQ(numberOf("strcmpi(s, strcat(t))"), sameIgnoringCase ? 1.0 : 0.0);
    EXPECT_EQ(numberOf("isequal(strcat(s), t)"), same ? 1.0 : 0.0);
    // The counts sit around the places where the pairs differ. The middle change is at index
    // 540,002, so the first 540,002 characters still match and 1,080,003 do not. For oneShorter,
    // 1,080,003 matches but 1,080,004 does not. A count past the end makes left give the whole
    // text, so equal texts still match.
    for (const qsizetype n : {qsizetype(1), s.size() / 2, s.size() - 1, s.size(), s.size() + 5}) {
        const bool prefix = s.left(n) == t.left(n);
        const QByteArray line = QStringLiteral("strncmp(s, t, %1)").arg(n).toLatin1();
        EXPECT_EQ(numberOf(line.constData()), prefix ? 1.0 : 0.0) << line.constData();
        const QByteArray mixed = QStringLiteral("strncmp(s, strcat(t), %1)").arg(n).toLatin1();
        EXPECT_EQ(numberOf(mixed.constData()), prefix ? 1.0 : 0.0) << mixed.constData();
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, LongTextPairs, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST_F(LongCompactText, CaseChangesGiveQtsMappingAndStayCompact)
{
    // Index 7 is the b of the second unit, so the text holds one capital and lower has a letter to
    // change.
    const QString s = changedAt(longText(), 7, u'Q');
    hold("s", s);
    EXPECT_EQ(textOf("upper(s)"), s.toUpper());
    EXPECT_EQ(textOf("lower(s)"), s.toLower());
    EXPECT_NE(CompactText::of(run(QStringLiteral("upper(s)")).value), nullptr);
    EXPECT_NE(CompactText::of(run(QStringLiteral("lower(s)")).value), nullptr);
}

TEST_F(LongCompactText, TrimmingDropsTheSameBlanks)
{
    // Each text is middle with other blanks around it, or none, so the blanks inside it must
    // survive. The name b is held anew on each turn.
    const QString middle = longText();
    for (const QString& b : {QStringLiteral("  \t") + middle + QStringLiteral(" \n "), QString(QChar(0)) + middle + QString(QChar(0)),
                             middle, QStringLiteral(" ") + middle, middle + QStringLiteral("\r\v\f")}) {
        hold("b", b);
        EXPECT_EQ(textOf("strtrim(b)"), trimmedByDefinition(b, true));
        EXPECT_EQ(textOf("deblank(b)"), trimmedByDefinition(b, false));
        EXPECT_EQ(numberOf("numel(strtrim(b))"), double(trimmedByDefinition(b, true).size()));
    }
}

TEST_F(LongCompactText, SearchFindsEveryOccurrence)
{
    // 'd!' is found once, at 1,080,003. 'ab cd ab' reaches into the next unit and shares its ab
    // with the following match, which gives 179,999 positions, one fewer than the units.
    const QString s = longText();
    const QString runs = QString(1 << 20, u'a') + QStringLiteral("baaa");
    hold("s", s);
    hold("r", runs);
    EXPECT_EQ(rowOf(run(QStringLiteral("strfind(s, 'cd')"))), positionsByDefinition(s, QStringLiteral("cd")));
    EXPECT_EQ(rowOf(run(QStringLiteral("strfind(s, 'd!')"))), positionsByDefinition(s, QStringLiteral("d!")));
    EXPECT_EQ(rowOf(run(QStringLiteral("strfind(s, 'ab cd ab')"))), positionsByDefinition(s, QStringLiteral("ab cd ab")));
    // Overlapping occurrences all count.
    EXPECT_EQ(rowOf(run(QStringLiteral("strfind(r, 'aa')"))), positionsByDefinition(runs, QStringLiteral("aa")));
    // These are checked by shape, 1x0, and not by positionsByDefinition, since QString::indexOf
    // finds an empty pattern at every position.
    for (const char* none : {"strfind(s, 'zz')", "strfind(s, '\u00e9')", "strfind(s, '')"}) {
        const EvaluationResult r = run(QString::fromUtf8(none));
        ASSERT_EQ(r.status, Success) << none;
        EXPECT_EQ(matrixOf(r).rows(), 1) << none;
        EXPECT_EQ(matrixOf(r).cols(), 0) << none;
    }
}

TEST_F(LongCompactText, ReplacementFollowsItsDefinition)
{
    const QString s = longText();
    const QString runs = QString(1 << 20, u'a') + QStringLiteral("baaa");
    hold("s", s);
    hold("r", runs);
    EXPECT_EQ(textOf("strrep(s, 'cd', 'xyz')"), StringBuiltins::replaceAll(s, QStringLiteral("cd"), QStringLiteral("xyz")));
    EXPECT_EQ(textOf("strrep(s, ' ', '')"), StringBuiltins::replaceAll(s, QStringLiteral(" "), QString()));
    EXPECT_EQ(textOf("strrep(s, 'end!', 'E')"), StringBuiltins::replaceAll(s, QStringLiteral("end!"), QStringLiteral("E")));
    // Overlapping matches each write a b: 2^20 - 1 from the first run, the b already there, and 2
    // from "aaa", so the result is 2^20 + 2 letters b.
    EXPECT_EQ(textOf("strrep(r, 'aa', 'b')"), StringBuiltins::replaceAll(runs, QStringLiteral("aa"), QStringLiteral("b")));
    EXPECT_EQ(textOf("strrep(s, 'zz', 'y')"), s);
    EXPECT_EQ(textOf("strrep(s, '\u00e9', 'y')"), s);
    // A replacement beyond ASCII makes a text that is no longer bytes.
    const QString widened = StringBuiltins::replaceAll(s, QStringLiteral("cd"), QStringLiteral("\u00e9"));
    const EvaluationResult r = run(QString::fromUtf8("strrep(s, 'cd', '\u00e9')"));
    ASSERT_EQ(r.status, Success);
    EXPECT_EQ(r.value.toString(), widened);
}

TEST_F(LongCompactText, RepeatingATextWritesItsBytes)
{
    // The operand is a short literal, so the compact result has to come from repmat itself. It has
    // 1,080,000 characters, without longText's ending.
    const EvaluationResult r = run(QStringLiteral("repmat('ab cd ', 1, %1)").arg(kUnits));
    ASSERT_EQ(r.status, Success);
    EXPECT_NE(CompactText::of(r.value), nullptr);
    EXPECT_EQ(r.value.toString(), kUnit.repeated(kUnits));
    hold("s", longText());
    EXPECT_EQ(textOf("repmat(s, 1, 2)"), longText().repeated(2));
    EXPECT_EQ(textOf("repmat(s, 1, 1)"), longText());
    // Zero copies must still give a text, which textOf checks, and not an empty matrix.
    EXPECT_EQ(textOf("repmat(s, 1, 0)"), QString());
    EXPECT_EQ(textOf("repmat('\u00e9', 1, 3)"), QString::fromUtf8("\u00e9\u00e9\u00e9"));
}

TEST_F(LongCompactText, SizesAndKindReadTheLength)
{
    const QString s = longText();
    hold("s", s);
    EXPECT_EQ(numberOf("length(s)"), double(s.size()));
    EXPECT_EQ(numberOf("numel(s)"), double(s.size()));
    EXPECT_EQ(numberOf("size(s, 2)"), double(s.size()));
    EXPECT_EQ(numberOf("size(s, 1)"), 1.0);
    EXPECT_EQ(numberOf("isempty(s)"), 0.0);
    EXPECT_EQ(textOf("class(s)"), QStringLiteral("char"));
    EXPECT_TRUE(run(QStringLiteral("isrow(s)")).value.toBool());
}

}  // namespace
