#include "commands/signal/SignalFunctionCall.h"

#include "commands/signal/PythonSnippetRunner.h"
#include "commands/signal/SignalLibraryCheck.h"
#include "commands/signal/SnippetAnswer.h"
#include "commands/signal/SnippetArguments.h"
#include "core/NVRExpressionEvaluator.h"

#include <QSet>

namespace {

EvaluationResult failure(ResultStatus status, const QString& name, const QString& message)
{
    return makeResult(status, QStringLiteral("%1: %2").arg(name, message));
}

void appendOutput(EvaluationResult* out, const EvaluationResult& r)
{
    out->values << r.value;
    out->nvrValues << NvrValue::fromQVariant(r.value);
    out->valueTypes << r.valueType;
    if (out->errorMessage.isEmpty())
        out->errorMessage = r.errorMessage;
}

} // namespace

bool SignalFunctionCall::serves(const QString& name)
{
    static const QSet<QString> names{QStringLiteral("butter"), QStringLiteral("cheby1"),
                                     QStringLiteral("cheby2"), QStringLiteral("ellip"),
                                     QStringLiteral("besself"), QStringLiteral("envelope")};
    return names.contains(name);
}

EvaluationResult SignalFunctionCall::call(NVRExpressionEvaluator* evaluator, const QString& name,
                                          const QList<QString>& args)
{
    if (!serves(name))
        return makeResult(Unsupported, QStringLiteral("Unknown function: %1").arg(name));
    QVariantList values;
    QString error;
    if (!SnippetArguments::evaluate(args, evaluator ? evaluator->workspace() : nullptr, &values, &error))
        return failure(ArgumentError, name, error);
    if (!SignalLibraryCheck::ensure(nullptr))
        return failure(ComputationError, name, QStringLiteral("信号处理功能需要安装 numpy 和 scipy"));
    const SnippetResult run = PythonSnippetRunner::run(QStringLiteral("signal_commands"), name, values);
    if (!run.ok)
        return failure(run.refused ? ArgumentError : ComputationError, name, run.message);
    EvaluationResult first;
    if (!SnippetAnswer::toResult(run.answer.value(QStringLiteral("value")), &first, &error))
        return failure(ComputationError, name, error);
    EvaluationResult out = first;
    out.isMultiOutput = true;
    out.values.clear();
    out.nvrValues.clear();
    out.valueTypes.clear();
    out.errorMessage.clear();
    appendOutput(&out, first);
    for (const QVariant& item : run.answer.value(QStringLiteral("outputs")).toList()) {
        const QVariantList pair = item.toList();
        EvaluationResult r;
        if (pair.size() != 2 || !SnippetAnswer::toResult(pair.at(1), &r, &error))
            return failure(ComputationError, name, error);
        appendOutput(&out, r);
    }
    return out;
}
