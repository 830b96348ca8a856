#pragma once

#include "core/ResultCodes.h"
#include "language/AntlrRuntime.h"
#include "language/EvalStatus.h"
#include "language/FunctionCallEvaluator.h"
#include "language/OperatorEvaluator.h"
#include "language/TreeEvaluator.h"
#include "language/TreeLowering.h"
#include "language/ValueIndexer.h"
#include "language/VariableSlots.h"
#include "language/VisitorValues.h"

#include "core/NVRComplex.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantList>

class WorkspaceStore;

// Evaluates a parse tree of the grammar path. Assignments go to the
// evaluator's own variables; the workspace is only read while the program
// runs, and receives "ans" and the program's variables through
// syncToWorkspace once the whole program ran without an error.
//
// Values are QVariants holding a double, a bool, an NVRMatrixDouble, an
// NVRComplex or a QString; the invalid QVariant is "no value". Ranges are
// 1 x n matrices.
//
// The visitor is the facade of the tree evaluator: each visit lowers its
// context once (TreeLowering) and evaluates the lowered tree (TreeEvaluator),
// which leaves operators, function calls and indexing to their own
// evaluators. All of them share the run's variables and status.
class NVRExpressionVisitor : public MatlabExprBaseVisitor {
public:
    static constexpr double kMaxRangeElements = TreeEvaluator::kMaxRangeElements;
    static constexpr double kMaxLoopIterations = TreeEvaluator::kMaxLoopIterations;

    explicit NVRExpressionVisitor(WorkspaceStore* workspace);
    ~NVRExpressionVisitor() override;
    NVRExpressionVisitor(const NVRExpressionVisitor&) = delete;
    NVRExpressionVisitor& operator=(const NVRExpressionVisitor&) = delete;

    antlrcpp::Any visitProgram(MatlabExprParser::ProgramContext* ctx) override;
    antlrcpp::Any visitStatementList(MatlabExprParser::StatementListContext* ctx) override;
    antlrcpp::Any visitStatement(MatlabExprParser::StatementContext* ctx) override;
    antlrcpp::Any visitAssignment(MatlabExprParser::AssignmentContext* ctx) override;
    antlrcpp::Any visitForStatement(MatlabExprParser::ForStatementContext* ctx) override;
    antlrcpp::Any visitWhileStatement(MatlabExprParser::WhileStatementContext* ctx) override;
    antlrcpp::Any visitIfStatement(MatlabExprParser::IfStatementContext* ctx) override;
    antlrcpp::Any visitElseifClause(MatlabExprParser::ElseifClauseContext* ctx) override;
    antlrcpp::Any visitElseClause(MatlabExprParser::ElseClauseContext* ctx) override;
    antlrcpp::Any visitConditionBody(MatlabExprParser::ConditionBodyContext* ctx) override;
    antlrcpp::Any visitLeadStatement(MatlabExprParser::LeadStatementContext* ctx) override;
    antlrcpp::Any visitLeadExpression(MatlabExprParser::LeadExpressionContext* ctx) override;
    antlrcpp::Any visitLeadOperand(MatlabExprParser::LeadOperandContext* ctx) override;
    antlrcpp::Any visitExpression(MatlabExprParser::ExpressionContext* ctx) override;
    antlrcpp::Any visitLogicalOrExpr(MatlabExprParser::LogicalOrExprContext* ctx) override;
    antlrcpp::Any visitLogicalAndExpr(MatlabExprParser::LogicalAndExprContext* ctx) override;
    antlrcpp::Any visitRelationalExpr(MatlabExprParser::RelationalExprContext* ctx) override;
    antlrcpp::Any visitAdditiveExpr(MatlabExprParser::AdditiveExprContext* ctx) override;
    antlrcpp::Any visitMultiplicativeExpr(MatlabExprParser::MultiplicativeExprContext* ctx) override;
    antlrcpp::Any visitUnaryExpr(MatlabExprParser::UnaryExprContext* ctx) override;
    antlrcpp::Any visitPowerExpr(MatlabExprParser::PowerExprContext* ctx) override;
    antlrcpp::Any visitPostfixExpr(MatlabExprParser::PostfixExprContext* ctx) override;
    antlrcpp::Any visitPostfixOp(MatlabExprParser::PostfixOpContext* ctx) override;
    antlrcpp::Any visitPrimaryExpr(MatlabExprParser::PrimaryExprContext* ctx) override;

    // Empty unless the evaluation failed; the text of the last error.
    const QString& errorText() const { return m_status.errorText(); }
    bool interrupted() const { return m_status.stopped(); }

    // Stores a valid, non-null value as "ans", then every variable of the run.
    // "ans" is written only when storeAns is set.
    void syncToWorkspace(const QVariant& value, bool storeAns = true);
    QMap<QString, QVariant> localVariables() const;

    QVariant applyBinaryOperator(const QVariant& left, const QString& op, const QVariant& right);
    QVariant applyUnaryOperator(const QString& op, const QVariant& operand);
    static bool asNumber(const QVariant& value, double& out);
    static bool asComplex(const QVariant& value, NVRComplex& out);
    QVariant callFunction(const QString& name, const QVariantList& arguments);

    // Truth of a condition: logicals as they are, numbers other than 0, and
    // non-empty matrices whose elements are all non-zero.
    static bool isTrue(const QVariant& value);
    // Workspace type code a value is stored under.
    static ValueType typeCodeOf(const QVariant& value);

private:
    QVariant evaluate(antlr4::ParserRuleContext* ctx);

    WorkspaceStore* m_workspace = nullptr;
    EvalStatus m_status;
    VariableSlots m_slots;
    TreeLowering m_lowering;
    ValueIndexer m_indexer;
    OperatorEvaluator m_operators;
    FunctionCallEvaluator m_functions;
    TreeEvaluator m_evaluator;
};
