/*
 * Connects the grammar's parse tree to the tree evaluator. A visit passes its context to
 * evaluate(), which has it lowered to evaluation nodes and then runs those; the result travels
 * back inside an Any. The parts work on one status and one set of variable slots, so what one
 * statement assigns is there for the next. The workspace gets the results only when
 * syncToWorkspace() is called after a run.
 */
#include "language/NVRExpressionVisitor.h"

#include "core/EvaluationResult.h"
#include "core/WorkspaceStore.h"

namespace {

// The Any holds a QVariant even when the value is invalid, so it differs from the empty Any of an
// elseif clause not taken.
antlrcpp::Any wrap(const QVariant& value)
{
    return antlrcpp::Any(value);
}

} // namespace

// C++ builds members in the order the class declares them, not in the order of this list. m_status
// and m_slots must therefore be declared ahead of the parts that receive them, and m_evaluator
// after the parts it is given.
NVRExpressionVisitor::NVRExpressionVisitor(WorkspaceStore* workspace)
    : m_workspace(workspace),
      m_slots(workspace),
      m_lowering(m_slots),
      m_indexer(m_status),
      m_operators(m_status, m_indexer),
      m_functions(m_status),
      m_evaluator(TreeEvaluator::Parts{m_status, m_slots, m_operators, m_functions, m_indexer})
{
}

NVRExpressionVisitor::~NVRExpressionVisitor() = default;

// The common path of the visits. They do not walk the children of their context themselves: loops,
// branches and operators are carried out by the evaluator on the lowered nodes.
QVariant NVRExpressionVisitor::evaluate(antlr4::ParserRuleContext* ctx)
{
    return m_evaluator.eval(m_lowering.lowered(ctx));
}

// --- Visit operations: each lowers its context once and evaluates it. ---

antlrcpp::Any NVRExpressionVisitor::visitProgram(MatlabExprParser::ProgramContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitStatementList(MatlabExprParser::StatementListContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitStatement(MatlabExprParser::StatementContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitAssignment(MatlabExprParser::AssignmentContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitForStatement(MatlabExprParser::ForStatementContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitWhileStatement(MatlabExprParser::WhileStatementContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitIfStatement(MatlabExprParser::IfStatementContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitElseifClause(MatlabExprParser::ElseifClauseContext* ctx)
{
    // The condition runs first and the body only if it holds. The empty Any tells the caller that
    // this clause was not taken, which a body without a value does not.
    if (!isTrue(evaluate(ctx->expression())))
        return antlrcpp::Any();
    return wrap(evaluate(ctx->conditionBody()));
}

antlrcpp::Any NVRExpressionVisitor::visitElseClause(MatlabExprParser::ElseClauseContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitConditionBody(MatlabExprParser::ConditionBodyContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitLeadStatement(MatlabExprParser::LeadStatementContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitLeadExpression(MatlabExprParser::LeadExpressionContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitLeadOperand(MatlabExprParser::LeadOperandContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitExpression(MatlabExprParser::ExpressionContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitLogicalOrExpr(MatlabExprParser::LogicalOrExprContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitLogicalAndExpr(MatlabExprParser::LogicalAndExprContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitRelationalExpr(MatlabExprParser::RelationalExprContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitAdditiveExpr(MatlabExprParser::AdditiveExprContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitMultiplicativeExpr(
    MatlabExprParser::MultiplicativeExprContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitUnaryExpr(MatlabExprParser::UnaryExprContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitPowerExpr(MatlabExprParser::PowerExprContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitPostfixExpr(MatlabExprParser::PostfixExprContext* ctx)
{
    return wrap(evaluate(ctx));
}

antlrcpp::Any NVRExpressionVisitor::visitPostfixOp(MatlabExprParser::PostfixOpContext* ctx)
{
    // The argument list itself, evaluated in order.
    const EvalNode::Step step = m_lowering.lowerStep(ctx);
    // Unlike the other visits this one returns a QVariantList, so the caller must cast to that
    // type. For the arguments "(1, 2+3)" it holds 1 and 5; without arguments it is empty.
    QVariantList values;
    for (const auto& arg : step.args)
        values << m_evaluator.eval(*arg);
    return antlrcpp::Any(values);
}

antlrcpp::Any NVRExpressionVisitor::visitPrimaryExpr(MatlabExprParser::PrimaryExprContext* ctx)
{
    return wrap(evaluate(ctx));
}

// --- Entry points of the evaluator's parts. ---

QVariant NVRExpressionVisitor::applyBinaryOperator(const QVariant& left, const QString& op,
                                                   const QVariant& right)
{
    // Works on operands that are already values, with the same operator part the evaluator uses
    // for parsed text.
    return m_operators.binary(left, op, right);
}

QVariant NVRExpressionVisitor::applyUnaryOperator(const QString& op, const QVariant& operand)
{
    return m_operators.unary(op, operand);
}

QVariant NVRExpressionVisitor::callFunction(const QString& name, const QVariantList& arguments)
{
    // Looks only in the function table; names outside it fail here, as built-ins and handles have
    // calls of their own that take argument texts.
    return m_functions.call(name, arguments);
}

bool NVRExpressionVisitor::asNumber(const QVariant& value, double& out)
{
    return VisitorValues::asNumber(value, out);
}

bool NVRExpressionVisitor::asComplex(const QVariant& value, NVRComplex& out)
{
    return VisitorValues::asComplex(value, out);
}

bool NVRExpressionVisitor::isTrue(const QVariant& value)
{
    return VisitorValues::isTrue(value);
}

// --- Type codes and the write-back. ---

ValueType NVRExpressionVisitor::typeCodeOf(const QVariant& value)
{
    // An invalid value has no type to look up and is given the code of a double. syncToWorkspace()
    // filters such values out before it asks.
    if (!value.isValid())
        return DoubleType;
    return valueTypeOf(value);
}

QMap<QString, QVariant> NVRExpressionVisitor::localVariables() const
{
    return m_slots.locals();
}

void NVRExpressionVisitor::syncToWorkspace(const QVariant& value, bool storeAns)
{
    if (!m_workspace)
        return;
    // Stays in force until the method returns, so it covers the write of ans and those of all
    // variables.
    WorkspaceStore::QuietScope quiet(m_workspace);
    // Written ahead of the variables, so a variable that is itself named ans is stored after it. A
    // null value is refused here, while the loop below asks only for a valid one.
    if (storeAns && value.isValid() && !value.isNull())
        updateWorkspaceVariable(m_workspace, QStringLiteral("ans"), typeCodeOf(value), value, QString());
    // A copy of the map, so the loop does not depend on what the writes do to the slots.
    const QMap<QString, QVariant> locals = localVariables();
    for (auto it = locals.cbegin(); it != locals.cend(); ++it) {
        if (it.value().isValid())
            updateWorkspaceVariable(m_workspace, it.key(), typeCodeOf(it.value()), it.value(), QString());
    }
}
