/*
 * Turns parse-tree contexts into trees of EvalNode, each node owning its children, so that
 * evaluation needs no parser types. A request enters at lowered, which looks for a stored tree and
 * otherwise runs lower; lower picks a helper by rule index, and the helpers call one another down
 * to the atoms. Expressions arrive either through the nested precedence rules or, at the start of
 * a condition's body, through the flat lead forms, and both paths build the same node kinds. Names
 * draw their slots from the shared VariableSlots as they are met. Nothing is reported here: an
 * unusable form becomes a BadAssign node or a constant holding an empty QVariant.
 */
#include "language/TreeLowering.h"

#include "language/VariableSlots.h"

#include <cstdlib>

namespace {

// A null node gives an empty string, so callers may pass an optional token or the result of a
// failed cast.
QString tokenText(antlr4::tree::TerminalNode* node)
{
    return node ? QString::fromStdString(node->getText()) : QString();
}

// Strips one pair of equal quotes, so 'abc' becomes abc; text whose ends differ comes back
// unchanged.
QString unquote(const QString& text)
{
    // The length test keeps a lone quote character from counting as both the opening and the
    // closing one.
    if (text.size() >= 2) {
        const QChar first = text.front();
        if ((first == QLatin1Char('\'') || first == QLatin1Char('"')) && text.back() == first)
            return text.mid(1, text.size() - 2);
    }
    return text;
}

// The QVariant's type matters later: lowerUnary folds a sign only into a constant that holds a
// double. An empty QVariant stands for "no value".
std::unique_ptr<EvalNode> constantNode(const QVariant& value)
{
    auto node = std::make_unique<EvalNode>(EvalNode::Kind::Constant);
    node->constant = value;
    return node;
}

} // namespace

// The returned reference stays valid while further contexts are added, because the map holds
// pointers and a rehash moves only those. The key is the context's address, so a context must stay
// alive for as long as it may be looked up here.
const EvalNode& TreeLowering::lowered(antlr4::ParserRuleContext* ctx)
{
    auto it = m_lowered.find(ctx);
    // Only the context passed in is stored. The helpers recurse through lower, which never touches
    // m_lowered, so the map cannot change while the new tree is being built.
    if (it == m_lowered.end())
        it = m_lowered.emplace(ctx, lower(ctx)).first;
    return *it->second;
}

std::unique_ptr<EvalNode> TreeLowering::lower(antlr4::ParserRuleContext* ctx)
{
    using P = MatlabExprParser;
    // A missing context counts as an empty statement list, which covers a program or else clause
    // without statements.
    if (!ctx)
        return std::make_unique<EvalNode>(EvalNode::Kind::StatementList);
    switch (ctx->getRuleIndex()) {
    case P::RuleProgram:
        return lower(static_cast<P::ProgramContext*>(ctx)->statementList());
    case P::RuleStatementList:
        return lowerStatementList(static_cast<P::StatementListContext*>(ctx));
    case P::RuleStatement:
        return lowerStatement(static_cast<P::StatementContext*>(ctx));
    case P::RuleAssignment:
        return lowerAssignment(static_cast<P::AssignmentContext*>(ctx));
    case P::RuleForStatement:
        return lowerFor(static_cast<P::ForStatementContext*>(ctx));
    case P::RuleWhileStatement:
        return lowerWhile(static_cast<P::WhileStatementContext*>(ctx));
    case P::RuleIfStatement:
        return lowerIf(static_cast<P::IfStatementContext*>(ctx));
    case P::RuleElseClause:
        return lower(static_cast<P::ElseClauseContext*>(ctx)->statementList());
    case P::RuleExpression:
        return lowerExpression(static_cast<P::ExpressionContext*>(ctx));
    // The rule alone settles the operator for these two levels, so it is passed in and the token
    // text is not read.
    case P::RuleLogicalOrExpr:
        return lowerChain(ctx, EvalOp::Or);
    case P::RuleLogicalAndExpr:
        return lowerChain(ctx, EvalOp::And);
    // One of these levels can mix operators, as in a + b - c, so Unknown tells lowerChain to read
    // each operator from its token.
    case P::RuleRelationalExpr:
    case P::RuleAdditiveExpr:
    case P::RuleMultiplicativeExpr:
    case P::RulePowerExpr:
        return lowerChain(ctx, EvalOp::Unknown);
    case P::RuleUnaryExpr:
        return lowerUnary(static_cast<P::UnaryExprContext*>(ctx));
    case P::RulePostfixExpr:
        return lowerPostfix(static_cast<P::PostfixExprContext*>(ctx));
    case P::RulePrimaryExpr:
        return lowerPrimary(static_cast<P::PrimaryExprContext*>(ctx));
    case P::RuleMatrixLiteral:
        return lowerMatrixLiteral(static_cast<P::MatrixLiteralContext*>(ctx));
    case P::RuleConditionBody:
        return lowerBody(static_cast<P::ConditionBodyContext*>(ctx));
    case P::RuleLeadStatement:
        return lowerLeadStatement(static_cast<P::LeadStatementContext*>(ctx));
    case P::RuleLeadExpression:
        return lowerLeadExpression(static_cast<P::LeadExpressionContext*>(ctx));
    case P::RuleLeadOperand:
        return lowerLeadOperand(static_cast<P::LeadOperandContext*>(ctx));
    default:
        // Identifier lists, indexed targets and argument lists are read by
        // their parents; on their own they have no value.
        return constantNode(QVariant());
    }
}

std::unique_ptr<EvalNode> TreeLowering::lowerStatementList(
    MatlabExprParser::StatementListContext* ctx)
{
    auto node = std::make_unique<EvalNode>(EvalNode::Kind::StatementList);
    for (auto* statement : ctx->statement())
        node->children.push_back(lowerStatement(statement));
    return node;
}

// Null means "none of these forms" and sends the caller on to its own expression case. It is a
// template because the two context classes are unrelated types with equally named accessors.
template <class Context>
std::unique_ptr<EvalNode> TreeLowering::lowerSharedForm(Context* ctx)
{
    if (ctx->assignment())
        return lowerAssignment(ctx->assignment());
    if (ctx->forStatement())
        return lowerFor(ctx->forStatement());
    if (ctx->whileStatement())
        return lowerWhile(ctx->whileStatement());
    if (ctx->ifStatement())
        return lowerIf(ctx->ifStatement());
    return nullptr;
}

std::unique_ptr<EvalNode> TreeLowering::lowerStatement(MatlabExprParser::StatementContext* ctx)
{
    if (auto node = lowerSharedForm(ctx))
        return node;
    if (ctx->expression())
        return lowerExpression(ctx->expression());
    // A statement with neither a shared form nor an expression still yields a node, so the list
    // above never holds a null child.
    return constantNode(QVariant());
}

// Without a plain name as target the result is a bare BadAssign node: the right side is not
// lowered and no slot is requested.
std::unique_ptr<EvalNode> TreeLowering::lowerAssignment(MatlabExprParser::AssignmentContext* ctx)
{
    if (!ctx->ID())
        return std::make_unique<EvalNode>(EvalNode::Kind::BadAssign);
    auto node = std::make_unique<EvalNode>(EvalNode::Kind::Assign);
    node->name = tokenText(ctx->ID());
    node->slot = m_slots.slotFor(node->name);
    node->children.push_back(lowerExpression(ctx->expression()));
    return node;
}

// The child order is fixed: first the expression to loop over, then the body. The loop variable is
// no child; it lives in name and slot.
std::unique_ptr<EvalNode> TreeLowering::lowerFor(MatlabExprParser::ForStatementContext* ctx)
{
    auto node = std::make_unique<EvalNode>(EvalNode::Kind::For);
    node->name = tokenText(ctx->ID());
    node->slot = m_slots.slotFor(node->name);
    node->children.push_back(lowerExpression(ctx->expression()));
    node->children.push_back(lowerBody(ctx->conditionBody()));
    return node;
}

std::unique_ptr<EvalNode> TreeLowering::lowerWhile(MatlabExprParser::WhileStatementContext* ctx)
{
    auto node = std::make_unique<EvalNode>(EvalNode::Kind::While);
    node->children.push_back(lowerExpression(ctx->expression()));
    node->children.push_back(lowerBody(ctx->conditionBody()));
    return node;
}

// Children are stored as condition and body pairs, followed by the else body if there is one. An
// if with one elseif and an else gives five children: condition, body, condition, body, else body.
std::unique_ptr<EvalNode> TreeLowering::lowerIf(MatlabExprParser::IfStatementContext* ctx)
{
    auto node = std::make_unique<EvalNode>(EvalNode::Kind::If);
    node->children.push_back(lowerExpression(ctx->expression()));
    node->children.push_back(lowerBody(ctx->conditionBody()));
    for (auto* clause : ctx->elseifClause()) {
        node->children.push_back(lowerExpression(clause->expression()));
        node->children.push_back(lowerBody(clause->conditionBody()));
    }
    if (auto* otherwise = ctx->elseClause()) {
        // Set even when the else body is empty, so that the last child is known to be a body
        // without a condition.
        node->hasElse = true;
        node->children.push_back(lowerStatementList(otherwise->statementList()));
    }
    return node;
}

// The body comes either as a plain statement list or as a lead statement followed by ordinary
// ones. Both end as one StatementList node in source order, so evaluation sees no difference.
std::unique_ptr<EvalNode> TreeLowering::lowerBody(MatlabExprParser::ConditionBodyContext* ctx)
{
    if (auto* list = ctx->statementList())
        return lowerStatementList(list);
    auto node = std::make_unique<EvalNode>(EvalNode::Kind::StatementList);
    if (auto* lead = ctx->leadStatement())
        node->children.push_back(lowerLeadStatement(lead));
    for (auto* statement : ctx->statement())
        node->children.push_back(lowerStatement(statement));
    return node;
}

std::unique_ptr<EvalNode> TreeLowering::lowerLeadStatement(MatlabExprParser::LeadStatementContext* ctx)
{
    if (auto node = lowerSharedForm(ctx))
        return node;
    if (ctx->leadExpression())
        return lowerLeadExpression(ctx->leadExpression());
    return constantNode(QVariant());
}

// The operators come level by level from the tightest binding, so folding
// them from the left groups them as the nested rules would.
std::unique_ptr<EvalNode> TreeLowering::lowerLeadExpression(MatlabExprParser::LeadExpressionContext* ctx)
{
    // Operands go into the chain until the first colon and into the range after it. For a + b : c
    // : d the chain takes a and b with one operator, and the range takes an empty place, c and d;
    // the finished chain then fills that place.
    auto chain = std::make_unique<EvalNode>(EvalNode::Kind::Chain);
    std::unique_ptr<EvalNode> range;
    for (antlr4::tree::ParseTree* child : ctx->children) {
        if (auto* rule = dynamic_cast<antlr4::ParserRuleContext*>(child)) {
            (range ? range->children : chain->children).push_back(lower(rule));
            continue;
        }
        const QString op = tokenText(dynamic_cast<antlr4::tree::TerminalNode*>(child));
        if (op == QLatin1String(":") && !range) {
            range = std::make_unique<EvalNode>(EvalNode::Kind::Range);
            // Holds the place of the start value, which is complete only after the loop. It must
            // be filled before the node is returned.
            range->children.push_back(nullptr);
        } else if (!range) {
            // Reached only before the first colon. Later colons merely separate range operands and
            // are not recorded.
            chain->ops.push_back(evalOpFromText(op));
        }
    }
    // A single operand is taken out of the chain, so a lone x does not end up inside a Chain node
    // without operators.
    std::unique_ptr<EvalNode> first = chain->children.size() == 1 ? std::move(chain->children.front())
                                                                 : std::move(chain);
    if (!range)
        return first;
    range->children.front() = std::move(first);
    return range;
}

// Handles either a negated operand or an atom with its postfix operators and an optional exponent.
// For a'^2 the transpose is attached to a first, and the result becomes the left child of a
// two-operand Chain.
std::unique_ptr<EvalNode> TreeLowering::lowerLeadOperand(MatlabExprParser::LeadOperandContext* ctx)
{
    if (auto* operand = ctx->unaryExpr()) {
        auto node = std::make_unique<EvalNode>(EvalNode::Kind::Unary);
        // The operator is set without reading the token, since this alternative stands for
        // negation alone; signs inside the operand are left to lowerUnary.
        node->op = EvalOp::Not;
        node->children.push_back(lowerUnary(operand));
        return node;
    }
    auto base = withSteps(lowerAtom(ctx->NUMBER(), ctx->ID(), ctx->STRING(), ctx->matrixLiteral()),
                          ctx->postfixOp());
    auto* exponent = ctx->postfixExpr();
    if (!exponent)
        return base;
    auto node = std::make_unique<EvalNode>(EvalNode::Kind::Chain);
    node->children.push_back(std::move(base));
    node->children.push_back(lowerPostfix(exponent));
    // The power sign stands right before its exponent, the last child.
    antlr4::tree::ParseTree* sign = ctx->children.at(ctx->children.size() - 2);
    node->ops.push_back(evalOpFromText(QString::fromStdString(sign->getText())));
    return node;
}

// No operand means a bare colon, as in x(:). Two or more make a Range with its children in source
// order, so 1:2:9 keeps 1, 2, 9.
std::unique_ptr<EvalNode> TreeLowering::lowerExpression(MatlabExprParser::ExpressionContext* ctx)
{
    const auto operands = ctx->logicalOrExpr();
    if (operands.empty())
        return std::make_unique<EvalNode>(EvalNode::Kind::Colon);
    if (operands.size() == 1)
        return lower(operands.front());
    auto node = std::make_unique<EvalNode>(EvalNode::Kind::Range);
    for (auto* operand : operands)
        node->children.push_back(lower(operand));
    return node;
}

// Builds a flat chain in which ops[i] stands between children[i] and children[i + 1]: a + b - c
// gives three children and two operators.
std::unique_ptr<EvalNode> TreeLowering::lowerChain(antlr4::ParserRuleContext* ctx, EvalOp fixedOp)
{
    auto node = std::make_unique<EvalNode>(EvalNode::Kind::Chain);
    for (antlr4::tree::ParseTree* child : ctx->children) {
        if (auto* rule = dynamic_cast<antlr4::ParserRuleContext*>(child)) {
            node->children.push_back(lower(rule));
        } else if (auto* token = dynamic_cast<antlr4::tree::TerminalNode*>(child)) {
            node->ops.push_back(fixedOp != EvalOp::Unknown ? fixedOp
                                                           : evalOpFromText(tokenText(token)));
        }
    }
    // Each precedence level wraps even a plain number, so single operands are passed through. This
    // keeps the tree shallow, and lowerUnary relies on it to see the Constant beneath a sign.
    if (node->children.size() == 1)
        return std::move(node->children.front());
    return node;
}

std::unique_ptr<EvalNode> TreeLowering::lowerUnary(MatlabExprParser::UnaryExprContext* ctx)
{
    if (ctx->powerExpr())
        return lower(ctx->powerExpr());
    // The operand is lowered first so that signs fold from the inside out: for --5 the inner call
    // returns the constant -5 and the outer one turns it into 5. In -2^2 the operand is a Chain,
    // so nothing folds and the minus applies to the whole power.
    auto operand = lowerUnary(ctx->unaryExpr());
    const QString opText = QString::fromStdString(ctx->children.front()->getText());
    const EvalOp op = opText == QLatin1String("~") ? EvalOp::Not
                    : opText == QLatin1String("-") ? EvalOp::Sub
                                                   : EvalOp::Add;
    // A signed number literal is folded into a constant.
    if (operand->kind == EvalNode::Kind::Constant
        && operand->constant.metaType() == QMetaType::fromType<double>() && op != EvalOp::Not) {
        // Text constants and empty ones fail the type test above and keep their Unary node, as
        // does ~ before a number.
        const double x = operand->constant.toDouble();
        return constantNode(op == EvalOp::Sub ? -x : x);
    }
    auto node = std::make_unique<EvalNode>(EvalNode::Kind::Unary);
    node->op = op;
    node->children.push_back(std::move(operand));
    return node;
}

std::unique_ptr<EvalNode> TreeLowering::lowerPostfix(MatlabExprParser::PostfixExprContext* ctx)
{
    return withSteps(lowerPrimary(ctx->primaryExpr()), ctx->postfixOp());
}

// Steps keep their source order, so a(1)' holds the call or index first and the transpose second.
// Without operators the operand is returned untouched, which keeps plain numbers foldable.
std::unique_ptr<EvalNode> TreeLowering::withSteps(
    std::unique_ptr<EvalNode> operand, const std::vector<MatlabExprParser::PostfixOpContext*>& ops)
{
    if (ops.empty())
        return operand;
    auto node = std::make_unique<EvalNode>(EvalNode::Kind::Postfix);
    node->children.push_back(std::move(operand));
    for (auto* op : ops)
        node->steps.push_back(lowerStep(op));
    return node;
}

// The first token decides the kind; one not listed here leaves the default of EvalNode::Step. The
// result is returned by value and not stored in m_lowered, so a direct caller owns it.
EvalNode::Step TreeLowering::lowerStep(MatlabExprParser::PostfixOpContext* ctx)
{
    EvalNode::Step step;
    const std::string first = ctx->children.front()->getText();
    if (first == "(")
        step.kind = EvalNode::Step::Kind::Paren;
    else if (first == "{")
        step.kind = EvalNode::Step::Kind::Brace;
    else if (first == ".")
        step.kind = EvalNode::Step::Kind::Field;
    else if (first == ".'")
        step.kind = EvalNode::Step::Kind::PlainTranspose;
    if (step.kind == EvalNode::Step::Kind::Field)
        step.field = tokenText(ctx->ID());
    if (auto* list = ctx->exprList()) {
        for (auto* argument : list->expression()) {
            step.args.push_back(lowerExpression(argument));
            const antlr4::Token* start = argument->getStart();
            const antlr4::Token* stop = argument->getStop();
            // The text is cut from the input stream instead of joined from tokens, so spacing
            // inside an argument survives: f( a + b ) records "a + b". Interval includes both its
            // ends.
            if (start && stop && start->getInputStream())
                step.argTexts << QString::fromStdString(start->getInputStream()->getText(
                    antlr4::misc::Interval(start->getStartIndex(), stop->getStopIndex())));
        }
    }
    return step;
}

std::unique_ptr<EvalNode> TreeLowering::lowerPrimary(MatlabExprParser::PrimaryExprContext* ctx)
{
    // Parentheses leave no node of their own. The grouping survives in the shape of the tree: in
    // (a + b) * c the sum is a Chain inside the outer Chain.
    if (auto* inner = ctx->expression())
        return lowerExpression(inner);
    return lowerAtom(ctx->NUMBER(), ctx->ID(), ctx->STRING(), ctx->matrixLiteral());
}

std::unique_ptr<EvalNode> TreeLowering::lowerAtom(antlr4::tree::TerminalNode* number,
                                                  antlr4::tree::TerminalNode* id,
                                                  antlr4::tree::TerminalNode* text,
                                                  MatlabExprParser::MatrixLiteralContext* literal)
{
    if (number) {
        // strtod keeps literals beyond the double range as infinity.
        return constantNode(std::strtod(number->getText().c_str(), nullptr));
    }
    if (id) {
        auto node = std::make_unique<EvalNode>(EvalNode::Kind::Name);
        node->name = tokenText(id);
        // Every identifier used as an atom gets a slot, including one that is never assigned or
        // that names a function, because the two look alike at this point.
        node->slot = m_slots.slotFor(node->name);
        return node;
    }
    if (text)
        return constantNode(unquote(tokenText(text)));
    if (literal)
        return lowerMatrixLiteral(literal);
    return constantNode(QVariant());
}

// Elements are stored in one flat list, row after row, and rowLengths tells where to cut it: [1 2;
// 3 4 5] gives five children and the lengths 2 and 3. Unequal rows are kept as written, and []
// leaves both lists empty.
std::unique_ptr<EvalNode> TreeLowering::lowerMatrixLiteral(
    MatlabExprParser::MatrixLiteralContext* ctx)
{
    auto node = std::make_unique<EvalNode>(EvalNode::Kind::MatrixLiteral);
    if (auto* rows = ctx->matrixRows()) {
        for (auto* row : rows->matrixRow()) {
            const auto elements = row->expression();
            node->rowLengths.push_back(static_cast<int>(elements.size()));
            for (auto* element : elements)
                node->children.push_back(lowerExpression(element));
        }
    }
    return node;
}
