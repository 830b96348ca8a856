#pragma once

#include "language/AntlrRuntime.h"
#include "language/EvalNode.h"

#include <memory>
#include <unordered_map>

class VariableSlots;

// Lowers parse trees of the grammar into the compact evaluation tree, once
// per context: loops then evaluate their bodies without going through the
// generated contexts again. Names get their variable slots here.
class TreeLowering
{
public:
    explicit TreeLowering(VariableSlots& variables) : m_slots(variables) {}
    TreeLowering(const TreeLowering&) = delete;
    TreeLowering& operator=(const TreeLowering&) = delete;

    // The lowered form of a context, kept for the lifetime of this object.
    const EvalNode& lowered(antlr4::ParserRuleContext* ctx);
    // The argument list (or field, or transpose) of one postfix operator.
    EvalNode::Step lowerStep(MatlabExprParser::PostfixOpContext* ctx);

private:
    std::unique_ptr<EvalNode> lower(antlr4::ParserRuleContext* ctx);
    std::unique_ptr<EvalNode> lowerStatementList(MatlabExprParser::StatementListContext* ctx);
    std::unique_ptr<EvalNode> lowerStatement(MatlabExprParser::StatementContext* ctx);
    std::unique_ptr<EvalNode> lowerAssignment(MatlabExprParser::AssignmentContext* ctx);
    std::unique_ptr<EvalNode> lowerFor(MatlabExprParser::ForStatementContext* ctx);
    std::unique_ptr<EvalNode> lowerWhile(MatlabExprParser::WhileStatementContext* ctx);
    std::unique_ptr<EvalNode> lowerIf(MatlabExprParser::IfStatementContext* ctx);
    std::unique_ptr<EvalNode> lowerBody(MatlabExprParser::ConditionBodyContext* ctx);
    std::unique_ptr<EvalNode> lowerLeadStatement(MatlabExprParser::LeadStatementContext* ctx);
    // The statement forms a statement and a lead statement share (assignment,
    // for, while, if); null when ctx holds none of them.
    template <class Context>
    std::unique_ptr<EvalNode> lowerSharedForm(Context* ctx);
    std::unique_ptr<EvalNode> lowerLeadExpression(MatlabExprParser::LeadExpressionContext* ctx);
    std::unique_ptr<EvalNode> lowerLeadOperand(MatlabExprParser::LeadOperandContext* ctx);
    std::unique_ptr<EvalNode> lowerExpression(MatlabExprParser::ExpressionContext* ctx);
    std::unique_ptr<EvalNode> lowerChain(antlr4::ParserRuleContext* ctx, EvalOp fixedOp);
    std::unique_ptr<EvalNode> lowerUnary(MatlabExprParser::UnaryExprContext* ctx);
    std::unique_ptr<EvalNode> lowerPostfix(MatlabExprParser::PostfixExprContext* ctx);
    std::unique_ptr<EvalNode> withSteps(std::unique_ptr<EvalNode> operand,
                                        const std::vector<MatlabExprParser::PostfixOpContext*>& ops);
    std::unique_ptr<EvalNode> lowerPrimary(MatlabExprParser::PrimaryExprContext* ctx);
    // A number, name, text or matrix literal: whichever of them is there.
    std::unique_ptr<EvalNode> lowerAtom(antlr4::tree::TerminalNode* number, antlr4::tree::TerminalNode* id,
                                        antlr4::tree::TerminalNode* text,
                                        MatlabExprParser::MatrixLiteralContext* literal);
    std::unique_ptr<EvalNode> lowerMatrixLiteral(MatlabExprParser::MatrixLiteralContext* ctx);

    VariableSlots& m_slots;
    std::unordered_map<const antlr4::ParserRuleContext*, std::unique_ptr<EvalNode>> m_lowered;
};
