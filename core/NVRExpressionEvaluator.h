#pragma once

#include "core/BuiltinTable.h"
#include "core/EvaluationResult.h"
#include "core/LoopProgram.h"
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class WorkspaceStore;
struct EvaluatorPlan;
class GrammarPath;

// The text evaluator: classifies one statement by textual tests, computes it
// against the workspace and answers with a Result. Built-ins live in
// families outside the class (builtins/) and receive their argument texts
// unevaluated through the dispatcher's name table.
//
// Callers: construct with the workspace (or set it later), call evaluate().
// A long evaluation checks the process-wide interrupt flag between
// statements and loop iterations; requestInterrupt() (e.g. from Ctrl+C)
// makes it stop with status 1 and interruptedMessage().
class NVRExpressionEvaluator {
public:
    using Result = EvaluationResult;

    struct AssignmentParts {
        QString name;
        QString rightSide;
    };
    struct MultiOutputParts {
        QStringList names;
        QString rightSide;
    };

    explicit NVRExpressionEvaluator(WorkspaceStore* workspace = nullptr);
    ~NVRExpressionEvaluator();
    NVRExpressionEvaluator(const NVRExpressionEvaluator&) = delete;
    NVRExpressionEvaluator& operator=(const NVRExpressionEvaluator&) = delete;

    void setWorkspace(WorkspaceStore* workspace);
    WorkspaceStore* workspace() const { return m_workspace; }

    Result evaluate(const QString& text);

    static Result makeResult(ResultStatus status, const QString& message);
    // The evaluator's texts in the user's language.
    static QString tr(const char* text);

    // Interrupt flag shared by every evaluator of the process.
    static void requestInterrupt();
    static void clearInterrupt();
    static bool isInterruptRequested();
    static QString interruptedMessage();
    // Nesting limit of evaluate(); deeper texts fail with nestingMessage().
    static constexpr int kMaxNestingDepth = 160;
    static QString nestingMessage();

    // Statement lists and loops.
    QStringList splitStatements(const QString& text, QList<bool>& suppress) const;
    Result evaluateMultipleStatements(const QString& text);
    Result evaluateStatement(const QString& text);
    bool isControlFlowStatement(const QString& text) const;
    bool tryEvaluateForLoop(const QString& text, Result& result);
    bool parseForLoopHeader(const QString& header, QString& variable, QString& range) const;
    // The loop runs over the columns of the value.
    bool computeForLoopRange(const QString& rangeText, NVRMatrixDouble& values, Result& result);

    // Text utilities.
    QString preprocessInput(const QString& text) const;
    bool evaluatePostfixTranspose(const QString& text, Result& result);
    QStringList splitArguments(const QString& text) const;
    NVRMatrixDouble matrixFromText(const QString& text) const;
    bool resultToDouble(const Result& result, double& x) const;
    bool resultToComplex(const Result& result, NVRComplex& z) const;

    // Recognisers and literals.
    bool hasArithmeticOperators(const QString& text) const;
    bool hasComparisonOperator(const QString& text) const;
    bool hasLogicalOperator(const QString& text) const;
    bool isAssignment(const QString& text) const;
    AssignmentParts splitAssignment(const QString& text) const;
    bool isValidVariableName(const QString& name) const;
    bool isMultiOutputAssignment(const QString& text) const;
    MultiOutputParts parseMultiOutputAssignment(const QString& text) const;
    bool isFunctionCall(const QString& text) const;
    bool isIndexingExpression(const QString& text) const;
    QVariant getVariableValue(const QString& name) const;
    double parseNumberOrVariable(const QString& text, bool* ok = nullptr) const;
    QVariant parseLiteral(const QString& text) const;
    static const QStringList& knownFunctionNames();

    // Operators.
    Result evaluateArithmetic(const QString& text);
    Result evaluateComparison(const QString& text);
    Result evaluateLogicalExpression(const QString& text);
    Result evaluateUnaryLogical(const QString& text);
    Result scalarOperation(const Result& left, const QString& op, const Result& right);
    Result matrixScalarOperation(const Result& left, const QString& op, const Result& right);
    Result matrixMatrixOperation(const Result& left, const QString& op, const Result& right);
    Result compareValues(const Result& left, const QString& op, const Result& right);
    Result compareMatrices(const Result& left, const QString& op, const Result& right);
    Result compareMatrixScalar(const Result& left, const QString& op, const Result& right);
    Result logicalScalarScalar(const Result& left, const QString& op, const Result& right);
    Result logicalMatrixScalar(const Result& left, const QString& op, const Result& right);
    Result logicalMatrixMatrix(const Result& left, const QString& op, const Result& right);
    Result unaryLogicalOperation(const QString& op, const Result& operand);
    // A \ B through the solver (square: LU-type solve, otherwise least
    // squares); nothing is written to the workspace.
    Result leftDivide(const NVRMatrixDouble& a, const NVRMatrixDouble& b);

    // Indexing.
    Result evaluateIndexing(const QString& text);
    Result evaluateLogicalIndexing(const QString& text);
    bool isLogicalIndex(const QString& indexText) const;

    // Dispatcher and call texts.
    Result evaluateFunction(const QString& name, const QList<QString>& args);
    Result evaluateMathFunction(const QString& lowerName, const QList<QString>& args);
    QString extractFunctionName(const QString& text) const;
    QList<QString> extractFunctionArguments(const QString& text) const;
    QList<QString> parseFunctionArguments(const QString& text) const;
    QString extractParenthesizedText(const QString& text) const;
    Result evaluateWithAntlr(const QString& text);
    Result callWithPythonFallback(const QString& name, const QList<QString>& args);
    static bool isPythonFunction(const QString& name);
    static const QStringList& pythonFunctionNames();
    Result routeToSignalLibrary(const QString& name, const QList<QString>& args);
    bool hasGrammarEvaluator() const;

    // Built-in families enter their functions here at start-up (before any
    // evaluation). name: a name of the dispatcher's table or of the
    // element-wise fallback, any letter case; false for any other name.
    static bool registerBuiltin(const QString& name, BuiltinTable::Function function);
    // The library that answers the signal-processing names of the table.
    static void registerSignalLibrary(BuiltinTable::SignalFunction library);

    // Argument helpers of built-ins.
    bool evaluateScalarArgument(const QString& text, double* out, QString* error);
    bool evaluateVectorArgument(const QString& text, std::vector<double>* out, QString* error);
    double optionalScalarArgument(const QList<QString>& args, int index, double defaultValue,
                                  bool* ok, QString* error);

private:
    using PlanPtr = std::shared_ptr<const EvaluatorPlan>;

    // Routing (NVRExpressionEvaluator.cpp).
    PlanPtr planFor(const QString& text, bool allowBlock = true);
    PlanPtr buildPlan(const QString& text, bool allowBlock) const;
    Result runPlan(const EvaluatorPlan& plan);
    Result runSingle(const EvaluatorPlan& plan);
    Result runBlock(const EvaluatorPlan& plan);
    Result runAssignment(const EvaluatorPlan& plan);
    Result runMultiAssignment(const EvaluatorPlan& plan);
    Result runNameParen(const EvaluatorPlan& plan);
    Result runName(const EvaluatorPlan& plan);
    Result runFieldAccess(const EvaluatorPlan& plan, bool* handled);
    Result runExpression(const EvaluatorPlan& plan);
    Result variableResult(const QString& name, bool* found) const;
    bool checkInterrupt(Result* result);
    bool runGrammar(const QString& text, QVariant& value, QString& error);

    // Operators (NVRExpressionEvaluatorOperators.cpp).
    Result evaluateBinary(const QString& op, const QString& leftText, const QString& rightText);
    Result applyBinary(const QString& op, const Result& left, const Result& right);
    Result evaluateRange(const QStringList& parts);
    Result evaluateUnaryMinus(const QString& op, const QString& operandText);
    Result transposeResult(const Result& operand, bool conjugate);
    Result matrixPower(const NVRMatrixDouble& m, double p);
    Result scalarMatrixPower(double s, const NVRMatrixDouble& m);

    // Compiled loop bodies (NVRExpressionEvaluatorCompiledLoop.cpp).
    int runCompiledPasses(const QString& variable, const QString& body, const NVRMatrixDouble& values,
                          int count, Result* stop);
    std::shared_ptr<const LoopProgram> compiledBody(const QString& body);
    bool bindLoopNames(const LoopProgram& program, const QString& variable, LoopProgram::State* state);
    void storeLoopNames(const LoopProgram& program, LoopProgram::State* state);

    // Indexing and matrix literals (NVRExpressionEvaluatorIndexing.cpp).
    Result indexVariable(const QString& name, const QString& indexText);
    Result indexValue(const NVRMatrixDouble& m, const QStringList& indexTexts);
    bool resolveIndex(const QString& text, int extent, bool* isColon,
                      std::vector<int>* positions, std::vector<int>* shape, Result* error);
    Result runIndexedAssignment(const QString& name, const QString& indexText,
                                const QString& rightSide);
    Result buildMatrixLiteral(const QString& text);

    // Dispatcher (NVRExpressionEvaluatorDispatcher.cpp).
    Result unsupportedFunction(const QString& name);

    WorkspaceStore* m_workspace = nullptr;
    std::unique_ptr<GrammarPath> m_grammar;
    QHash<QString, PlanPtr> m_planCache;
    QHash<QString, QStringList> m_splitCache;
    QHash<QString, QList<bool>> m_suppressCache;
    QHash<QString, std::shared_ptr<const LoopProgram>> m_loopCache;
    std::vector<double> m_endValues;  // innermost value of `end` inside index texts
    int m_depth = 0;
};

// Helpers shared by built-ins.
std::vector<double> columnToVector(const NVRMatrixDouble& m, int j);
std::vector<double> rowToVector(const NVRMatrixDouble& m, int i);
int defaultDimension(const NVRMatrixDouble& m, bool hasDimension, int dimension);
double clampedAt(const NVRMatrixDouble& m, int i, int j);
QString unquote(const QString& text);
