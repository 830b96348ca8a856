#include "language/LanguageHooks.h"

#include "core/EvaluatorHooks.h"
#include "language/EvalStatus.h"
#include "language/FunctionCallEvaluator.h"
#include "language/NVRMatlabEvaluator.h"

namespace {

// The text evaluator's grammar path: "ans" belongs to the whole typed
// expression, so sub-expressions computed here never write it.
class MatlabGrammarPath final : public GrammarPath {
public:
    MatlabGrammarPath() { m_evaluator.setStoresAns(false); }
    void setWorkspace(WorkspaceStore* workspace) override { m_evaluator.setWorkspace(workspace); }
    bool evaluate(const QString& text, QVariant& value, QString& error) override
    {
        return m_evaluator.evaluate(text, value, error);
    }
    bool hasFunction(const QString& name) const override { return FunctionCallEvaluator::knows(name); }
    bool callFunction(const QString& name, const QVariantList& args, QVariant& value, QString& error) override
    {
        EvalStatus status;
        FunctionCallEvaluator functions(status);
        const QVariant v = functions.call(name, args);
        if (!status.errorText().isEmpty() || !v.isValid()) {
            error = status.errorText();
            return false;
        }
        value = v;
        return true;
    }

private:
    NVRMatlabEvaluator m_evaluator;
};

}  // namespace

void LanguageHooks::install()
{
    EvaluatorHooks::setGrammarFactory([] { return std::make_unique<MatlabGrammarPath>(); });
}
