#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

class WorkspaceStore;

// The grammar evaluator as the text evaluator sees it. The grammar front end
// sits above the core, so it supplies the implementation through
// EvaluatorHooks; each text evaluator owns one instance.
class GrammarPath {
public:
    virtual ~GrammarPath() = default;

    virtual void setWorkspace(WorkspaceStore* workspace) = 0;
    // True: `value` holds the result (invalid when the text had none).
    // False: `error` holds the reason.
    virtual bool evaluate(const QString& text, QVariant& value, QString& error) = 0;
};
