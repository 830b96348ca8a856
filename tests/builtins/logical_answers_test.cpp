// Built-ins whose answer is a truth value answer with a logical value: for
// each such name of the built-in table (the is* tests, the comparisons and
// the truth-value reductions), every argument form it accepts gives class
// "logical", and the answer selects elements as a mask.
#include "../core/evaluator/EvaluatorTestSupport.h"
#include "SeenValue.h"

#include "core/BuiltinTable.h"
#include "core/LogicalValues.h"

#include <QStringList>

#include <string>

namespace {

// Each inner list holds the arguments of one call as source text. The test tries every list on
// every name and skips those a name refuses, so arities and types mix freely here. A form added
// here must give a logical answer from each listed name that accepts it.
const QList<QStringList> kForms = {
    {QStringLiteral("[1 NaN 3 Inf]")},
    {QStringLiteral("[1 2; 2 5]")},
    {QStringLiteral("[1 0; 0 3]")},
    {QStringLiteral("5")},
    {QStringLiteral("[]")},
    {QStringLiteral("'abc'")},
    {QStringLiteral("[1 2 3]"), QStringLiteral("[2 3]")},
    {QStringLiteral("[1 0 2]"), QStringLiteral("[0 0 1]")},
    {QStringLiteral("4"), QStringLiteral("[2 4]")},
    {QStringLiteral("'abc'"), QStringLiteral("'abc'")},
    {QStringLiteral("'abc'"), QStringLiteral("'abd'"), QStringLiteral("2")},
    {QStringLiteral("[1 2 3]"), QStringLiteral("'double'")},
    {QStringLiteral("[1 2 3]"), QStringLiteral("[1 2.0000000001 4]"), QStringLiteral("1e-6")},
    {QStringLiteral("[4 1; 1 3]"), QStringLiteral("1"), QStringLiteral("1")},
};

// Truth-value answers outside the is* names.
bool answersTruth(const QString& name)
{
    static const QStringList others = QStringLiteral(
        "any all xor strcmp strcmpi strncmp logical true false contains startswith endswith").split(u' ');
    // The prefix match is case-sensitive and open-ended: a set table entry whose name starts with
    // "is" joins the test without being listed.
    return (name.startsWith(QLatin1String("is")) || others.contains(name));
}

class LogicalAnswers : public EvaluatorFixture, public ::testing::WithParamInterface<QString> {
protected:
    // V(m) for V of m's size holding 1, 2, ...: the positions m marks.
    void expectMask(const QString& typed, const EvaluationResult& r)
    {
        NVRMatrixDouble m;
        // An answer that does not convert to a matrix is read as a single truth value and becomes
        // 1x1, so V is just 1 and the mask picks it or nothing.
        if (!VariantValues::toMatrix(r.value, &m))
            m = NVRMatrixDouble(1, 1, r.value.toBool() ? 1.0 : 0.0);
        // V numbers its elements in storage order, the order a mask selects in. For isnan([1 NaN 3
        // Inf]) the mask is 0 1 0 0, V is 1 2 3 4 and marked ends as {2}. An empty answer leaves
        // marked empty.
        NVRMatrixDouble v(m.rows(), m.cols());
        std::vector<double> marked;
        for (long long k = 0; k < m.numel(); ++k) {
            v.eigen().data()[k] = double(k + 1);
            if (m.eigen().data()[k] != 0.0)
                marked.push_back(double(k + 1));
        }
        store.addMatrixVariable(QStringLiteral("V"), v);
        // The answer goes in with its own type and value, not as the double matrix m above:
        // numeric zeros and ones would index as positions, not as a mask.
        store.setVariable(QStringLiteral("m"), r.valueType, r.value, QString());
        const EvaluationResult picked = run(QStringLiteral("V(m)"));
        // A failed ASSERT leaves only this helper, so the caller still goes on to the next form.
        ASSERT_EQ(picked.status, Success) << typed.toStdString() << ": " << picked.errorMessage.toStdString();
        const seen::Value got = seen::of(picked.value, picked.valueType);
        EXPECT_TRUE(seen::sameNumbers(got.re, marked, 0.0)) << typed.toStdString() << " selects " << seen::describe(got);
    }
};

TEST_P(LogicalAnswers, ClassLogicalAndAMask)
{
    const QString name = GetParam();
    int answered = 0;
    for (const QStringList& form : kForms) {
        const QString typed = name + QLatin1Char('(') + form.join(QStringLiteral(", ")) + QLatin1Char(')');
        const EvaluationResult r = run(typed);
        if (r.status != Success)
            continue;
        ++answered;
        EXPECT_TRUE(LogicalValues::isLogical(r.value)) << typed.toStdString() << " = " << seen::describe(r);
        // Evaluates the call again, nested as an argument, so the class the language reports is
        // checked besides the returned value.
        EXPECT_EQ(run(QStringLiteral("class(") + typed + QLatin1Char(')')).value.toString().toStdString(), "logical")
            << typed.toStdString();
        expectMask(typed, r);
    }
    // Without this count, a name that failed on every form would pass with nothing checked.
    EXPECT_GT(answered, 0) << name.toStdString() << " took none of the argument forms";
}

std::vector<QString> truthNames()
{
    std::vector<QString> names;
    const BuiltinTable& table = BuiltinTable::instance();
    for (const QString& name : BuiltinTable::names()) {
        const BuiltinTable::Entry* entry = table.find(name);
        if (entry && entry->isSet() && answersTruth(name))
            names.push_back(name);
    }
    return names;
}

// The built-in's name serves unchanged as the test suffix, which must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryTruthBuiltin, LogicalAnswers, ::testing::ValuesIn(truthNames()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

class MembershipMask : public EvaluatorFixture {};

// The failing line of a real script: a membership mask picks the rows to set.
TEST_F(MembershipMask, SetsTheMarkedRows)
{
    // m comes out as [0; 1; 0; 1], since 7 and 9 are in S, so the last statement sets column 2 of
    // rows 2 and 4 only.
    given({"V = [3 7 1 9]';", "S = [7 9];", "M = zeros(4, 2);", "m = ismember(V, S);", "M(m, 2) = 1;"});
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("M"))), rows({{0, 0}, {0, 1}, {0, 0}, {0, 1}})));
    EXPECT_EQ(run(QStringLiteral("class(m)")).value.toString(), QStringLiteral("logical"));
    EXPECT_EQ(run(QStringLiteral("class(isempty([]))")).value.toString(), QStringLiteral("logical"));
    EXPECT_EQ(run(QStringLiteral("class(isequal(1, 1))")).value.toString(), QStringLiteral("logical"));
    EXPECT_EQ(run(QStringLiteral("class(ismember(2, [1 2]))")).value.toString(), QStringLiteral("logical"));
}

} // namespace
