/*
 * Checks the limits, the optional tolerance and the integrand, then hands the integration to
 * AdaptiveQuadrature::integrate with two callbacks: one evaluates a batch of nodes, the other
 * polls for an interrupt. The wrapper around the handle remembers from batch to batch whether
 * whole-array calls work. The outcome then decides between an error, a value with a warning and a
 * plain value.
 */
#include "builtins/polynomials/QuadBuiltins.h"

#include "builtins/linalg/HandleArgument.h"
#include "builtins/linalg/LinalgArguments.h"
#include "builtins/calculus/AdaptiveQuadrature.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/FunctionHandle.h"
#include "core/NVRExpressionEvaluator.h"

#include <cmath>
#include <utility>
#include <QCoreApplication>

using Result = QuadBuiltins::Result;

namespace {

// Calls the handle on all nodes at once when its body is element-wise
// (x.^2, sin(x)), else node by node.
class HandleIntegrand {
public:
    explicit HandleIntegrand(FunctionHandle handle) : m_handle(std::move(handle)) {}

    bool operator()(const std::vector<double>& nodes, std::vector<double>* values, QString* error)
    {
        const QList<double> args(nodes.begin(), nodes.end());
        // The array call is tried only for a handle of one parameter, and only while no earlier
        // batch has failed it.
        if (m_vectorised && m_handle.parsed().parameters.size() == 1) {
            EvaluationResult r;
            QList<double> out;
            QString ignored;
            // The size check rejects a body that does not follow its input, such as a constant
            // giving one value for 15 nodes. The error of this trial is dropped because the scalar
            // calls below may still succeed.
            if (m_handle.runBody(args, &r, &ignored) && r.toDoubleList(&out) && out.size() == args.size()) {
                values->assign(out.begin(), out.end());
                return true;
            }
            // One failed trial turns array calls off for the rest of this integral, so later
            // batches do not pay for a second attempt.
            m_vectorised = false;
        }
        values->clear();
        // Values must stay in node order. The first node that fails ends the batch, and only these
        // scalar calls report through error.
        for (double x : nodes) {
            double y = 0.0;
            if (!m_handle.evaluateScalar({x}, &y, error))
                return false;
            values->push_back(y);
        }
        return true;
    }

private:
    FunctionHandle m_handle;
    bool m_vectorised = true;
};

}  // namespace

Result QuadBuiltins::evaluateQuad(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() < 3)
        return makeResult(ArgumentError, QCoreApplication::translate("QuadBuiltins", "quad函数需要至少3个参数: quad(fun, a, b)"));
    double a = 0.0;
    double b = 0.0;
    double tol = 1e-6;
    Result failure;
    const QString lowerText = QCoreApplication::translate("QuadBuiltins", "积分下限必须是数值");
    const QString upperText = QCoreApplication::translate("QuadBuiltins", "积分上限必须是数值");
    // The reader's own failure Result is not returned; a bad limit is reported as an ArgumentError
    // with the same text.
    if (!LinalgArguments::readScalar(args.value(1), lowerText, &a, &failure))
        return makeResult(ArgumentError, lowerText);
    if (!LinalgArguments::readScalar(args.value(2), upperText, &b, &failure))
        return makeResult(ArgumentError, upperText);
    // A placeholder in fourth place keeps the default tolerance.
    if (args.size() >= 4 && !args.isPlaceholder(3)) {
        const QString tolText = QCoreApplication::translate("QuadBuiltins", "quad的容差必须是正数");
        // Written as !(tol > 0.0) so that NaN is rejected along with zero and negative values.
        if (!LinalgArguments::readScalar(args.value(3), tolText, &tol, &failure) || !(tol > 0.0))
            return makeResult(ArgumentError, tolText);
    }
    if (!std::isfinite(a) || !std::isfinite(b))
        return makeResult(ArgumentError, QCoreApplication::translate("QuadBuiltins", "quad的积分限必须是有限数值"));
    const HandleArgument::Reading fun = HandleArgument::of(args.value(0));
    if (fun.kind == HandleArgument::Invalid)
        return makeResult(ArgumentError, QCoreApplication::translate("QuadBuiltins", "quad的被积函数必须是函数句柄或表达式"));
    // This object must outlive the integrate call, since the callback below holds it by reference.
    // That also keeps the array-or-scalar choice alive between batches.
    HandleIntegrand integrand(HandleArgument::callable(&ev, fun));
    Result interrupted;
    const AdaptiveQuadrature::Answer answer = AdaptiveQuadrature::integrate(
        [&integrand](const std::vector<double>& nodes, std::vector<double>* values, QString* error) {
            return integrand(nodes, values, error);
        },
        a, b, AdaptiveQuadrature::Tolerance{tol, 0.0}, [&ev, &interrupted] { return !ev.checkInterrupt(&interrupted); });
    switch (answer.outcome) {
    case AdaptiveQuadrature::Failed:
        return makeResult(ComputationError, QCoreApplication::translate("QuadBuiltins", "quad被积函数求值失败: %1").arg(answer.error));
    // The polling callback passes interrupted to checkInterrupt, so the Result returned here is
    // the one from the poll that stopped the work.
    case AdaptiveQuadrature::Stopped:
        return interrupted;
    // Running out of panels still yields a usable estimate, so the value is returned and the
    // warning states the error estimate beside the tolerance.
    case AdaptiveQuadrature::PanelLimit:
        return LinalgArguments::withWarning(
            doubleResult(answer.value),
            QCoreApplication::translate("QuadBuiltins", "警告: quad达到最大细分次数%1，误差估计%2未达到容差%3")
                .arg(AdaptiveQuadrature::kMaxPanels)
                .arg(answer.errorEstimate, 0, 'g', 6)
                .arg(tol, 0, 'g', 6));
    // Inf or NaN in the integrand is a warning too, not an error: the value goes back as it is.
    case AdaptiveQuadrature::NonFinite:
        return LinalgArguments::withWarning(doubleResult(answer.value),
                                            QCoreApplication::translate("QuadBuiltins", "警告: 被积函数出现Inf或NaN"));
    case AdaptiveQuadrature::Converged:
        break;
    }
    return doubleResult(answer.value);
}

void QuadBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("quad"), &evaluateQuad,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "quad计算错误: %1")});
}
