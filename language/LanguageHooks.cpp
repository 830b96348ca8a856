#include "language/LanguageHooks.h"

#include "core/EvaluatorHooks.h"
#include "language/NVRMatlabEvaluator.h"

namespace {

class MatlabGrammarPath final : public GrammarPath {
public:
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
