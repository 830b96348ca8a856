#include "EvaluatorTestSupport.h"

#include "core/CompactText.h"

#include "tests/support/ParamNames.h"

#include <ostream>
#include <string>

// A text is a single row. Indexed writes, deletions and picks with two
// subscripts that keep it one row give the characters where they belong;
// one that would give it a second row (a subscript past row 1, rows of
// numbers, a row picked twice) is refused and leaves every variable as it
// was, instead of squashing the rows into one in column order.
namespace {

const char* const kTwoRows = "文本只能有一行，结果将有2行";
const char* const kThreeRows = "文本只能有一行，结果将有3行";

struct Row {
    const char* statement;
    const char* setup;  // typed before it (may be empty)
    // Evaluated afterwards: it must give the text `text` (UTF-8).
    const char* probe;
    std::string text;
    // The message when the statement is refused, else null (after the
    // statement's place when it is one of several).
    const char* refusal = nullptr;
    // A variable that must not exist afterwards (may be null).
    const char* absent = nullptr;
};

Row gives(const char* statement, const char* setup, std::string text, const char* probe = "s")
{
    return Row{statement, setup, probe, std::move(text)};
}

// Refused; `probe` still gives `text`, what it gave before.
Row refused(const char* statement, const char* setup, const char* refusal, std::string text,
            const char* probe = "s", const char* absent = nullptr)
{
    return Row{statement, setup, probe, std::move(text), refusal, absent};
}

const Row kRows[] = {
    // Two subscripts that keep the text one row.
    gives("s(1, 2) = 'x'", "s = 'abc';", "axc"),
    gives("s(1, end+1) = 'y'", "s = 'abc';", "abcy"),
    gives("s(1, end+2) = 'y'", "s = 'abc';", std::string("abc\0y", 5)),
    gives("s(:) = 'z'", "s = 'abc';", "zzz"),
    gives("s(:, :) = 'z'", "s = 'abc';", "zzz"),
    gives("s(1, :) = 'xyz'", "s = 'abc';", "xyz"),
    gives("s(:, 2) = 'q'", "s = 'abc';", "aqc"),
    gives("s(1, [1 1 2]) = 'xyz'", "s = 'abc';", "yzc"),
    gives("s(1, 2:3) = '国文'", "s = 'abc';", "a国文"),
    gives("s(1, 3) = 'c'", "s = '';", std::string("\0\0c", 3)),
    gives("s(1, 2) = 'b'", "", std::string("\0b", 2)),
    gives("s(1, 2) = 'b'", "s = [];", std::string("\0b", 2)),
    // A column of numbers goes in as codes along the row.
    gives("s(1:3) = [72; 105; 33]", "s = 'abc';", "Hi!"),
    gives("s(1, :) = [72; 105; 33]", "s = 'abc';", "Hi!"),
    gives("s(:) = [72; 105; 33]", "s = 'abc';", "Hi!"),
    gives("s(1, 2) = 66", "s = 'abc';", "aBc"),
    // Deletions leave at most one row.
    gives("s(:, 2) = []", "s = 'abc';", "ac"),
    gives("s(:, [1 3]) = []", "s = 'abc';", "b"),
    gives("s(1, :) = []", "s = 'abc';", ""),
    gives("s(:, :) = []", "s = 'abc';", ""),
    gives("s(1, :) = ''", "s = 'abc';", ""),
    // Picks by two subscripts.
    gives("c = s(1, [3 1]);", "s = 'abc';", "ca", "c"),
    gives("c = s(:, [2 2]);", "s = 'abc';", "bb", "c"),
    gives("c = s([], :);", "s = 'abc';", "", "c"),
    gives("c = s([1 1], []);", "s = 'abc';", "", "c"),
    gives("c = s([3; 1]);", "s = 'abc';", "ca", "c"),
    gives("c = s([1 2 3]');", "s = 'abc';", "abc", "c"),
    // A second row is refused; the text stays as it was.
    refused("s(2, 1) = 'x'", "s = 'abc';", kTwoRows, "abc"),
    refused("s(2, :) = 'def'", "s = 'abc';", kTwoRows, "abc"),
    refused("s(2, end) = 'z'", "s = '中文';", kTwoRows, "中文"),
    refused("s(3, 3) = 'x'", "s = 'abc';", kThreeRows, "abc"),
    refused("s(1:2, 1) = 'xy'", "s = 'abc';", kTwoRows, "abc"),
    refused("s(2, 1) = 'x'", "s = '';", kTwoRows, ""),
    refused("s(2, 1) = 'x'; s = 'changed';", "s = 'abc';", kTwoRows, "abc"),
    // Rows of numbers into a text.
    refused("s(2, :) = [65 66 67]", "s = 'abc';", kTwoRows, "abc"),
    refused("s(1:2, 1) = [65; 66]", "s = 'abc';", kTwoRows, "abc"),
    refused("s(2, 1) = 65", "s = 'abc';", kTwoRows, "abc"),
    refused("s(:, 1:2) = [65 66; 67 68]", "s = 'abc';", "赋值维度不匹配: 左侧2个元素，右侧4个元素", "abc"),
    // A new text, or [] becoming one, of two rows is never made.
    refused("s(2, 3) = 'x'", "", kTwoRows, "", "''", "s"),
    refused("s(2, 1) = 'x'", "s = [];", kTwoRows, "double", "class(s)"),
    refused("s(2, 1) = 'x'", "s = [];", kTwoRows, "0  0", "num2str(size(s))"),
    // Loops and fields take the same way.
    refused("for k = 1:3, s(2, k) = 'a'; end", "s = 'abc';", kTwoRows, "abc"),
    refused("for k = 1:3, w(2, k) = 'a'; end", "", kTwoRows, "", "''", "w"),
    refused("t.f(2, 1) = 'x'", "t.f = 'abc';", kTwoRows, "abc", "t.f"),
    // A pick of the same row twice.
    refused("c = s([1 1], :)", "s = 'abc';", kTwoRows, "abc", "s", "c"),
    refused("c = s([1 1], 2)", "s = 'abc';", kTwoRows, "abc", "s", "c"),
};

void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.setup << " " << row.statement;
}

class TextOneRow : public EvaluatorFixture, public ::testing::WithParamInterface<Row> {};

TEST_P(TextOneRow, KeepsTheTextOneRowOrRefuses)
{
    const Row& row = GetParam();
    if (*row.setup)
        given({row.setup});
    const EvaluationResult r = run(QString::fromUtf8(row.statement));
    if (row.refusal) {
        EXPECT_NE(r.status, Success);
        // Within a list or a loop the message follows where it stopped.
        EXPECT_TRUE(r.errorMessage.endsWith(QString::fromUtf8(row.refusal))) << r.errorMessage.toStdString();
        if (!QString::fromUtf8(row.statement).contains(u';')) {
            EXPECT_EQ(r.errorMessage.toStdString(), row.refusal);
        }
    } else {
        ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    }
    if (row.absent) {
        EXPECT_FALSE(store.hasVariable(QString::fromUtf8(row.absent))) << row.absent;
    }
    const EvaluationResult v = run(QString::fromUtf8(row.probe));
    ASSERT_EQ(v.status, Success) << v.errorMessage.toStdString();
    ASSERT_TRUE(CompactText::isText(v.value)) << v.value.typeName();
    EXPECT_EQ(v.value.toString(), QString::fromUtf8(row.text.data(), qsizetype(row.text.size())));
}

INSTANTIATE_TEST_SUITE_P(Shapes, TextOneRow, ::testing::ValuesIn(kRows), nvrtest::namedBy(&Row::statement));

}  // namespace
