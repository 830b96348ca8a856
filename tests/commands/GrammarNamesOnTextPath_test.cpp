// Every function the grammar path computes itself is answered inside an
// expression by the text evaluator's own tables (built-ins, then the
// commands that compute a value), never by the grammar path: each name of
// the catalogue or the element-wise kernels the grammar knows gives the
// grammar's answer there.
#include "builtins/elementary/ElementwiseKernel.h"
#include "commands/CommandCatalogue.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"
#include "language/FunctionCallEvaluator.h"
#include "language/NVRMatlabEvaluator.h"
#include "tests/support/CommandTestSupport.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// The set drops names listed by both sources and sorts the rest, which keeps the case order
// steady. rand is left out because two calls give different numbers, so there is no shared answer
// to compare.
std::vector<std::string> grammarNames()
{
    QStringList candidates = ElementwiseKernel::names();
    for (const CommandCatalogue::Group& g : CommandCatalogue::groups())
        candidates += g.names;
    std::set<std::string> names;
    for (const QString& name : candidates)
        if (FunctionCallEvaluator::knows(name) && name != QLatin1String("rand"))
            names.insert(name.toStdString());
    return {names.begin(), names.end()};
}

double scalarOf(NVRExpressionEvaluator& ev, const QString& text)
{
    // Starts as NaN so that a result which writes no number fails both checks: NaN equals nothing
    // and is not below any tolerance.
    double x = std::nan("");
    ev.evaluate(QStringLiteral("double(%1)").arg(text)).toDouble(&x);
    return x;
}

class GrammarNamesOnTextPath : public ::testing::TestWithParam<std::string> {};

TEST_P(GrammarNamesOnTextPath, GiveTheGrammarsAnswer)
{
    const QString name = QString::fromStdString(GetParam());
    static const QStringList sizes{QStringLiteral("eye"), QStringLiteral("ones"), QStringLiteral("zeros")};
    // atan2d needs two arguments, and the size functions take dimensions, here a 2 by 3 result.
    // The remaining names get one 2 by 2 matrix.
    const QString args = name == QLatin1String("atan2d") ? QStringLiteral("[0.5, -2], [3, -4]")
                         : sizes.contains(name)          ? QStringLiteral("2, 3")
                                                         : QStringLiteral("[0.5, 0.25; 3, 0.75]");
    const QString expression = QStringLiteral("%1(%2)").arg(name, args);
    // Both evaluators work on this one workspace: the reference stores g in it, and the text
    // evaluator later reads g beside its own y.
    WorkspaceStore ws;
    NVRMatlabEvaluator reference;
    reference.setWorkspace(&ws);
    QVariant ignored;
    QString error;
    ASSERT_TRUE(reference.evaluate(QStringLiteral("g = ") + expression + u';', ignored, error)) << error.toStdString();
    ASSERT_TRUE(ws.hasVariable(QStringLiteral("g"))) << expression.toStdString();

    NVRExpressionEvaluator ev(&ws);
    // The added zero makes the call part of a larger expression without changing its value, which
    // is what sends it to the text evaluator's tables.
    const EvaluationResult text = ev.evaluate(QStringLiteral("y = 0 + ") + expression + u';');
    ASSERT_EQ(text.status, Success) << expression.toStdString() << ": " << text.errorMessage.toStdString();
    // Shape is checked on its own because the next check flattens both with (:), where a 2 by 3
    // and a 3 by 2 result would look alike.
    EXPECT_EQ(scalarOf(ev, QStringLiteral("isequal(size(y), size(g))")), 1.0) << expression.toStdString();
    // The error is absolute while |g| is at most 1 and relative above that: for g = 1000 a
    // difference of 1e-9 still passes.
    EXPECT_LE(scalarOf(ev, QStringLiteral("max(abs(y(:) - g(:)) ./ max(1, abs(g(:))))")), 1e-12)
        << expression.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Names, GrammarNamesOnTextPath, ::testing::ValuesIn(grammarNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return nvrtest::caseName(info.index, info.param.c_str());
                         });

} // namespace
