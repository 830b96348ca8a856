#pragma once

#include "core/WorkspaceStore.h"
#include "core/WorkspaceVariable.h"

#include <QList>
#include <QMetaType>
#include <QVariant>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct EvaluationResult;
class CompiledHandleBody;
class NVRExpressionEvaluator;

// A function handle as a value ("@(x) x.^2", "@sin"): stored, passed and
// called like any other value. Its text is what it prints as; its code is
// what runs: the text with the values it took when it was made written in
// place of the names (HandleCapture). Captured values that cannot be
// written so (indexed names, large or structured values) are kept beside
// it and bound for each call. The values written into the code are kept
// too (inlined), so a writer can store the text with every value it took
// and a reader derive the code again from those.
struct FunctionHandleValue {
    QString text;
    QString code;
    QList<WorkspaceVariable> captured;
    QList<WorkspaceVariable> inlined;
    QString toString() const { return text; }
    bool operator==(const FunctionHandleValue& other) const { return text == other.text && code == other.code; }
};
Q_DECLARE_METATYPE(FunctionHandleValue)

QVariant makeFunctionHandleValue(const QString& text);
QVariant makeFunctionHandleValue(const QString& text, const QString& code, const QList<WorkspaceVariable>& captured,
                                 const QList<WorkspaceVariable>& inlined = {});
// The handle text a value holds, as it prints; empty when it is no handle.
QString functionHandleText(const QVariant& value);
// The text a call of the handle runs, its captured values in place; empty
// when it is no handle.
QString functionHandleCode(const QVariant& value);

// A handle text split into its parameter names and body.
struct ParsedFunctionHandle {
    QString text;
    QString body;
    QStringList parameters;
    bool anonymous = false;  // @( ... ) body
    bool declared = false;   // its head names parameters (x stands in otherwise)
};

ParsedFunctionHandle parseFunctionHandle(const QString& text);

// Binds parameters for calls of a handle and undoes everything a call did
// to the workspace: bound names, variables the body created or changed.
// Names are bound in place and only the names changed are put back, so a
// call costs the same in a large workspace as in an empty one; a caller
// making many calls (a solver) keeps one scope and restores after each.
// While it lives the store raises no notifications, so the panel neither
// flickers nor warns about overwrites.
class ParameterScope {
public:
    explicit ParameterScope(WorkspaceStore* workspace);
    ~ParameterScope();
    ParameterScope(const ParameterScope&) = delete;
    ParameterScope& operator=(const ParameterScope&) = delete;

    bool bindScalar(const QString& name, double x);
    bool bindVector(const QString& name, const QList<double>& values);
    bool bindMatrix(const QString& name, const NVRMatrixDouble& values);
    bool bindValue(const QString& name, const EvaluationResult& value);
    // The values a handle keeps beside its code (FunctionHandleValue::captured),
    // bound under their names: a solver binds them once in a scope of its
    // own for the whole solve, so compiled calls read them as well.
    void bindKept(const QList<WorkspaceVariable>& kept);
    // Puts back what changed since the scope began or the last restore.
    void restore();

    WorkspaceStore* workspace() const { return m_workspace; }

private:
    WorkspaceStore* m_workspace = nullptr;
    std::optional<WorkspaceStore::QuietScope> m_quiet;
    std::optional<WorkspaceStore::UndoScope> m_undo;
};

// A callable made from a handle text such as "@(x,y) x+y".
class FunctionHandle {
public:
    FunctionHandle(NVRExpressionEvaluator* evaluator, const QString& text);
    // The handle a value holds: its code, with the captured values it keeps
    // bound for every call.
    FunctionHandle(NVRExpressionEvaluator* evaluator, const QVariant& handle);

    // The handle a function argument's value holds when it keeps values
    // beside its code (they are bound for each call); else the one `text`
    // stands for.
    static FunctionHandle ofArgument(NVRExpressionEvaluator* evaluator, const QVariant& value, const QString& text);
    // The handle `text` (its code) with the values it keeps bound for every call.
    FunctionHandle(NVRExpressionEvaluator* evaluator, const QString& text, const QList<WorkspaceVariable>& kept);

    const ParsedFunctionHandle& parsed() const { return m_parsed; }
    NVRExpressionEvaluator* evaluator() const { return m_evaluator; }

    bool bindParameters(const QList<double>& args, ParameterScope& scope, QString* error) const;
    bool runBody(const QList<double>& args, EvaluationResult* result, QString* error) const;
    bool evaluateScalar(const QList<double>& args, double* out, QString* error) const;
    bool evaluateVector(const QList<double>& args, QList<double>* out, QString* error) const;
    // A call with argument texts evaluated by the caller's evaluator, as
    // f(3) or f(x, [1 2]) typed: the workspace is left exactly as it was.
    EvaluationResult call(const QList<QString>& argTexts) const;
    // The same call on argument values already computed.
    EvaluationResult callWithValues(const QList<EvaluationResult>& values) const;

private:
    WorkspaceStore* workspaceOf() const;
    void bindCaptured(ParameterScope& scope) const;
    // "@name" called: the function of that name on the values.
    EvaluationResult callNamed(const QString& name, const QList<EvaluationResult>& values) const;

    // Real scalar arguments run the body compiled when it is scalar
    // arithmetic (null otherwise).
    bool runCompiled(const double* args, int count, EvaluationResult* r) const;

    NVRExpressionEvaluator* m_evaluator = nullptr;
    ParsedFunctionHandle m_parsed;
    QList<WorkspaceVariable> m_captured;
    std::shared_ptr<const CompiledHandleBody> m_compiled;
};
