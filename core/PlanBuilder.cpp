/*
 * Turns the text of one input into a plan: a kind, plus the operand texts, operators or ready
 * constant which that kind needs. Classification tries the forms in a fixed order and the first
 * match wins, so each test relies on the earlier ones having failed: statement lists go before
 * assignments, assignments before expressions, and loose operators before tight ones. Operands
 * stay as trimmed text and are not classified here. A literal that can be read at once is stored
 * as a value, which the public entry point converts after classification.
 */
#include "core/PlanBuilder.h"

#include "core/EvaluatorScan.h"
#include "core/EvaluatorText.h"
#include "core/LiteralReader.h"
#include "core/NVRMatrixDouble.h"
#include "core/StatementSplitter.h"
#include "core/TextOperators.h"


namespace {

// A flat chain such as 1+1+...+1 at the split's level: its operands in
// `parts` and the operators in `ops`, so it runs left to right without
// nesting and without scanning the text again. Left empty when the split's
// right side is not the chain's last operand.
void readChain(EvaluatorPlan* plan)
{
    const QString& t = plan->text;
    const std::vector<EvaluatorScan::Split> joints = EvaluatorScan::splitsAtLevel(t, plan->level);
    // With one joint, left and right already say everything. Otherwise the text after the last
    // joint must equal the right side the split found, or the flat form would group the operands
    // differently from the split.
    if (joints.size() < 2 || t.mid(joints.back().pos + joints.back().length).trimmed() != plan->right)
        return;
    plan->parts << t.left(joints.front().pos).trimmed();
    for (size_t k = 0; k < joints.size(); ++k) {
        // Each operand runs from the end of its joint to the next joint, the last one to the end
        // of the text: a-b+c gives parts a, b, c and ops -, +. There is thus one part more than
        // there are operators, and ops[k] stands between parts[k] and parts[k + 1].
        const int from = joints[k].pos + joints[k].length;
        const int to = k + 1 < joints.size() ? joints[k + 1].pos : t.size();
        plan->parts << t.mid(from, to - from).trimmed();
        plan->ops << joints[k].op;
    }
}

} // namespace

std::shared_ptr<const EvaluatorPlan> PlanBuilder::build(const QString& raw, bool allowBlock)
{
    std::shared_ptr<EvaluatorPlan> plan = classify(raw, allowBlock);
    // Several exits of classify() store a constant, so the conversion is done once here, before
    // the plan becomes const for its callers.
    if (plan->hasConstant)
        plan->constantValue = NvrValue::fromQVariant(plan->constant);
    return plan;
}

std::shared_ptr<EvaluatorPlan> PlanBuilder::classify(const QString& raw, bool allowBlock)
{
    using namespace EvaluatorScan;
    auto plan = std::make_shared<EvaluatorPlan>();
    // All positions below refer to this preprocessed text, not to `raw`.
    QString t = EvaluatorText::preprocessInput(raw);
    plan->text = t;
    if (t.isEmpty()) {
        plan->kind = EvaluatorPlan::Empty;
        return plan;
    }
    const int bad = firstNonAsciiOutsideQuotes(t);
    if (bad >= 0) {
        plan->kind = EvaluatorPlan::BadCharacter;
        // A character outside the basic plane takes two UTF-16 units; both are kept so that op
        // holds a whole character.
        plan->op = t.mid(bad, t.at(bad).isHighSurrogate() ? 2 : 1);
        return plan;
    }
    // Tested before the split into statements, so text with a block word at top level is a Block
    // even where it would also split.
    if (allowBlock && hasTopLevelWord(t, blockWords())) {
        plan->kind = EvaluatorPlan::Block;
        return plan;
    }
    QList<bool> suppress;
    const QStringList statements = StatementSplitter::splitStatements(t, suppress);
    if (statements.size() >= 2) {
        plan->kind = EvaluatorPlan::StatementList;
        return plan;
    }
    // A lone statement drops the separator that ends it: "x = 5;" is x = 5.
    if (statements.size() == 1 && statements.first() != t) {
        t = statements.first();
        // readChain() measures its joints in plan->text, so this must stay the same string that
        // the splits below are found in.
        plan->text = t;
    }
    if (EvaluatorText::isAssignment(t)) {
        const int eq = topLevelAssignPos(t);
        const QString lhs = t.left(eq).trimmed();
        plan->right = t.mid(eq + 1).trimmed();
        const int paren = lhs.indexOf(u'(');
        if (lhs.startsWith(u'[') && lhs.endsWith(u']')) {
            // Several outputs run from the reader's tree; here only a left
            // side it could not read ([] = f(x)).
            plan->kind = EvaluatorPlan::MultiAssignInvalid;
        } else if (EvaluatorText::isValidVariableName(lhs)) {
            plan->kind = EvaluatorPlan::Assign;
            plan->name = lhs;
        } else if (paren > 0 && EvaluatorText::isValidVariableName(lhs.left(paren).trimmed())
                   && matchingClose(lhs, paren) == lhs.size() - 1) {
            plan->kind = EvaluatorPlan::IndexAssign;
            plan->name = lhs.left(paren).trimmed();
            plan->left = lhs.mid(paren + 1, lhs.size() - paren - 2).trimmed();
        } else {
            plan->kind = EvaluatorPlan::InvalidName;
            plan->name = lhs;
        }
        return plan;
    }
    if (t.startsWith(u'@')) {
        plan->kind = EvaluatorPlan::Handle;
        return plan;
    }
    // Expression routes.
    if (isWrapped(t, u'(')) {
        plan->kind = EvaluatorPlan::Paren;
        plan->left = t.mid(1, t.size() - 2).trimmed();
        return plan;
    }
    const int paren = t.indexOf(u'(');
    // Requiring the first parenthesis to close on the last character keeps f(1)+g(2) out: it
    // closes at 3, not 8, and goes on to the operator split. The name is not looked up, so the
    // plan doesn't say whether it is a variable or a function.
    if (paren > 0 && isIdentifier(t.left(paren).trimmed()) && matchingClose(t, paren) == t.size() - 1) {
        plan->kind = EvaluatorPlan::NameParen;
        plan->name = t.left(paren).trimmed();
        plan->left = t.mid(paren + 1, t.size() - paren - 2).trimmed();
        plan->parts = EvaluatorText::splitArguments(plan->left);
        return plan;
    }
    if (isWrapped(t, u'[')) {
        plan->kind = EvaluatorPlan::MatrixLiteral;
        // Brackets the reader can't turn into a value keep the same kind without a constant, so
        // hasConstant must be checked before constant is used.
        const QVariant v = LiteralReader::parseLiteral(t);
        if (v.isValid()) {
            plan->hasConstant = true;
            plan->constant = v;
            plan->constantType = v.metaType().id() == nvrMatrixDoubleTypeId() ? MatrixType : DoubleType;
        }
        return plan;
    }
    // Prefix signs bind looser than powers: -2 ^ 2 is -(2 ^ 2).
    const QChar lead = t.at(0);
    const bool prefixed = lead == u'-' || lead == u'+' || lead == u'~' || lead == u'!';
    // Powers are searched only when no looser operator was found: 2*3^2 splits at * and leaves 3^2
    // whole as the right operand.
    Split split = findBinarySplit(t, OrOr, MulDiv);
    if (!split.found() && !prefixed)
        split = findBinarySplit(t, Power, Power);
    if (split.found() && split.level == Colon) {
        plan->kind = EvaluatorPlan::Range;
        // A range is cut at all its top-level colons at once: 1:2:9 has them at 1 and 3 and gives
        // the parts 1, 2 and 9.
        const std::vector<int> colons = topLevelColons(t);
        int start = 0;
        for (int c : colons) {
            plan->parts << t.mid(start, c - start).trimmed();
            start = c + 1;
        }
        plan->parts << t.mid(start).trimmed();
        return plan;
    }
    if (split.found()) {
        plan->kind = EvaluatorPlan::Binary;
        plan->op = split.op;
        plan->level = split.level;
        plan->left = t.left(split.pos).trimmed();
        plan->right = t.mid(split.pos + split.length).trimmed();
        // Short-circuit operators get no flat chain; their plan keeps just left and right, since
        // the right operand may have to stay unevaluated.
        if (!TextOperators::isShortCircuit(plan->op))
            readChain(plan.get());
        return plan;
    }
    const QChar first = t.at(0);
    if (first == u'-' || first == u'+' || first == u'~' || first == u'!') {
        const QVariant number = LiteralReader::parseLiteral(t);
        // A signed number that reads as a double becomes a constant and needs no unary step when
        // run; other results fall through to Unary.
        if (number.isValid() && number.metaType().id() == QMetaType::Double) {
            plan->kind = EvaluatorPlan::Constant;
            plan->constant = number;
            plan->hasConstant = true;
            return plan;
        }
        plan->kind = EvaluatorPlan::Unary;
        plan->op = QString(first);
        plan->left = t.mid(1).trimmed();
        return plan;
    }
    bool dotForm = false;
    if (endsWithTranspose(t, &dotForm)) {
        plan->kind = EvaluatorPlan::Transpose;
        plan->op = dotForm ? QStringLiteral(".'") : QStringLiteral("'");
        plan->left = t.left(t.size() - plan->op.size()).trimmed();
        // With nothing before the mark there is no operand to transpose, so the search goes on;
        // each exit below sets the kind again.
        if (!plan->left.isEmpty())
            return plan;
    }
    if (EvaluatorText::splitFieldPath(t, &plan->name, &plan->parts)) {
        plan->kind = EvaluatorPlan::Field;
        return plan;
    }
    if (isIdentifier(t)) {
        plan->kind = EvaluatorPlan::Name;
        plan->name = t;
        return plan;
    }
    const QVariant v = LiteralReader::parseLiteral(t);
    if (v.isValid()) {
        plan->kind = EvaluatorPlan::Constant;
        plan->constant = v;
        plan->hasConstant = true;
        plan->constantType = valueTypeOf(v);
        // A logical literal keeps its bool in `constant` but is reported with the double type.
        if (v.metaType().id() == QMetaType::Bool)
            plan->constantType = DoubleType;
        return plan;
    }
    plan->kind = EvaluatorPlan::Unparsable;
    return plan;
}
