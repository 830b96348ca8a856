#pragma once

#include "core/WorkspaceStore.h"
#include "core/WorkspaceVariable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct EvaluationResult;
class NVRExpressionEvaluator;

// A handle text split into its parameter names and body.
struct ParsedFunctionHandle {
    QString text;
    QString body;
    QStringList parameters;
};

ParsedFunctionHandle parseFunctionHandle(const QString& text);

// Binds parameters for one call of a handle and undoes everything the call
// did to the workspace when it ends: bound names, variables the body
// created or changed. While it lives the store raises no notifications, so
// the panel neither flickers nor warns about overwrites.
class ParameterScope {
public:
    struct SavedVariable {
        QString name;
        bool existed = false;
        WorkspaceVariable previous;
    };

    explicit ParameterScope(WorkspaceStore* workspace);
    ~ParameterScope();
    ParameterScope(const ParameterScope&) = delete;
    ParameterScope& operator=(const ParameterScope&) = delete;

    bool bindScalar(const QString& name, double x);
    bool bindVector(const QString& name, const QList<double>& values);
    void restore();

    WorkspaceStore* workspace() const { return m_workspace; }
    const QList<SavedVariable>& saved() const { return m_saved; }

private:
    void remember(const QString& name);

    WorkspaceStore* m_workspace = nullptr;
    QList<SavedVariable> m_saved;
    std::optional<WorkspaceStore::QuietScope> m_quiet;
    std::optional<WorkspaceStore::Snapshot> m_snapshot;
};

// A callable made from a handle text such as "@(x,y) x+y".
class FunctionHandle {
public:
    FunctionHandle(NVRExpressionEvaluator* evaluator, const QString& text);

    const ParsedFunctionHandle& parsed() const { return m_parsed; }
    NVRExpressionEvaluator* evaluator() const { return m_evaluator; }

    bool bindParameters(const QList<double>& args, ParameterScope& scope, QString* error) const;
    bool runBody(const QList<double>& args, EvaluationResult* result, QString* error) const;
    bool evaluateScalar(const QList<double>& args, double* out, QString* error) const;
    bool evaluateVector(const QList<double>& args, QList<double>* out, QString* error) const;

private:
    WorkspaceStore* workspaceOf() const;

    NVRExpressionEvaluator* m_evaluator = nullptr;
    ParsedFunctionHandle m_parsed;
};
