#include "language/LanguageHooks.h"

#include "core/EvaluatorHooks.h"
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

private:
    NVRMatlabEvaluator m_evaluator;
};

}  // namespace

void LanguageHooks::install()
{
    EvaluatorHooks::setGrammarFactory([] { return std::make_unique<MatlabGrammarPath>(); });
}
