/*
 * Answers multi-output signal functions called inside an expression. call first checks the name,
 * then sends xcorr and xcov to the native computation and the others through argument evaluation,
 * the library check and a Python snippet. Both paths build one EvaluationResult whose main value
 * is the first output and whose parallel lists hold every output in order. Failures come back as a
 * status with a message prefixed by the function name, not as console text.
 */
#include "commands/signal/SignalFunctionCall.h"

#include "commands/PythonSnippetRunner.h"
#include "commands/signal/SignalLibraryCheck.h"
#include "commands/signal/SnippetAnswer.h"
#include "commands/signal/SnippetArguments.h"
#include "commands/signal/XcorrCommand.h"
#include "commands/DetachedEvaluation.h"
#include "core/ExceptionText.h"
#include "core/NVRExpressionEvaluator.h"

#include <QSet>

#include <stdexcept>
#include <QCoreApplication>

namespace {

EvaluationResult failure(ResultStatus status, const QString& name, const QString& message)
{
    return makeResult(status, QStringLiteral("%1: %2").arg(name, message));
}

// Adds one entry to each of the three lists, which must stay the same length because an output is
// found by its index in them. The first non-empty error message is kept and later ones are
// dropped.
void appendOutput(EvaluationResult* out, const EvaluationResult& r)
{
    out->values << r.value;
    out->nvrValues << NvrValue::fromQVariant(r.value);
    out->valueTypes << r.valueType;
    if (out->errorMessage.isEmpty())
        out->errorMessage = r.errorMessage;
}

// The list must not be empty, since its first matrix also becomes the main value. Every output
// stays MatrixType here, even one of size 1x1.
EvaluationResult matrixOutputs(const QList<NVRMatrixDouble>& outputs)
{
    EvaluationResult out = makeResult(Success, QString());
    out.setValue(QVariant::fromValue(outputs.first()));
    out.valueType = MatrixType;
    out.isMultiOutput = true;
    for (const NVRMatrixDouble& m : outputs) {
        EvaluationResult r = makeResult(Success, QString());
        r.setValue(QVariant::fromValue(m));
        r.valueType = MatrixType;
        appendOutput(&out, r);
    }
    return out;
}

// xcorr and xcov compute natively: [r, lags] = xcorr(x, ...).
EvaluationResult correlation(NVRExpressionEvaluator* evaluator, const QString& name, const QList<QString>& args)
{
    if (args.isEmpty() || args.size() > 4)
        return failure(ArgumentError, name, QCoreApplication::translate("SignalFunctionCall", "参数错误"));
    // Without an evaluator the arguments are evaluated against a null workspace.
    WorkspaceStore* workspace = evaluator ? evaluator->workspace() : nullptr;
    // The resolver reports failure by throwing, because its return type has room only for a
    // matrix. It must therefore run inside the try block below, which turns exceptions into a
    // ComputationError result. The quoted argument text is cut to 80 characters.
    const XcorrCommand::Resolver resolve = [&](const QString& text) {
        const EvaluationResult r = DetachedEvaluation::evaluate(text.trimmed(), workspace);
        NVRMatrixDouble m;
        if (r.status != Success || !r.toMatrixOrScalar(&m))
            throw std::invalid_argument(QCoreApplication::translate("SignalFunctionCall", "参数无法求值: %1").arg(text.trimmed().left(80)).toStdString());
        return m;
    };
    try {
        NVRMatrixDouble sequence;
        NVRMatrixDouble lags;
        QString error;
        if (!XcorrCommand::compute(name, args, resolve, &sequence, &lags, &error))
            return failure(ArgumentError, name, error);
        return matrixOutputs({sequence, lags});
    } catch (const std::exception& e) {
        return failure(ComputationError, name, ExceptionText::of(e));
    }
}

} // namespace

bool SignalFunctionCall::serves(const QString& name)
{
    // The commands whose results come in several outputs.
    static const QSet<QString> names{
        QStringLiteral("butter"),   QStringLiteral("cheby1"),   QStringLiteral("cheby2"),
        QStringLiteral("ellip"),    QStringLiteral("besself"),  QStringLiteral("envelope"),
        QStringLiteral("freqz"),    QStringLiteral("periodogram"), QStringLiteral("ttest"),
        QStringLiteral("ttest2"),   QStringLiteral("kstest"),   QStringLiteral("chi2test"),
        QStringLiteral("autocorr"), QStringLiteral("xcorr"),    QStringLiteral("xcov")};
    return names.contains(name);
}

EvaluationResult SignalFunctionCall::call(NVRExpressionEvaluator* evaluator, const QString& name,
                                          const QList<QString>& args)
{
    if (!serves(name))
        return makeResult(Unsupported, QCoreApplication::translate("SignalFunctionCall", "Unknown function: %1").arg(name));
    // Branching here, before the library check, lets the correlations work without numpy and
    // scipy.
    if (name == QLatin1String("xcorr") || name == QLatin1String("xcov"))
        return correlation(evaluator, name, args);
    QVariantList values;
    QString error;
    // Arguments are evaluated before the library check, so a bad argument is reported without
    // starting a Python run.
    if (!SnippetArguments::evaluate(args, evaluator ? evaluator->workspace() : nullptr, &values, &error))
        return failure(ArgumentError, name, error);
    // There is no console to pass here, so the caller learns of missing libraries from the
    // returned message.
    if (!SignalLibraryCheck::ensure(nullptr))
        return failure(ComputationError, name, QCoreApplication::translate("SignalFunctionCall", "信号处理功能需要安装 numpy 和 scipy"));
    const SnippetResult run = PythonSnippetRunner::run(QStringLiteral("signal_commands"), name, values,
                                                       PythonSnippetRunner::kDefaultTimeoutMs,
                                                       PackedArray::Form::Matrices);
    // A refusal by the snippet counts as an argument error; any other unsuccessful run counts as a
    // computation error.
    if (!run.ok)
        return failure(run.refused ? ArgumentError : ComputationError, name, run.message);
    EvaluationResult first;
    if (!SnippetAnswer::toResult(run.answer.value(QStringLiteral("value")), &first, &error))
        return failure(ComputationError, name, error);
    // The copy keeps the first result's value and type, while the lists and message are cleared so
    // that appendOutput enters that result exactly once. For [b, a] = butter(4, 0.3), b is the
    // main value and list entry 0, and a follows as entry 1.
    EvaluationResult out = first;
    out.isMultiOutput = true;
    out.values.clear();
    out.nvrValues.clear();
    out.valueTypes.clear();
    out.errorMessage.clear();
    appendOutput(&out, first);
    // Each further output is a two-element list whose second element is the value. The first
    // element is not used, as the calling statement picks the names.
    for (const QVariant& item : run.answer.value(QStringLiteral("outputs")).toList()) {
        const QVariantList pair = item.toList();
        EvaluationResult r;
        if (pair.size() != 2 || !SnippetAnswer::toResult(pair.at(1), &r, &error))
            return failure(ComputationError, name, error);
        appendOutput(&out, r);
    }
    return out;
}
