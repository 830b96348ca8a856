#include "core/NVRExpressionEvaluator.h"

#include "core/EvaluatorPlan.h"
#include "core/EvaluatorScan.h"
#include "core/EvaluatorText.h"
#include "core/PlanBuilder.h"
#include "core/StatementSplitter.h"

#include <atomic>

// Finding the plan of a text: a statement's own text is looked up (by its
// characters' address, else by hashing it) or classified; the texts its plan
// hands on (operands, arguments, right sides) find their plans in the plan
// that is running, so a statement run again is not read again.

namespace {

std::atomic<qint64> g_classifications{0};
std::atomic<qint64> g_textLookups{0};

// A plan with more operands (a long chain, list or literal) leaves their
// plans in the text cache: operands are found by a scan of the plan's few.
constexpr int kMaxChildren = 64;

QStringList literalElements(const QString& text)
{
    QList<QStringList> rows;
    if (!EvaluatorScan::splitMatrixRows(text.mid(1, text.size() - 2), &rows))
        return {};
    QStringList elements;
    for (const QStringList& row : rows)
        elements << row;
    return elements;
}

// The texts a plan of this kind evaluates again, each once.
QStringList operandTexts(const EvaluatorPlan& plan)
{
    QStringList texts;
    switch (plan.kind) {
    case EvaluatorPlan::StatementList: {
        QList<bool> suppress;
        texts = StatementSplitter::splitStatements(plan.text, suppress);
        break;
    }
    case EvaluatorPlan::MatrixLiteral:
        if (!plan.hasConstant)
            texts = literalElements(plan.text);
        break;
    case EvaluatorPlan::Binary:
        texts << plan.left << plan.right << plan.parts;
        break;
    case EvaluatorPlan::Paren:
    case EvaluatorPlan::Unary:
    case EvaluatorPlan::Transpose:
        texts << plan.left;
        break;
    case EvaluatorPlan::Range:
        texts = plan.parts;
        break;
    case EvaluatorPlan::NameParen:
        texts << plan.parts << plan.left;
        break;
    case EvaluatorPlan::IndexAssign:
        texts << plan.right << EvaluatorText::splitArguments(plan.left) << plan.left;
        break;
    case EvaluatorPlan::Assign:
        texts << plan.right;
        break;
    default:
        break;
    }
    texts.removeDuplicates();
    return texts;
}

void listChildren(const EvaluatorPlan& plan)
{
    QStringList texts = operandTexts(plan);
    if (texts.size() > kMaxChildren)
        texts.clear();
    plan.children.reserve(static_cast<size_t>(texts.size()));
    for (const QString& text : texts)
        plan.children.push_back(EvaluatorPlanChild{text, {}});
    plan.childrenListed = true;
}

EvaluatorPlanChild* findChild(const EvaluatorPlan& plan, const QString& text)
{
    // The very text the plan handed on is found by its characters' address;
    // a piece cut again from the same text (an index split anew), by its
    // characters among the few operands.
    for (EvaluatorPlanChild& child : plan.children) {
        if (child.text.constData() == text.constData() && child.text.size() == text.size())
            return &child;
    }
    for (EvaluatorPlanChild& child : plan.children) {
        if (child.text == text)
            return &child;
    }
    return nullptr;
}

}  // namespace

NVRExpressionEvaluator::ReadingCounts NVRExpressionEvaluator::readingCounts()
{
    ReadingCounts counts;
    counts.classifications = g_classifications.load(std::memory_order_relaxed);
    counts.textLookups = g_textLookups.load(std::memory_order_relaxed);
    return counts;
}

NVRExpressionEvaluator::PlanPtr NVRExpressionEvaluator::childPlan(const EvaluatorPlan& parent, const QString& text,
                                                                  bool allowBlock)
{
    if (!parent.childrenListed)
        listChildren(parent);
    EvaluatorPlanChild* child = findChild(parent, text);
    if (!child)
        return nullptr;
    PlanPtr& slot = child->plans[allowBlock ? 0 : 1];
    if (!slot)
        slot = planFor(child->text, allowBlock);
    return slot;
}

NVRExpressionEvaluator::PlanPtr NVRExpressionEvaluator::planFor(const QString& text, bool allowBlock)
{
    g_textLookups.fetch_add(1, std::memory_order_relaxed);
    // Inside an index `end` is a value, not a block keyword; those plans are
    // kept under a marked key.
    // A text handed on from a plan (an assignment's right side, a call's
    // arguments) is the very text seen before: found by its characters'
    // address without hashing them. The slot holds the text, so those
    // characters cannot change under it.
    RecentPlan& recent = m_recentPlans[(reinterpret_cast<quintptr>(text.constData()) >> 4) % kRecentPlans];
    if (recent.plan && recent.text.constData() == text.constData() && recent.text.size() == text.size()
        && recent.allowBlock == allowBlock)
        return recent.plan;
    PlanPtr plan = cachedPlan(text, allowBlock);
    recent.text = text;
    recent.allowBlock = allowBlock;
    recent.plan = plan;
    return plan;
}

NVRExpressionEvaluator::PlanPtr NVRExpressionEvaluator::cachedPlan(const QString& text, bool allowBlock)
{
    const QString key = allowBlock ? text : QChar(1) + text;
    auto it = m_planCache.constFind(key);
    if (it != m_planCache.constEnd())
        return it.value();
    g_classifications.fetch_add(1, std::memory_order_relaxed);
    PlanPtr plan = PlanBuilder::build(text, allowBlock);
    if (m_planCache.size() >= 4096)
        m_planCache.clear();
    m_planCache.insert(key, plan);
    return plan;
}
