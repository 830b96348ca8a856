// Values keep their class and shape: every operator of the class table and
// every element-wise, reduction and remainder built-in of the built-in
// table, with double, int32, logical and text operands and empty operands
// of each shape (0x0, 1x0, 0x3, the empty text), give the class and size
// the language gives. The expected rule is written here on its own, as the
// language states it, not read from the code:
//   arithmetic          int32 when an operand is int32, else double
//   comparison, & | ~    logical
//   && ||               logical scalars; an empty operand is refused
//   unary - +           int32 kept, everything else double
//   transposes          class kept, sides swapped
//   element-wise f(x)   the operand's size; int32 kept by abs, sign, round,
//                       fix, floor, ceil, real, imag, conj and refused by
//                       the functions of floating-point values only
//   sum, prod           int32 kept; [] and 1x0 give 1x1, 0x3 gives 1x3
//   cumsum, cumprod     int32 kept; the operand's size
//   min, max            int32 kept; a row gives 1x1, [] gives []
//   mod, rem            int32 kept; the size of the non-scalar operand
#include "../core/evaluator/EvaluatorTestSupport.h"
#include "tests/support/ParamNames.h"

#include "builtins/elementary/ElementaryBuiltins.h"
#include "core/ClassRules.h"
#include "core/CompactText.h"

#include <QSet>

#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Cls { Double, Int32, Logical, Char, Refused };

const char* clsName(Cls c)
{
    switch (c) {
    case Cls::Int32: return "int32";
    case Cls::Logical: return "logical";
    case Cls::Char: return "char";
    case Cls::Refused: return "(refused)";
    default: return "double";
    }
}

struct Operand {
    const char* text;
    Cls cls;
    int rows;
    int cols;
    bool scalar() const { return rows == 1 && cols == 1; }
    bool empty() const { return rows == 0 || cols == 0; }
};

const std::vector<Operand>& scalars()
{
    static const std::vector<Operand> v{
        {"2", Cls::Double, 1, 1}, {"int32(2)", Cls::Int32, 1, 1}, {"true", Cls::Logical, 1, 1}, {"'a'", Cls::Char, 1, 1}};
    return v;
}

const std::vector<Operand>& rowsOfThree()
{
    static const std::vector<Operand> v{{"[1 2 3]", Cls::Double, 1, 3},
                                        {"int32([1 2 3])", Cls::Int32, 1, 3},
                                        {"[true false true]", Cls::Logical, 1, 3},
                                        {"'abc'", Cls::Char, 1, 3}};
    return v;
}

const std::vector<Operand>& empties()
{
    static const std::vector<Operand> v{{"[]", Cls::Double, 0, 0},
                                        {"zeros(1, 0)", Cls::Double, 1, 0},
                                        {"zeros(0, 3)", Cls::Double, 0, 3},
                                        {"''", Cls::Char, 0, 0},
                                        {"int32(zeros(0, 3))", Cls::Int32, 0, 3},
                                        {"true(1, 0)", Cls::Logical, 1, 0}};
    return v;
}

std::vector<Operand> allOperands()
{
    std::vector<Operand> all = scalars();
    all.insert(all.end(), rowsOfThree().begin(), rowsOfThree().end());
    all.insert(all.end(), empties().begin(), empties().end());
    return all;
}

struct Expect {
    std::string text;
    Cls cls;
    int rows = 0;
    int cols = 0;
};

void PrintTo(const Expect& e, std::ostream* os) { *os << e.text; }

// The operators of the language, as this test knows them.
const std::vector<std::string> kArithmetic{"+", "-", ".*", "./", ".\\", ".^", "*", "/", "\\", "^"};
const std::vector<std::string> kElementwise{"+", "-", ".*", "./", ".\\", ".^"};
const std::vector<std::string> kComparison{"==", "~=", "<", "<=", ">", ">="};
const std::vector<std::string> kLogical{"&", "|"};
const std::vector<std::string> kShortCircuit{"&&", "||"};

bool among(const std::vector<std::string>& list, const std::string& op)
{
    for (const std::string& x : list)
        if (x == op)
            return true;
    return false;
}

Cls arithmetic(Cls a, Cls b)
{
    return a == Cls::Int32 || b == Cls::Int32 ? Cls::Int32 : Cls::Double;
}

Cls binaryClass(const std::string& op, Cls a, Cls b)
{
    if (among(kComparison, op) || among(kLogical, op) || among(kShortCircuit, op))
        return Cls::Logical;
    return arithmetic(a, b);
}

// Pairs whose sizes the operator takes: element-wise operators any pair
// with a scalar or of one size; the matrix operators a scalar with a
// scalar or with what the scalar divides or scales.
bool takes(const std::string& op, const Operand& a, const Operand& b)
{
    if (among(kShortCircuit, op))
        return a.scalar() && b.scalar();
    const bool sameSize = a.rows == b.rows && a.cols == b.cols;
    if (among(kElementwise, op) || among(kComparison, op) || among(kLogical, op))
        return a.scalar() || b.scalar() || sameSize;
    if (op == "*")
        return a.scalar() || b.scalar();
    if (op == "/")
        return b.scalar();
    if (op == "\\")
        return a.scalar();
    return a.scalar() && b.scalar();
}

std::vector<Expect> operatorCases()
{
    std::vector<Expect> out;
    std::vector<std::string> ops = kArithmetic;
    ops.insert(ops.end(), kComparison.begin(), kComparison.end());
    ops.insert(ops.end(), kLogical.begin(), kLogical.end());
    ops.insert(ops.end(), kShortCircuit.begin(), kShortCircuit.end());
    const std::vector<Operand> all = allOperands();
    for (const std::string& op : ops) {
        for (const Operand& a : all) {
            for (const Operand& b : all) {
                if (!(a.scalar() || b.scalar()) && (a.rows != b.rows || a.cols != b.cols))
                    continue;
                const std::string text = std::string(a.text) + " " + op + " " + b.text;
                if (among(kShortCircuit, op) && !takes(op, a, b)) {
                    // && and || refuse an operand that is not one value,
                    // once they reach it: every scalar here is true.
                    if (!a.scalar() || op == "&&")
                        out.push_back({text, Cls::Refused});
                    else
                        out.push_back({text, Cls::Logical, 1, 1});
                    continue;
                }
                if (!takes(op, a, b))
                    continue;
                const Operand& shape = a.scalar() ? b : a;
                out.push_back({text, binaryClass(op, a.cls, b.cls), shape.rows, shape.cols});
            }
        }
    }
    for (const Operand& a : all) {
        const Cls sign = a.cls == Cls::Int32 ? Cls::Int32 : Cls::Double;
        out.push_back({std::string("-") + a.text, sign, a.rows, a.cols});
        out.push_back({std::string("+") + a.text, sign, a.rows, a.cols});
        out.push_back({std::string("~") + a.text, Cls::Logical, a.rows, a.cols});
        // A text column has no form of its own here: texts are rows.
        if (a.cls != Cls::Char) {
            out.push_back({std::string("(") + a.text + ")'", a.cls, a.cols, a.rows});
            out.push_back({std::string("(") + a.text + ").'", a.cls, a.cols, a.rows});
        }
    }
    return out;
}

// The element-wise built-ins of the built-in table, by the rule they follow.
const QSet<QString> kKeepInt32{"abs", "sign", "round", "fix", "floor", "ceil", "real", "imag", "conj"};
const QSet<QString> kFloatingOnly{"sqrt", "exp",  "log",  "log2",  "log10", "sin",     "cos",     "tan",     "asin",
                                  "acos", "atan", "sinh", "cosh", "tanh",  "log1p", "expm1", "reallog", "realsqrt"};
// The standard int32 answer of these is not settled here; their other
// operands are still checked.
const QSet<QString> kInt32Unsettled{"pow2", "angle"};
const QSet<QString> kConstants{"pi", "e", "inf", "nan"};
const QSet<QString> kInsideOne{"asin", "acos"};

std::vector<Expect> elementwiseCases()
{
    std::vector<Expect> out;
    for (const ElementaryBuiltins::Row& row : ElementaryBuiltins::rows()) {
        const QString name = QString::fromLatin1(row.name);
        if (kConstants.contains(name))
            continue;
        for (const Operand& a : allOperands()) {
            const std::string text = row.name + std::string("(") + a.text + ")";
            if (a.cls == Cls::Int32) {
                if (kKeepInt32.contains(name))
                    out.push_back({text, Cls::Int32, a.rows, a.cols});
                else if (kFloatingOnly.contains(name))
                    out.push_back({text, Cls::Refused});
                continue;
            }
            // Values outside [-1, 1] are asin's and acos's complex plane,
            // which is not the class question asked here.
            if (kInsideOne.contains(name) && (a.cls == Cls::Char || a.cls == Cls::Double) && !a.empty())
                continue;
            out.push_back({text, Cls::Double, a.rows, a.cols});
        }
    }
    return out;
}

std::vector<Expect> reductionCases()
{
    std::vector<Expect> out;
    const auto keep = [](const Operand& a) { return a.cls == Cls::Int32 ? Cls::Int32 : Cls::Double; };
    for (const Operand& a : allOperands()) {
        for (const char* f : {"sum", "prod"}) {
            // One value per column: a row or an empty 0x0 or 1x0 gives one.
            const int cols = a.rows == 0 && a.cols > 0 ? a.cols : 1;
            out.push_back({std::string(f) + "(" + a.text + ")", keep(a), 1, cols});
        }
        for (const char* f : {"cumsum", "cumprod"})
            out.push_back({std::string(f) + "(" + a.text + ")", keep(a), a.rows, a.cols});
        if (a.cls != Cls::Logical && (!a.empty() || (a.rows == 0 && a.cols == 0))) {
            for (const char* f : {"min", "max"})
                out.push_back({std::string(f) + "(" + a.text + ")", keep(a), a.empty() ? 0 : 1, a.empty() ? 0 : 1});
        }
        for (const char* f : {"mod", "rem"}) {
            out.push_back({std::string(f) + "(" + a.text + ", 2)", keep(a), a.rows, a.cols});
            out.push_back({std::string(f) + "(7, " + a.text + ")", keep(a), a.rows, a.cols});
        }
    }
    return out;
}

class ClassTable : public EvaluatorFixture, public ::testing::WithParamInterface<Expect> {
protected:
    void check(const Expect& e)
    {
        const QString text = QString::fromStdString(e.text);
        const EvaluationResult value = run(text);
        if (e.cls == Cls::Refused) {
            EXPECT_NE(value.status, Success) << e.text << " was not refused";
            return;
        }
        ASSERT_EQ(value.status, Success) << e.text << ": " << value.errorMessage.toStdString();
        const EvaluationResult cls = run(QStringLiteral("class(%1)").arg(text));
        ASSERT_EQ(cls.status, Success) << e.text << ": " << cls.errorMessage.toStdString();
        EXPECT_EQ(cls.value.toString().toStdString(), clsName(e.cls)) << e.text;
        const EvaluationResult size = run(QStringLiteral("size(%1)").arg(text));
        ASSERT_EQ(size.status, Success) << e.text << ": " << size.errorMessage.toStdString();
        const NVRMatrixDouble sides = matrixOf(size);
        ASSERT_EQ(sides.cols(), 2) << e.text;
        EXPECT_EQ(sides(0, 0), e.rows) << e.text << " rows";
        EXPECT_EQ(sides(0, 1), e.cols) << e.text << " cols";
    }
};

std::string nameOf(const ::testing::TestParamInfo<Expect>& info)
{
    return nvrtest::caseName(info.index, info.param.text.c_str());
}

class OperatorClasses : public ClassTable {};
TEST_P(OperatorClasses, KeepClassAndShape) { check(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, OperatorClasses, ::testing::ValuesIn(operatorCases()), nameOf);

class ElementwiseClasses : public ClassTable {};
TEST_P(ElementwiseClasses, KeepClassAndShape) { check(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, ElementwiseClasses, ::testing::ValuesIn(elementwiseCases()), nameOf);

class ReductionClasses : public ClassTable {};
TEST_P(ReductionClasses, KeepClassAndShape) { check(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, ReductionClasses, ::testing::ValuesIn(reductionCases()), nameOf);

// Every element-wise built-in of the table follows a rule this test names.
TEST(ClassTableCoverage, EveryElementwiseBuiltinHasARule)
{
    for (const ElementaryBuiltins::Row& row : ElementaryBuiltins::rows()) {
        const QString name = QString::fromLatin1(row.name);
        EXPECT_TRUE(kKeepInt32.contains(name) || kFloatingOnly.contains(name) || kInt32Unsettled.contains(name)
                    || kConstants.contains(name))
            << row.name << " has no class rule in this test";
    }
}

// The code's operator list is the language's.
TEST(ClassTableCoverage, TheOperatorListIsTheLanguages)
{
    QStringList ops;
    for (const auto* list : {&kArithmetic, &kComparison, &kLogical, &kShortCircuit})
        for (const std::string& op : *list)
            ops << QString::fromStdString(op);
    for (const QString& op : ops)
        EXPECT_TRUE(ClassRules::binaryOperators().contains(op)) << op.toStdString();
    for (const char* op : {"-", "+", "~", "'", ".'"})
        EXPECT_TRUE(ClassRules::unaryOperators().contains(QString::fromLatin1(op))) << op;
}

// Logical operators refuse NaN, as conditions do; && and || only when the
// NaN is reached.
class NaNTruth : public EvaluatorFixture, public ::testing::WithParamInterface<Expect> {};
TEST_P(NaNTruth, IsRefused)
{
    const Expect& e = GetParam();
    const EvaluationResult r = run(QString::fromStdString(e.text));
    if (e.cls == Cls::Refused) {
        EXPECT_NE(r.status, Success) << e.text;
        EXPECT_TRUE(r.errorMessage.contains(QStringLiteral("NaN's cannot be converted to logicals")))
            << e.text << ": " << r.errorMessage.toStdString();
        return;
    }
    ASSERT_EQ(r.status, Success) << e.text << ": " << r.errorMessage.toStdString();
}
INSTANTIATE_TEST_SUITE_P(Table, NaNTruth,
                         ::testing::Values(Expect{"[1 -2 3] & NaN", Cls::Refused}, Expect{"0 | NaN", Cls::Refused},
                                           Expect{"~NaN", Cls::Refused}, Expect{"NaN && 1", Cls::Refused},
                                           Expect{"1 && NaN", Cls::Refused}, Expect{"0 || NaN", Cls::Refused},
                                           Expect{"NaN | [0 1]", Cls::Refused}, Expect{"~[1 NaN]", Cls::Refused},
                                           Expect{"[NaN 1] & [1 1]", Cls::Refused}, Expect{"0 && NaN", Cls::Logical},
                                           Expect{"1 || NaN", Cls::Logical}, Expect{"NaN == NaN", Cls::Logical}),
                         nameOf);

}  // namespace
