#pragma once

#include "core/BuiltinTable.h"
#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class CallArguments;
class IndexingEngine;
class TextOperators;
class EvaluatorBlockRoute;
struct TypedStatement;
class SyntaxTree;
class SyntaxEvaluator;
class WorkspaceStore;
struct WorkspaceVariable;

// The text evaluator: classifies one statement by textual tests, computes it
// against the workspace and answers with a Result. Operators, indexing and
// statement lists are its collaborators; built-ins live in families outside
// the class (builtins/) and are reached through the dispatcher's name table;
// a call's arguments are evaluated once, left to right, before the callee
// runs (CallArguments), and a callee's reading of an argument's text is
// answered that value.
//
// Callers: construct with the workspace (or set it later), call evaluate().
// A long evaluation checks the process-wide interrupt flag between
// statements and loop iterations; requestInterrupt() (e.g. from Ctrl+C)
// makes it stop with status 1 and interruptedMessage().
class NVRExpressionEvaluator {
public:
    using Result = EvaluationResult;

    explicit NVRExpressionEvaluator(WorkspaceStore* workspace = nullptr);
    ~NVRExpressionEvaluator();
    NVRExpressionEvaluator(const NVRExpressionEvaluator&) = delete;
    NVRExpressionEvaluator& operator=(const NVRExpressionEvaluator&) = delete;

    void setWorkspace(WorkspaceStore* workspace);
    WorkspaceStore* workspace() const { return m_workspace; }

    Result evaluate(const QString& text);
    // A statement of a list or block: from its node in the reader's tree
    // when it carries one, else from its text.
    Result evaluateStatement(const TypedStatement& statement);
    // Statement or expression `node` of a reading kept in `tree` (a block's
    // head); `text` is the node as typed, read when there is no tree.
    Result evaluateNode(const std::shared_ptr<const SyntaxTree>& tree, int node, const QString& text);

    static Result makeResult(ResultStatus status, const QString& message);
    // The evaluator's texts in the user's language.
    static QString tr(const char* text);

    // Interrupt flag shared by every evaluator of the process.
    static void requestInterrupt();
    static void clearInterrupt();
    static bool isInterruptRequested();
    static QString interruptedMessage();
    // Lets the event loop run about every 100 ms; true, with *result set to
    // the interruption, once the user has interrupted. Long loops (also in
    // built-ins) call it between iterations.
    bool checkInterrupt(Result* result);
    // Nesting limit of evaluate(); deeper texts fail with nestingMessage().
    static constexpr int kMaxNestingDepth = 160;
    static QString nestingMessage();

    // "Undefined function or variable 'name'": a name no variable or
    // function answers.
    static QString undefinedMessage(const QString& name);
    static QString badCharacterMessage(const QString& character);
    static QString emptyMessage();
    // "Cannot parse expression: ..." for what does not read as an expression.
    static QString unparsableMessage(const QString& text);
    static QString invalidNameMessage(const QString& name);
    // Several outputs whose targets are not names (or `~`).
    static QString outputsSyntaxMessage();
    bool isKnownFunction(const QString& name) const;

    // A workspace variable as a Result; *found false when there is none.
    Result variableResult(const QString& name, bool* found) const;

    // Dispatcher and call texts.
    Result evaluateFunction(const QString& name, const QList<QString>& args);
    // A built-in (or the element-wise fallback, or the signal library) on
    // values already computed: the class step, then the callee.
    Result callWithValues(const QString& name, const CallArguments& args);
    Result callWithPythonFallback(const QString& name, const QList<QString>& args);
    // The same call with its arguments already evaluated (none when the
    // call has none): the built-ins, the commands that compute a value,
    // then Python.
    Result callNamed(const QString& name, const CallArguments& call);
    // callNamed for a name answersCall answers, called with arguments.
    Result callAnswered(const QString& name, const CallArguments& call);
    // The built-in's comparison form (BuiltinTable::ComparisonFunction) on
    // the masks of its leading comparisons and the call's other values,
    // inside the same boundary and class rules as callAnswered, the
    // comparisons standing as logical arrays: true with *out; false, with
    // nothing run, when it does not answer the call.
    bool callComparisonForm(const QString& name, const ComparisonMask* masks, const CallArguments& call,
                            Result* out);
    // Whether some callee answers a call of `name`, so its arguments are
    // evaluated before it runs (an unknown name fails without them).
    static bool answersCall(const QString& name);
    static bool isPythonFunction(const QString& name);
    static const QStringList& pythonFunctionNames();

    // Built-in families enter their functions here at start-up (before any
    // evaluation). name: a name of the dispatcher's table or of the
    // element-wise fallback, any letter case; false for any other name.
    // failure: how the exceptions the function lets through are worded.
    static bool registerBuiltin(const QString& name, BuiltinTable::Function function,
                                BuiltinTable::Failure failure = BuiltinTable::Failure());
    // The library that answers the signal-processing names of the table.
    static void registerSignalLibrary(BuiltinTable::SignalFunction library);

    // Readers of an argument's value: a number (or 1 x 1 matrix); a row,
    // column or number.
    static bool scalarOf(const Result& value, double* out, QString* error);
    static bool vectorOf(const Result& value, std::vector<double>* out, QString* error);

private:
    static Result resultOf(const WorkspaceVariable& v);
    Result stored(const QString& name, Result&& r);
    friend class SyntaxEvaluator;

    // A name alone: a variable, `end` inside an index, the imaginary unit,
    // a literal word or a built-in called without arguments.
    Result nameValue(const QString& name);
    // The call of a name the workspace does not hold, its arguments
    // evaluated before the callee runs.
    Result callNotHeld(const QString& name, const QList<QString>& args);
    // name = the value r (a failure is handed back); rightText names the
    // right side when it gives no value.
    Result assignValue(const QString& name, Result r, const QString& rightText);
    // [a, ~, b] = the outputs r holds, each stored left to right ("~" keeps
    // none); too few outputs fail before anything is stored.
    Result assignOutputs(const QStringList& names, const Result& r);

    // Routing (NVRExpressionEvaluator.cpp).
    // One step within the nesting limit, its exceptions turned into results.
    // A step is any callable giving a Result, called through a plain
    // pointer: a statement allocates nothing to be guarded.
    template <class Step>
    Result guarded(Step&& step)
    {
        using Held = std::remove_reference_t<Step>;
        return guardedStep([](void* held) { return (*static_cast<Held*>(held))(); }, &step);
    }
    Result guardedStep(Result (*step)(void*), void* held);
    // Dispatcher (NVRExpressionEvaluatorDispatcher.cpp).
    Result unsupportedFunction(const QString& name);
    Result runCallee(const QString& name, const CallArguments& call, const QList<QString>& texts);
    Result afterBuiltins(const QString& name, const CallArguments& call, const QList<QString>& texts, Result r);

    WorkspaceStore* m_workspace = nullptr;
    std::unique_ptr<IndexingEngine> m_indexing;
    std::unique_ptr<EvaluatorBlockRoute> m_statements;
    std::unique_ptr<SyntaxEvaluator> m_syntax;
};

// Helpers shared by built-ins.
std::vector<double> columnToVector(const NVRMatrixDouble& m, int j);
std::vector<double> rowToVector(const NVRMatrixDouble& m, int i);
int defaultDimension(const NVRMatrixDouble& m, bool hasDimension, int dimension);
double clampedAt(const NVRMatrixDouble& m, int i, int j);
QString unquote(const QString& text);
