/*
 * Hands a text and the stored workspace to the grammar driver and turns the outcome into a value,
 * an invalid result or an error text. The workspace pointer and the driver live together in Impl,
 * so an evaluation uses the workspace that was set last. The driver's answer goes through locals,
 * which keeps the caller's variables unwritten until the outcome is known.
 */
#include "language/NVRMatlabEvaluator.h"

#include "language/AntlrWrapper.h"
#include "language/LanguageLog.h"

#include "core/WorkspaceStore.h"

struct NVRMatlabEvaluator::Impl {
    WorkspaceStore* workspace = nullptr;
    AntlrWrapper driver;
};

NVRMatlabEvaluator::NVRMatlabEvaluator()
    : d(std::make_unique<Impl>())
{
}

NVRMatlabEvaluator::~NVRMatlabEvaluator() = default;

void NVRMatlabEvaluator::setWorkspace(WorkspaceStore* workspace)
{
    d->workspace = workspace;
}

void NVRMatlabEvaluator::setStoresAns(bool on)
{
    d->driver.setStoresAns(on);
}

WorkspaceStore* NVRMatlabEvaluator::workspace() const
{
    return d->workspace;
}

bool NVRMatlabEvaluator::evaluate(const QString& input, QVariant& result, QString& error)
{
    qCDebug(lcLanguage) << "[NVRMatlabEvaluator] Calling ANTLR wrapper with input:" << input;
    QVariant value;
    QString failure;
    if (!d->driver.evaluate(input, d->workspace, value, failure)) {
        qCDebug(lcLanguage) << "[NVRMatlabEvaluator] Failed, error:" << failure;
        error = failure;
        return false;
    }
    if (!value.isValid()) {
        // No value: an "ans" of an earlier evaluation is not this text's.
        result = QVariant();
        return true;
    }
    // With storing off, without a workspace or without a stored "ans", the driver's own value is
    // returned instead.
    if (d->driver.storesAns() && d->workspace && d->workspace->hasVariable(QStringLiteral("ans"))) {
        const WorkspaceVariable ans = d->workspace->getVariable(QStringLiteral("ans"));
        result = ans.value.isNull() ? ans.data : ans.value.toQVariant();
        qCDebug(lcLanguage) << "[NVRMatlabEvaluator] Got result from workspace 'ans'";
    } else {
        result = value;
    }
    return true;
}
