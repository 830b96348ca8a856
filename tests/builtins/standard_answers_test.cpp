// The standard answers of texts joined with numbers and character ranges,
// size's outputs and trailing singleton sizes, the NaN flags of max, min
// and the reductions, printf's starred widths and complex data, and
// struct(name, value, ...).
#include "BuiltinCaseTables.h"

#include "builtins/types/TypeBuiltins.h"

using builtincases::ErrorCase;
using builtincases::FieldCase;
using builtincases::kNaN;
using builtincases::OutputsCase;
using builtincases::ValueCase;

namespace {

// A typed expression whose value must be the text `expected` (class char).
struct TextCase {
    const char* text;
    const char* expected;
};

// GoogleTest finds this through the namespace of TextCase and shows the expression in its
// messages; without it a row would be printed as raw bytes.
inline void PrintTo(const TextCase& c, std::ostream* os) { *os << c.text; }

// The first base evaluates expressions, the second supplies the row; GoogleTest builds a new
// fixture object for each row.
class TextAnswers : public EvaluatorFixture, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextAnswers, IsThatText)
{
    const EvaluationResult r = run(QString::fromUtf8(GetParam().text));
    ASSERT_EQ(r.status, Success) << GetParam().text << ": " << r.errorMessage.toStdString();
    // The text alone would not prove the class: a number 3 held in a QVariant also turns into "3",
    // which is what sprintf('%g', 3 + 4i) has to give as a char.
    EXPECT_EQ(TypeBuiltins::className(r).toStdString(), "char") << GetParam().text;
    EXPECT_EQ(r.value.toString().toStdString(), GetParam().expected) << GetParam().text;
}

// In '%-%d' the part "%-%" prints a percent sign and the d stays a plain letter, so 4 is not
// printed; '%5%' likewise ignores its width. The matrix [1.5 2i; -3 4] is read down its columns,
// and the format starts again for each element: 1.5, -3, then 0 as the real part of 2i, then 4.
INSTANTIATE_TEST_SUITE_P(
    Rows, TextAnswers,
    ::testing::Values(
        // A literal joining a text with numbers is a text.
        TextCase{"['x', 65, 'y']", "xAy"}, TextCase{"[65 66 'c']", "ABc"}, TextCase{"['a', 98:100]", "abcd"},
        TextCase{"['', 72, 105]", "Hi"}, TextCase{"['v = ', 48 + 7]", "v = 7"},
        // A range between characters is a text.
        TextCase{"'a':'e'", "abcde"}, TextCase{"'a':2:'i'", "acegi"}, TextCase{"'e':-1:'a'", "edcba"},
        TextCase{"['<', 'a':'c', '>']", "<abc>"}, TextCase{"upper('a':'c')", "ABC"},
        // Printf: a starred negative width left-justifies, a negative
        // precision counts as none, as C's printf; complex data print their
        // real parts.
        TextCase{"sprintf('%*s', -5, 'ab')", "ab   "}, TextCase{"sprintf('[%*s]', 5, 'ab')", "[   ab]"},
        TextCase{"sprintf('%*d|', -4, 7)", "7   |"}, TextCase{"sprintf('%-*d|', 4, 7)", "7   |"},
        TextCase{"sprintf('%*.*f|', -8, 2, pi)", "3.14    |"}, TextCase{"sprintf('%.*f', -2, 0.5)", "0.500000"},
        TextCase{"sprintf('%-%d', 4)", "%d"}, TextCase{"sprintf('%5%|%d', 4)", "%|4"},
        TextCase{"sprintf('%g', 3 + 4i)", "3"}, TextCase{"sprintf('%d %d', [1+2i 3-4i])", "1 3"},
        TextCase{"sprintf('%g,', [1.5 2i; -3 4])", "1.5,-3,0,4,"}, TextCase{"fprintf('%g\\n', 3 + 4i)", "3\n"}),
    nvrtest::namedBy(&TextCase::text));

// Sizes of 1 after the second are dropped, so zeros(4, 5, 1) is 4 by 5. With omitnan a mean
// divides by the values kept, (1 + 3) / 2 = 2, and the median of 1, 3, 4 is 3. The flag may follow
// the empty second argument directly or come after a dimension: max([1 5; NaN 2]) with includenan
// gives [NaN 5] down the columns and [5; NaN] along dimension 2.
NVR_VALUE_TABLE(StandardNumbers,
    ValueCase{"double('a':'c')", {{97, 98, 99}}},
    ValueCase{"numel('a':'z')", {{26}}},
    ValueCase{"['x', 65, 'y'] + 0", {{120, 65, 121}}},
    ValueCase{"size(zeros(4, 5, 1))", {{4, 5}}},
    ValueCase{"ones(2, 3, 1, 1)", {{1, 1, 1}, {1, 1, 1}}},
    ValueCase{"size(rand(2, 2, 1))", {{2, 2}}},
    ValueCase{"size(zeros([4 5 1]))", {{4, 5}}},
    ValueCase{"size(true(2, 1, 1))", {{2, 1}}},
    // max and min skip NaN unless told to include it; the reductions
    // include it unless told to omit it (numpy: max/nanmax, sum/nansum,
    // mean/nanmean, median/nanmedian).
    ValueCase{"max([1 NaN 3], [], 'includenan')", {{kNaN}}},
    ValueCase{"max([1 NaN 3])", {{3}}},
    ValueCase{"max([1 NaN 3], [], 'omitnan')", {{3}}},
    ValueCase{"min([NaN 2 -1], [], 'includenan')", {{kNaN}}},
    ValueCase{"min([4 NaN 2], [], 'omitnan')", {{2}}},
    ValueCase{"max([1 5; NaN 2], [], 2, 'includenan')", {{5}, {kNaN}}},
    ValueCase{"max([1 5; NaN 2], [], 1, 'includenan')", {{kNaN, 5}}},
    ValueCase{"max([1 5; NaN 2], [], 'includenan')", {{kNaN, 5}}},
    ValueCase{"max([1 NaN 7], [3 4 NaN], 'includenan')", {{3, kNaN, kNaN}}},
    ValueCase{"min([1 NaN 7], [3 4 NaN])", {{1, 4, 7}}},
    ValueCase{"max([NaN 1 NaN 3], [], 'all', 'includenan')", {{kNaN}}},
    ValueCase{"sum([1 NaN 3], 'omitnan')", {{4}}},
    ValueCase{"sum([1 NaN 3], 'includenan')", {{kNaN}}},
    ValueCase{"mean([1 NaN 3], 'omitnan')", {{2}}},
    ValueCase{"median([1 NaN 3 4], 'omitnan')", {{3}}},
    ValueCase{"median([1 NaN 3])", {{kNaN}}},
    ValueCase{"prod([2 NaN 3], 'omitnan')", {{6}}},
    // Tests of texts and fields.
    ValueCase{"contains('hello world', 'o w')", {{1}}},
    ValueCase{"contains('hello', 'L')", {{0}}},
    ValueCase{"contains('hello', 'L', 'IgnoreCase', true)", {{1}}},
    ValueCase{"startsWith('hello', 'he')", {{1}}},
    ValueCase{"startsWith('hello', 'lo')", {{0}}},
    ValueCase{"endsWith('hello', 'lo')", {{1}}},
    ValueCase{"endsWith('hello', 'LO', 'IgnoreCase', 1)", {{1}}},
    ValueCase{"isfield(struct('a', 1), 'a')", {{1}}},
    ValueCase{"isfield(struct('a', 1), 'b')", {{0}}},
    ValueCase{"isfield(5, 'a')", {{0}}});

// Outputs of size beyond the second are 1. With includenan the index is that of the first NaN, so
// [1 NaN 3 NaN] gives 2, and without it 3, the place of the 3. In the last row the indices are
// columns: 1 stands in column 2 of the first row, NaN in column 1 of the second.
NVR_OUTPUTS_TABLE(SizeOutputs,
    OutputsCase{"[a, b, c] = size(ones(2, 3))", {"a", "b", "c"}, {{{2}}, {{3}}, {{1}}}},
    OutputsCase{"[a, b] = size(ones(2, 3))", {"a", "b"}, {{{2}}, {{3}}}},
    OutputsCase{"[a, b, c, d] = size(5)", {"a", "b", "c", "d"}, {{{1}}, {{1}}, {{1}}, {{1}}}},
    OutputsCase{"[a, b, c] = size('abcd')", {"a", "b", "c"}, {{{1}}, {{4}}, {{1}}}},
    OutputsCase{"[a, b, c] = size(zeros(0, 3))", {"a", "b", "c"}, {{{0}}, {{3}}, {{1}}}},
    OutputsCase{"[m, k] = max([1 NaN 3 NaN], [], 'includenan')", {"m", "k"}, {{{kNaN}}, {{2}}}},
    OutputsCase{"[m, k] = max([1 NaN 3 NaN])", {"m", "k"}, {{{3}}, {{3}}}},
    OutputsCase{"[m, k] = min([4 1; NaN 2], [], 2, 'includenan')", {"m", "k"}, {{{1}, {kNaN}}, {{2}, {1}}}});

// The first text is run for its effect, the second is read afterwards. v('a':'c') indexes by
// character codes 97 to 99, so v needs at least 99 elements. The fminsearch row is compared with
// the looser 1e-6, as a search only comes close to 2.
NVR_FIELD_TABLE(StoredThenRead,
    FieldCase{"t = 'a':'e';", "double(t(2:3))", {{98, 99}}},
    FieldCase{"v = 1:100;", "v('a':'c')", {{97, 98, 99}}},
    FieldCase{"s = struct('a', 1, 'b', [2 3]);", "s.a", {{1}}},
    FieldCase{"s = struct('a', 1, 'b', [2 3]);", "s.b", {{2, 3}}},
    FieldCase{"s = struct('a', 1, 'b', [2 3]);", "s.b(2) * 10", {{30}}},
    FieldCase{"s = struct('name', 'xy', 'n', 2);", "double(s.name)", {{120, 121}}},
    FieldCase{"s = struct('a', 1); s.c = 4;", "s.a + s.c", {{5}}},
    FieldCase{"s = struct(); s.k = 3;", "s.k", {{3}}},
    FieldCase{"o = optimset(struct('TolX', 1e-3));", "o.TolX", {{1e-3}}},
    FieldCase{"x = fminsearch(@(x) (x - 2)^2, 0, struct('TolX', 1e-10, 'TolFun', 1e-12));", "x", {{2}}, 1e-6});

// The zeros row is the counterpart of zeros(4, 5, 1) above: a third size is refused when it is not
// 1. eye refuses it even when it is 1.
NVR_ERROR_TABLE(StructRefusals,
    ErrorCase{"struct('a')", 4, "struct函数需要成对的字段名和值"},
    ErrorCase{"struct('a', 1, 'b')", 4, "struct函数需要成对的字段名和值"},
    ErrorCase{"struct(1, 2)", 4, "struct函数的字段名必须是文本"},
    ErrorCase{"struct('1a', 2)", 4, "无效的字段名: 1a"},
    ErrorCase{"contains('abc')", 4, "contains函数需要2或4个参数"},
    ErrorCase{"startsWith(1, 'a')", 4, "startsWith函数的前两个参数必须是文本"},
    ErrorCase{"endsWith('a', 'a', 'Case', 1)", 4, "endsWith函数的选项只能是'IgnoreCase'"},
    ErrorCase{"isfield(1)", 4, "isfield函数需要2个参数"},
    ErrorCase{"zeros(2, 3, 4)", 4, "zeros function requires 1 or 2 parameters"},
    ErrorCase{"eye(2, 2, 1)", 4, "eye function requires 1 or 2 parameters"});

// Adds nothing to the evaluator fixture; it gives the test below a suite name of its own.
class StructAnswers : public EvaluatorFixture {};

TEST_F(StructAnswers, ClassAndFields)
{
    given({"s = struct('a', 1, 'b', [2 3]);"});
    EXPECT_EQ(run(QStringLiteral("class(s)")).value.toString(), QStringLiteral("struct"));
    // Reads the stored variable itself and not an evaluated answer. A value that cannot become a
    // map would give an empty one, and the comparison of keys would fail.
    const QVariantMap fields = store.getVariable(QStringLiteral("s")).data.toMap();
    // QVariantMap returns its keys in ascending order, so this proves which fields exist, not the
    // order in which struct received them.
    EXPECT_EQ(fields.keys(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

} // namespace
