// A built-in called on a comparison (any(x > 2), find(A ~= B), xor of two)
// reads the comparison's operands in place when both are plain doubles:
// every call of each such built-in, on every comparison operator and every
// kind of operand pair (a number on either side, two arrays, rows, columns,
// matrices, empties, NaN and Inf, long ones read over the cores, and pairs
// the operator refuses or that are no plain doubles), answers exactly what
// it answers when the comparison is first stored in a variable: the same
// value bit for bit, size, class and kind, or the same error.
#include "EvaluatorTestSupport.h"

#include "core/ClassRules.h"
#include "core/EvaluatorResults.h"

#include <cstring>
#include <string>

namespace {

struct Pair {
    const char* left;
    const char* right;
};

// Operand pairs, each operand a name set up below or a literal.
const std::vector<Pair>& pairs()
{
    static const std::vector<Pair> list = {
        {"R", "2"},     {"2", "R"},     {"R", "Q"},      {"C", "2"},       {"0", "C"},    {"C", "D"},
        {"M", "2"},     {"2", "M"},     {"M", "N"},      {"R", "NaN"},     {"Inf", "M"},  {"M", "-Inf"},
        {"E", "1"},     {"E", "G"},     {"Z", "0"},      {"O", "1"},       {"2", "3"},    {"K", "M"},
        {"P", "1"},     {"P", "P"},     {"B", "0"},      {"0", "B"},       {"B", "B2"},   {"BM", "1"},
        {"BM", "BM2"},  {"B", "9"},     {"R", "M"},      {"R", "C"},       {"R", "int32(2)"},
        {"R", "'a'"},   {"R", "1+2i"},  {"L", "0"},      {"R", "true"},    {"W", "1"},     {"W", "W"},
    };
    return list;
}

const char* const kOperators[] = {"<", "<=", ">", ">=", "==", "~=", "!="};

// The calls, `#` standing for the comparison and `@` for a second one (the
// next operator on the same pair).
const char* const kCalls[] = {
    "any(#)",        "all(#)",          "nnz(#)",          "find(#)",        "sum(#)",
    "find(#, 2)",    "find(#, 3, 'last')", "find(#, 1, 'first')", "find(#, 0)", "find(#, 2, 'middle')",
    "any(#, 2)",     "all(#, 1)",       "sum(#, 2)",       "nnz(#, 1)",      "any(#, 1, 2, 3)",
    "xor(#, @)",     "xor(#)",          "xor(#, 1)",       "xor(1, #)",      "any((#))",
    "all(# + 0)",    "sum(#, 'double')", "size(find(#))", "size(find(#, 1))", "class(any(#))",
};

// The workspace every case starts from: NaN, Inf and both zeros among
// ordinary numbers; long arrays past the length read over the cores.
const char* const kSetup[] = {
    "R = [1 NaN 3 Inf -Inf 2 0 -0 5 2];",
    "Q = [2 NaN 1 Inf 4 2 -0 0 NaN -Inf];",
    "C = R';",
    "D = Q';",
    "M = [1 NaN 3; Inf -Inf 2; 0 -0 5; 2 2 NaN];",
    "N = [2 NaN 1; Inf 4 2; -0 0 NaN; -Inf 2 7];",
    "E = zeros(0, 3);",
    "G = ones(0, 3);",
    "Z = zeros(1, 0);",
    "O = [];",
    "K = 2 * ones(1, 1);",
    "P = [3 -1];",
    "B = mod(1:300000, 7) - 3;",
    "B(1000) = NaN;",
    "B2 = mod((1:300000) * 3, 5) - 2;",
    "BM = reshape(B, 600, 500);",
    "BM2 = reshape(B2, 600, 500);",
    "L = R > 1;",
    "W = reshape(1:8, 2, 2, 2) - 4;",
};

struct FormCase {
    std::string name;
    Pair pair;
    const char* op;
    const char* next;
};

std::ostream& operator<<(std::ostream& os, const FormCase& c) { return os << c.name; }

std::string wordOf(const char* op)
{
    static const std::vector<std::pair<std::string, std::string>> words = {
        {"<", "lt"}, {"<=", "le"}, {">", "gt"}, {">=", "ge"}, {"==", "eq"}, {"~=", "ne"}, {"!=", "bangne"}};
    for (const auto& w : words)
        if (w.first == op)
            return w.second;
    return "op";
}

std::string identifier(const char* text)
{
    std::string out;
    for (const char* p = text; *p; ++p)
        out += std::isalnum(static_cast<unsigned char>(*p)) ? *p : (*p == '-' ? 'm' : '_');
    return out;
}

std::vector<FormCase> formCases()
{
    std::vector<FormCase> out;
    const int ops = int(std::size(kOperators));
    for (std::size_t k = 0; k < pairs().size(); ++k)
        for (int o = 0; o < ops; ++o) {
            const Pair& p = pairs()[k];
            out.push_back({std::to_string(k) + "_" + identifier(p.left) + "_" + wordOf(kOperators[o]) + "_" +
                               identifier(p.right),
                           p, kOperators[o], kOperators[(o + 1) % ops]});
        }
    return out;
}

QString replaced(QString call, const QString& first, const QString& second)
{
    call.replace(QLatin1Char('#'), first);
    call.replace(QLatin1Char('@'), second);
    return call;
}

class ComparisonForms : public EvaluatorFixture, public ::testing::WithParamInterface<FormCase> {
protected:
    void SetUp() override
    {
        for (const char* line : kSetup) {
            const EvaluationResult r = run(QString::fromUtf8(line));
            ASSERT_EQ(r.status, Success) << line << ": " << r.errorMessage.toStdString();
        }
    }

    // Runs the lines in order; the first failure, or the last success.
    EvaluationResult runAll(const QStringList& lines)
    {
        EvaluationResult r;
        for (const QString& line : lines) {
            r = run(line);
            if (r.status != Success)
                return r;
        }
        return r;
    }

    EvaluationResult held(const char* name)
    {
        bool found = false;
        EvaluationResult r = ev.variableResult(QString::fromLatin1(name), &found);
        EXPECT_TRUE(found) << name;
        return r;
    }
};

// Whether two values are the same: kind, class, size and every element's bits.
::testing::AssertionResult sameValue(const EvaluationResult& a, const EvaluationResult& b)
{
    if (a.value.typeId() != b.value.typeId() || a.valueType != b.valueType)
        return ::testing::AssertionFailure() << "kinds " << a.value.typeName() << "/" << a.valueType << " and "
                                             << b.value.typeName() << "/" << b.valueType;
    if (ClassRules::of(a.value) != ClassRules::of(b.value))
        return ::testing::AssertionFailure() << "classes " << ClassRules::nameOf(ClassRules::of(a.value)).toStdString()
                                             << " and " << ClassRules::nameOf(ClassRules::of(b.value)).toStdString();
    const NVRMatrixDouble* x = heldMatrix(a);
    const NVRMatrixDouble* y = heldMatrix(b);
    if (bool(x) != bool(y))
        return ::testing::AssertionFailure() << "one is a matrix";
    if (x) {
        if (x->rows() != y->rows() || x->cols() != y->cols() || x->isLogical() != y->isLogical()
            || x->isNDArray() != y->isNDArray())
            return ::testing::AssertionFailure() << "sizes " << x->rows() << "x" << x->cols() << " and " << y->rows()
                                                 << "x" << y->cols();
        if (x->numel() > 0
            && std::memcmp(x->eigen().data(), y->eigen().data(), std::size_t(x->numel()) * sizeof(double)) != 0)
            return ::testing::AssertionFailure() << "elements differ";
        return ::testing::AssertionSuccess();
    }
    if (a.value.typeId() == QMetaType::Double) {
        const double u = a.value.toDouble();
        const double v = b.value.toDouble();
        if (std::memcmp(&u, &v, sizeof u) != 0)
            return ::testing::AssertionFailure() << u << " and " << v;
        return ::testing::AssertionSuccess();
    }
    if (a.value != b.value)
        return ::testing::AssertionFailure() << a.value.toString().toStdString() << " and "
                                             << b.value.toString().toStdString();
    return ::testing::AssertionSuccess();
}

TEST_P(ComparisonForms, AnswerAsTheirStoredArrays)
{
    const FormCase& c = GetParam();
    const QString l = QString::fromUtf8(c.pair.left);
    const QString r = QString::fromUtf8(c.pair.right);
    const QString first = l + QLatin1Char(' ') + QString::fromUtf8(c.op) + QLatin1Char(' ') + r;
    const QString second = l + QLatin1Char(' ') + QString::fromUtf8(c.next) + QLatin1Char(' ') + r;
    for (const char* call : kCalls) {
        const QString text = QString::fromUtf8(call);
        SCOPED_TRACE(replaced(text, first, second).toStdString());
        for (const char* name : {"r1", "r2", "m1", "m2"})
            store.removeVariable(QString::fromLatin1(name));
        const EvaluationResult inPlace = run(QStringLiteral("r1 = ") + replaced(text, first, second) + QLatin1Char(';'));
        const EvaluationResult stored = runAll({QStringLiteral("m1 = ") + first + QLatin1Char(';'),
                                                QStringLiteral("m2 = ") + second + QLatin1Char(';'),
                                                QStringLiteral("r2 = ") + replaced(text, QStringLiteral("m1"), QStringLiteral("m2"))
                                                    + QLatin1Char(';')});
        ASSERT_EQ(inPlace.status, stored.status) << inPlace.errorMessage.toStdString() << " | "
                                                 << stored.errorMessage.toStdString();
        if (inPlace.status != Success) {
            EXPECT_EQ(inPlace.errorMessage, stored.errorMessage);
            continue;
        }
        EXPECT_TRUE(sameValue(held("r1"), held("r2")));
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, ComparisonForms, ::testing::ValuesIn(formCases()),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.name; });

// The numbers the forms answer, checked against the elements themselves
// (numpy gives the same: np.any, np.count_nonzero, np.flatnonzero + 1).
TEST_F(EvaluatorFixture, ComparisonFormsAnswerTheirNumbers)
{
    given({"x = [1 NaN 3 Inf -Inf 2 0 -0 5 2];", "A = [1 NaN; 3 0];"});
    const struct {
        const char* text;
        std::vector<double> values;
        int rows;
        int cols;
    } rowsOf[] = {
        {"find(x > 2)", {3, 4, 9}, 1, 3},
        {"find(x ~= x)", {2}, 1, 1},
        {"find(x == 0)", {7, 8}, 1, 2},
        {"find(x' < 1)", {5, 7, 8}, 3, 1},
        {"find(A >= 1)", {1, 2}, 2, 1},
        {"find(x >= 2, 2, 'last')", {9, 10}, 1, 2},
        {"any(A > 2)", {1, 0}, 1, 2},
        {"all(A ~= 0)", {1, 0}, 1, 2},
        {"sum(A == A)", {2, 1}, 1, 2},
        {"xor(x > 1, x < 3)", {1, 0, 1, 1, 1, 0, 1, 1, 1, 0}, 1, 10},
    };
    for (const auto& row : rowsOf) {
        const EvaluationResult r = run(QString::fromUtf8(row.text));
        ASSERT_EQ(r.status, Success) << row.text << ": " << r.errorMessage.toStdString();
        const NVRMatrixDouble* m = heldMatrix(r);
        if (!m && row.values.size() == 1) {
            EXPECT_EQ(heldNumber(r), row.values[0]) << row.text;
            continue;
        }
        ASSERT_TRUE(m) << row.text;
        NVRMatrixDouble expected(row.rows, row.cols);
        for (int k = 0; k < row.rows * row.cols; ++k)
            expected.eigen().data()[k] = row.values[std::size_t(k)];
        EXPECT_TRUE(matrixNear(*m, expected, 0.0)) << row.text;
    }
    const struct {
        const char* text;
        double value;
    } numbers[] = {{"nnz(x > 1)", 5}, {"nnz(x ~= 2)", 8}, {"sum(x <= 0)", 3}, {"any(x > Inf)", 0},
                   {"all(x == x)", 0}, {"all(x > -Inf | x ~= x)", 0}, {"any(x ~= x)", 1}, {"nnz(2 < x)", 3}};
    for (const auto& n : numbers) {
        const EvaluationResult r = run(QString::fromUtf8(n.text));
        ASSERT_EQ(r.status, Success) << n.text << ": " << r.errorMessage.toStdString();
        EXPECT_EQ(heldNumber(r), n.value) << n.text;
    }
}

// find asked for several outputs takes the comparison's array: the rows,
// columns and values of find of the stored array.
TEST_F(EvaluatorFixture, FindOfAComparisonWithSeveralOutputs)
{
    given({"M = [1 NaN 3; Inf -Inf 2; 0 -0 5; 2 2 NaN];", "[r1, c1, v1] = find(M > 1);", "m = M > 1;",
           "[r2, c2, v2] = find(m);", "[p1, q1] = find(M(:)' ~= 2, 2);", "w = M(:)' ~= 2;", "[p2, q2] = find(w, 2);"});
    for (const char* name : {"r", "c", "v", "p", "q"}) {
        bool found1 = false;
        bool found2 = false;
        const EvaluationResult a = ev.variableResult(QString::fromLatin1(name) + QLatin1Char('1'), &found1);
        const EvaluationResult b = ev.variableResult(QString::fromLatin1(name) + QLatin1Char('2'), &found2);
        ASSERT_TRUE(found1 && found2) << name;
        EXPECT_TRUE(sameValue(a, b)) << name;
    }
}

}  // namespace
