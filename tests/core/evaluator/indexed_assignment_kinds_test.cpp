#include "EvaluatorTestSupport.h"

#include "core/CompactText.h"
#include "core//LogicalValues.h"
#include "core/NVRComplexMatrix.h"

#include "tests/support/ParamNames.h"

#include <ostream>
#include <string>
#include <vector>

// The class an indexed assignment leaves: text into text stays text (and
// numbers go in as character codes), logical values into a logical array
// keep it logical, complex values make the target complex, and a deletion
// keeps the class of what it deletes from. Values are exact.
namespace {

enum class Kind { Text, Logical, Double, Complex, Refused };

struct Row {
    const char* statement;
    const char* setup;  // typed before it (may be empty)
    const char* name;   // the variable it leaves
    Kind kind;
    // Text: the text in UTF-8. Refused: the message.
    std::string text = {};
    // Numbers, logicals and real parts column-major, with the shape.
    std::vector<double> values = {};
    int rows = 0;
    int cols = 0;
    std::vector<double> imag = {};
};

Row text(const char* statement, const char* setup, std::string expected)
{
    return Row{statement, setup, "s", Kind::Text, std::move(expected)};
}

Row numbers(const char* statement, const char* setup, const char* name, Kind kind, std::vector<double> values,
            int rows, int cols, std::vector<double> imag = {})
{
    return Row{statement, setup, name, kind, "", std::move(values), rows, cols, std::move(imag)};
}

Row refused(const char* statement, const char* setup, const char* message)
{
    return Row{statement, setup, "", Kind::Refused, message};
}

const char* const kRightSide = "索引赋值的右侧必须是数值";

const Row kRows[] = {
    // Text into text: growth, ranges, steps, one character, beyond ASCII.
    text("s(end+1) = 'a'", "s = '';", "a"),
    text("s(1:2:end) = 'X'", "s = 'abcdef';", "XbXdXf"),
    text("s(2:3) = 'xy'", "s = 'abcdef';", "axydef"),
    text("s(end+1:end+3) = 'abc'", "s = 'ab';", "ababc"),
    text("s(k) = c", "s = 'abc'; k = 3; c = 'q';", "abq"),
    text("s(2) = '国'", "s = '中文';", "中国"),
    text("s(end+1) = 'x'", "s = '中文';", "中文x"),
    text("s(5) = 'e'", "s = 'ab';", std::string("ab\0\0e", 5)),
    text("s(3) = 'c'", "", std::string("\0\0c", 3)),
    text("s(end+1) = 'h'", "s = [];", "h"),
    // Numbers into text are character codes and keep it text.
    text("s(2) = 65", "s = 'abc';", "aAc"),
    text("s(1:2) = [72 105]", "s = 'abc';", "Hic"),
    // Text into numbers: the codes, a double.
    numbers("x(2) = 'a'", "x = [1 2 3];", "x", Kind::Double, {1, 97, 3}, 1, 3),
    // Logical into logical, growth included.
    numbers("L(2) = false", "L = true(1, 3);", "L", Kind::Logical, {1, 0, 1}, 1, 3),
    numbers("L(3) = true", "L = [true false];", "L", Kind::Logical, {1, 0, 1}, 1, 3),
    numbers("L(2, 3) = true", "L = false(2, 2);", "L", Kind::Logical, {0, 0, 0, 0, 0, 1}, 2, 3),
    numbers("L(1:2) = [false true]", "L = true(1, 3);", "L", Kind::Logical, {0, 1, 1}, 1, 3),
    numbers("L(2) = x > 1", "L = [true true]; x = 0;", "L", Kind::Logical, {1, 0}, 1, 2),
    numbers("b(2) = true", "b = false;", "b", Kind::Logical, {0, 1}, 1, 2),
    numbers("L(2) = true", "", "L", Kind::Logical, {0, 1}, 1, 2),
    numbers("L(2) = true", "L = [];", "L", Kind::Logical, {0, 1}, 1, 2),
    // Numbers into a logical array keep it logical: their truths are stored.
    numbers("L(2) = 5", "L = [true false];", "L", Kind::Logical, {1, 1}, 1, 2),
    numbers("L(2) = 0", "L = true(1, 3);", "L", Kind::Logical, {1, 0, 1}, 1, 3),
    // A logical into numbers stays a number.
    numbers("y(2) = true", "y = [1 2 3];", "y", Kind::Double, {1, 1, 3}, 1, 3),
    // Complex into real and complex.
    numbers("x(2) = 1i", "x = [1 2 3];", "x", Kind::Complex, {1, 0, 3}, 1, 3, {0, 1, 0}),
    numbers("z(2) = 5i", "z = [1+2i 3 4];", "z", Kind::Complex, {1, 0, 4}, 1, 3, {2, 5, 0}),
    numbers("z(end+1) = 1-1i", "z = [1+2i 3];", "z", Kind::Complex, {1, 3, 1}, 1, 3, {2, 0, -1}),
    // Deletion keeps the class.
    numbers("z(2) = []", "z = [1+2i 3 4];", "z", Kind::Complex, {1, 4}, 1, 2, {2, 0}),
    numbers("z(1) = []", "z = [1+2i 3 4];", "z", Kind::Double, {3, 4}, 1, 2),
    numbers("z(:, 1) = []", "z = [1+2i 3; 4 5i];", "z", Kind::Complex, {3, 0}, 2, 1, {0, 5}),
    numbers("L(2) = []", "L = [true false true];", "L", Kind::Logical, {1, 1}, 1, 2),
    numbers("L(:, 1) = []", "L = true(2, 2);", "L", Kind::Logical, {1, 1}, 2, 1),
    text("s(2) = []", "s = 'a中c';", "ac"),
    // '' deletes as [] does.
    text("s(s == ' ') = ''", "s = 'a b 中';", "ab中"),
    numbers("x(1) = ''", "x = [1 2 3];", "x", Kind::Double, {2, 3}, 1, 2),
    numbers("L(1) = ''", "L = [true false];", "L", Kind::Logical, {0}, 1, 1),
    // In loops, compiled or not: a logical array stays logical, numbers
    // written into it stored as their truths.
    numbers("for k = 1:5, L(k) = k > 2; end", "L = true(1, 5);", "L", Kind::Logical, {0, 0, 1, 1, 1}, 1, 5),
    numbers("for k = 1:3, M(1, k) = k == 2; end", "M = false(2, 3);", "M", Kind::Logical, {0, 0, 1, 0, 0, 0}, 2, 3),
    numbers("for k = 1:5, L(k) = 7; end", "L = true(1, 5);", "L", Kind::Logical, {1, 1, 1, 1, 1}, 1, 5),
    numbers("for k = 1:3, x(k) = k; end", "x = zeros(1, 3);", "x", Kind::Double, {1, 2, 3}, 1, 3),
    numbers("for k = 1:3, x(k) = k > 1; end", "x = zeros(1, 3);", "x", Kind::Double, {0, 1, 1}, 1, 3),
    numbers("for k = 1:4, L(k) = k > 2; L(1) = 7; end", "L = true(1, 4);", "L", Kind::Logical, {1, 0, 1, 1}, 1, 4),
    numbers("for k = 1:4, L(1) = 7; L(k) = k > 2; end", "L = true(1, 4);", "L", Kind::Logical, {1, 0, 1, 1}, 1, 4),
    numbers("for k = 1:3, z(k) = k; end", "z = [1i 2 3];", "z", Kind::Double, {1, 2, 3}, 1, 3),
    // Grown from [] in a loop: the class of what is written, as unrolled.
    numbers("for k = 1:3, L(k) = k > 1; end", "L = [];", "L", Kind::Logical, {0, 1, 1}, 1, 3),
    numbers("for k = 1:1, L(k) = true; end", "L = [];", "L", Kind::Logical, {1}, 1, 1),
    numbers("for k = 1:3, L(k) = k > 1; end", "L = zeros(1, 0);", "L", Kind::Double, {0, 1, 1}, 1, 3),
    numbers("for k = 1:3, y(k) = k; end", "y = [];", "y", Kind::Double, {1, 2, 3}, 1, 3),
    text("for k = 1:3, s(end+1) = 'a' + k; end", "s = '';", "bcd"),
    text("for k = 1:2:5, s(k) = 'Z'; end", "s = 'abcde';", "ZbZdZ"),
    // What stays refused keeps its message.
    refused("L(1) = 'a'", "L = [true false];", kRightSide),
    refused("z(3) = []", "z = [1i 2];", "索引超出矩阵范围 - 矩阵大小: 1x2, 线性索引: 3"),
    refused("s(2:3) = 'xyz'", "s = 'abc';", "赋值维度不匹配: 左侧2个元素，右侧3个元素"),
};

void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.setup << " " << row.statement;
}

class IndexedAssignmentKinds : public EvaluatorFixture, public ::testing::WithParamInterface<Row> {};

void expectLogical(const EvaluationResult& r, bool logical)
{
    EXPECT_EQ(LogicalValues::isLogical(r.value), logical) << r.value.typeName();
}

TEST_P(IndexedAssignmentKinds, LeavesTheValueAndClass)
{
    const Row& row = GetParam();
    if (*row.setup)
        given({row.setup});
    const EvaluationResult r = run(QString::fromUtf8(row.statement));
    if (row.kind == Kind::Refused) {
        EXPECT_NE(r.status, Success);
        EXPECT_EQ(r.errorMessage.toStdString(), row.text);
        return;
    }
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    const EvaluationResult v = run(QString::fromUtf8(row.name));
    ASSERT_EQ(v.status, Success) << v.errorMessage.toStdString();
    if (row.kind == Kind::Text) {
        ASSERT_TRUE(CompactText::isText(v.value)) << v.value.typeName();
        EXPECT_EQ(v.value.toString(), QString::fromUtf8(row.text.data(), qsizetype(row.text.size())));
        return;
    }
    EXPECT_FALSE(CompactText::isText(v.value));
    NVRComplexMatrix z;
    ASSERT_TRUE(toComplexMatrix(v.value, &z)) << v.value.typeName();
    const bool complex = isComplexMatrix(v.value) || v.value.metaType().id() == nvrComplexTypeId();
    EXPECT_EQ(complex, row.kind == Kind::Complex);
    expectLogical(v, row.kind == Kind::Logical);
    ASSERT_EQ(z.rows(), row.rows);
    ASSERT_EQ(z.cols(), row.cols);
    const std::vector<double> imag = row.imag.empty() ? std::vector<double>(row.values.size(), 0.0) : row.imag;
    for (int k = 0; k < row.rows * row.cols; ++k) {
        EXPECT_EQ(std::as_const(z.real()).eigen().data()[k], row.values[std::size_t(k)]) << "element " << k;
        EXPECT_EQ(std::as_const(z.imag()).eigen().data()[k], imag[std::size_t(k)]) << "element " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, IndexedAssignmentKinds, ::testing::ValuesIn(kRows),
                         nvrtest::namedBy(&Row::statement));

}  // namespace
