#include "core/BlockRunner.h"

#include "core/BlockRoute.h"
#include "core/ClassRules.h"
#include "core/CompactText.h"
#include "core/EvaluationResult.h"
#include "core/CompiledLoopRunner.h"
#include "core/Int32Values.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ScalarTruth.h"
#include "core/SyntaxTree.h"
#include "core/WorkspaceStore.h"


#include <algorithm>
#include <optional>

namespace {

bool isText(const EvaluationResult& r)
{
    return r.valueType == StringType || CompactText::isText(r.value);
}

// A value as the language tests it: every element non-zero and at least one.
bool truthOf(const EvaluationResult& r, bool* ok)
{
    *ok = true;
    if (const CompactText* text = CompactText::of(r.value))
        return text->size() > 0 && !text->view().contains(QLatin1Char('\0'));
    if (isText(r)) {
        const QString s = r.value.toString();
        return !s.isEmpty() && !s.contains(QChar(0));
    }
    if (r.value.metaType().id() == QMetaType::Bool)
        return r.value.toBool();
    NVRMatrixDouble m;
    if (!r.toMatrix(&m, true)) {
        *ok = false;
        return false;
    }
    if (m.rows() == 0 || m.cols() == 0)
        return false;
    return (std::as_const(m).eigen().array() != 0.0).all();
}

// Passes handed to the compiled loop at a time: each pass of a plain range
// computes its own value, so no row of them is built, and the loop's
// matrices go back to the workspace only at the end (a chunk's end would
// share them, and the next chunk's first write would copy them whole).
constexpr double kCompiledChunk = 2147483647.0;

// While a loop runs its notifications are coalesced, as the evaluator's own
// loops do: the panel hears of each changed variable once, when the loop
// ends, instead of on every pass.
class LoopScope
{
public:
    LoopScope(int& loops, WorkspaceStore* store) : m_loops(loops), m_quiet(store) { ++m_loops; }
    ~LoopScope() { --m_loops; }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

private:
    int& m_loops;
    WorkspaceStore::QuietScope m_quiet;
};

bool sameValue(const EvaluationResult& a, const EvaluationResult& b)
{
    if (isText(a) || isText(b))
        return isText(a) && isText(b) && a.value.toString() == b.value.toString();
    double x = 0.0;
    double y = 0.0;
    return a.toDouble(&x) && b.toDouble(&y) && x == y;
}

} // namespace

BlockRunner::BlockRunner(BlockRoute& route) : m_route(route) {}

BlockRunner::~BlockRunner() = default;

BlockRunner::Flow BlockRunner::runList(const QList<TypedBlock>& blocks)
{
    for (int k = 0; k < blocks.size(); ++k) {
        // A loop polls before it takes a pass's value, so the first block
        // of its body runs: an interrupt never leaves a value for a pass
        // that did not run.
        if (k > 0 && interrupted())
            return Flow::Failed;
        const Flow flow = run(blocks.at(k));
        if (flow != Flow::Next)
            return flow;
    }
    return Flow::Next;
}

bool BlockRunner::runStatement(const TypedStatement& s)
{
    if (m_route.runStatement(s))
        return true;
    m_route.noteFailedLine(s.line, s.text);
    return false;
}

// The body of a loop for the compiled way, kept under the loop's text; a
// body with nothing in it has no passes worth compiling. Statements the
// compiled code cannot take run here, as if typed alone.
CompiledLoopRunner::Body BlockRunner::compiledBodyOf(const TypedBlock& loop)
{
    CompiledLoopRunner::Body body;
    body.blocks = loop.bodies.value(0);
    if (loop.kind == TypedBlock::Kind::While && loop.tree) {
        body.tree = loop.tree;
        body.condition = loop.tree->node(loop.node).first;
    }
    // The statements keep their lines for errors: the same text with its
    // statements on other lines is another body.
    if (!body.blocks.isEmpty() && m_route.compilesLoops()) {
        body.key = loop.source;
        appendLines(loop, &body.key);
    }
    body.general = [this](const TypedStatement& s) { return runStatement(s); };
    body.caught = [this](const TypedStatement& s, const QString& variable) { raiseCaught(s, variable); };
    body.clears = m_route.runsClearCommand();
    return body;
}

// As runTry meets a failing statement of its try part.
void BlockRunner::raiseCaught(const TypedStatement& s, const QString& variable)
{
    m_route.beginCatching();
    runStatement(s);
    QString message;
    m_route.endCatching(&message);
    if (!variable.isEmpty())
        m_route.bindCaught(variable, message);
}

void BlockRunner::appendLines(const TypedBlock& block, QString* key)
{
    *key += QLatin1Char('\n') + QString::number(block.statement.line);
    for (const QList<TypedBlock>& body : block.bodies) {
        for (const TypedBlock& inner : body)
            appendLines(inner, key);
    }
}

// What compiled passes leave for the loop: a failure or a break ends it.
BlockRunner::Flow BlockRunner::afterCompiled(const CompiledLoopRunner::PassEnd& end, bool* stop) const
{
    *stop = end.failed || end.broke;
    return end.failed ? failedStatement() : end.returned ? Flow::Return : Flow::Next;
}

BlockRunner::Flow BlockRunner::failedStatement() const
{
    return m_route.returnedInStatement() ? Flow::Return : Flow::Failed;
}

BlockRunner::Flow BlockRunner::run(const TypedBlock& block)
{
    switch (block.kind) {
    case TypedBlock::Kind::Statement:
        return runStatement(block.statement) ? Flow::Next : failedStatement();
    case TypedBlock::Kind::If:
        return runIf(block);
    case TypedBlock::Kind::While:
        return runWhile(block);
    case TypedBlock::Kind::For:
        return runFor(block);
    case TypedBlock::Kind::Switch:
        return runSwitch(block);
    case TypedBlock::Kind::Try:
        return runTry(block);
    case TypedBlock::Kind::Break:
    case TypedBlock::Kind::Continue:
        return loopWord(block);
    case TypedBlock::Kind::Return:
        return Flow::Return;
    }
    return Flow::Failed;
}

// break and continue act on the innermost running loop; without one they
// are an error.
BlockRunner::Flow BlockRunner::loopWord(const TypedBlock& block)
{
    if (m_loops > 0)
        return block.kind == TypedBlock::Kind::Break ? Flow::Break : Flow::Continue;
    m_route.showError(tr("'%1' can only be used inside a for or while loop").arg(block.statement.text));
    m_route.noteFailedLine(block.statement.line);
    return Flow::Failed;
}

BlockRunner::Flow BlockRunner::afterPass(Flow pass, bool* stop)
{
    *stop = pass != Flow::Next && pass != Flow::Continue;
    return pass == Flow::Break ? Flow::Next : pass;
}

bool BlockRunner::interrupted()
{
    return m_route.interrupted();
}

EvaluationResult BlockRunner::valueOf(const TypedBlock& block, int node, const QString& text)
{
    NVRExpressionEvaluator* ev = m_route.evaluator();
    if (ev && block.tree && node >= 0)
        return ev->evaluateNode(block.tree, node, text);
    return m_route.evaluate(text);
}

bool BlockRunner::evaluate(const TypedBlock& block, int node, const QString& text, EvaluationResult* result)
{
    *result = valueOf(block, node, text);
    if (result->status == Success)
        return true;
    m_route.showError(result->errorMessage);
    return false;
}

bool BlockRunner::evaluate(const TypedBlock& block, int k, EvaluationResult* result)
{
    return evaluate(block, block.headNodes.value(k, -1), block.heads.value(k), result);
}

bool BlockRunner::condition(const TypedBlock& block, int k, bool* truth)
{
    EvaluationResult r;
    if (!evaluate(block, k, &r))
        return false;
    bool ok = false;
    *truth = truthOf(r, &ok);
    if (!ok) {
        m_route.showError(tr("Conditions must be numeric, logical or text: %1").arg(block.heads.value(k)));
        return false;
    }
    // No logical value is NaN: the condition is refused, not taken as true.
    if (ScalarTruth::holdsNaN(r)) {
        m_route.showError(ScalarTruth::nanMessage());
        return false;
    }
    return true;
}

BlockRunner::Flow BlockRunner::runIf(const TypedBlock& block)
{
    for (int k = 0; k < block.heads.size(); ++k) {
        bool truth = false;
        if (!condition(block, k, &truth)) {
            m_route.noteFailedLine(block.statement.line);
            return Flow::Failed;
        }
        if (truth)
            return runList(block.bodies.value(k));
    }
    if (block.hasElse)
        return runList(block.bodies.value(block.heads.size()));
    return Flow::Next;
}

BlockRunner::Flow BlockRunner::runWhile(const TypedBlock& block)
{
    const QString& head = block.heads.value(0);
    const QList<TypedBlock>& body = block.bodies.value(0);
    LoopScope loop(m_loops, m_route.store());
    // The compiler takes the body's blocks or names what it refuses; what
    // it refuses always runs below.
    CompiledLoopRunner::Body quiet = compiledBodyOf(block);
    for (;;) {
        if (interrupted())
            return Flow::Failed;
        bool truth = false;
        if (!condition(block, 0, &truth)) {
            m_route.noteFailedLine(block.statement.line);
            return Flow::Failed;
        }
        if (!truth)
            return Flow::Next;
        // A quiet body of scalar arithmetic runs compiled from here; what
        // it cannot take goes on below, and it is not tried again.
        if (!quiet.key.isEmpty()) {
            const CompiledLoopRunner::WhileEnd end = compiledWhile(head, quiet);
            quiet.key.clear();
            if (end == CompiledLoopRunner::WhileEnd::Interrupted)
                return Flow::Failed;
            if (end == CompiledLoopRunner::WhileEnd::Failed)
                return failedStatement();
            if (end == CompiledLoopRunner::WhileEnd::ConditionFailed)
                return Flow::Next;
            if (end == CompiledLoopRunner::WhileEnd::Returned)
                return Flow::Return;
            if (end == CompiledLoopRunner::WhileEnd::Handed)
                continue;
        }
        bool stop = false;
        const Flow flow = afterPass(runList(body), &stop);
        if (stop)
            return flow;
    }
}

CompiledLoopRunner::WhileEnd BlockRunner::compiledWhile(const QString& condition,
                                                       const CompiledLoopRunner::Body& body)
{
    if (!m_route.evaluator() || !m_route.store())
        return CompiledLoopRunner::WhileEnd::NotCompiled;
    if (!m_compiled)
        m_compiled = std::make_unique<CompiledLoopRunner>(*m_route.evaluator());
    EvaluationResult stop;
    const CompiledLoopRunner::WhileEnd end = m_compiled->runWhilePasses(condition, body, &stop);
    if (end == CompiledLoopRunner::WhileEnd::Interrupted)
        m_route.showError(stop.errorMessage);
    return end;
}

// A plain start:stop or start:step:stop header with scalar ends: the loop
// walks it without building the whole row, so a long loop costs no memory.
bool BlockRunner::plainRange(const TypedBlock& block, PlainRange* range)
{
    const int head = block.headNodes.value(0, -1);
    if (!block.tree || head < 0)
        return false;
    const SyntaxTree& t = *block.tree;
    const SyntaxNode& r = t.node(head);
    if (r.kind != SyntaxKind::Range || r.count < 2 || r.count > 3)
        return false;
    double v[3] = {0.0, 1.0, 0.0};
    int k = 0;
    for (int part = r.first; part >= 0; part = t.node(part).next, ++k) {
        const EvaluationResult e = valueOf(block, part, t.typed(part).trimmed().toString());
        // An int32 part makes an int32 row, walked as a row of values.
        if (e.status != Success || isText(e) || e.nvrValue.isComplex() || Int32Values::isInt32(e.value)
            || !e.toDouble(&v[r.count == 2 && k == 1 ? 2 : k]))
            return false;
    }
    range->start = v[0];
    range->step = v[1];
    range->stop = v[2];
    range->count = ColonRange::count(v[0], v[1], v[2]);
    return true;
}

// One pass per column of the range's value; a scalar runs once.
BlockRunner::Flow BlockRunner::runFor(const TypedBlock& block)
{
    LoopScope loop(m_loops, m_route.store());
    PlainRange plain;
    if (!plainRange(block, &plain)) {
        EvaluationResult r;
        NVRMatrixDouble values;
        if (evaluate(block, 0, &r) && isText(r) && !r.value.toString().contains(QLatin1Char('\n')))
            return runTextPasses(block, r.value.toString());
        if (r.status == Success && (isText(r) || !r.toMatrix(&values, true)))
            m_route.showError(tr("Cannot evaluate for-loop range: %1").arg(block.heads.value(0)));
        else if (r.status == Success)
            return runPasses(block, values);
        m_route.noteFailedLine(block.statement.line);
        return Flow::Failed;
    }
    WorkspaceStore* store = m_route.store();
    const QList<TypedBlock>& body = block.bodies.value(0);
    CompiledLoopRunner::Body quiet = compiledBodyOf(block);
    const double count = plain.count;
    for (double k = 0; k < count; ++k) {
        while (!quiet.key.isEmpty() && k < count) {
            const int n = static_cast<int>(std::min(count - k, kCompiledChunk));
            LoopStepRunner::PassValues range;
            range.range = true;
            range.start = plain.start;
            range.step = plain.step;
            range.first = k;
            range.lastIndex = count - 1.0;
            range.last = plain.element(count - 1.0);
            CompiledLoopRunner::PassEnd end;
            const int done = compiledPasses(block.variable, quiet, range, n, &end);
            if (done < 0)
                return Flow::Failed;
            bool stop = false;
            const Flow flow = afterCompiled(end, &stop);
            if (stop)
                return flow;
            k += done;
            // A pass the compiled way cannot take runs below; a body it
            // cannot take at all is not tried again.
            if (done < n) {
                if (done == 0)
                    quiet.key.clear();
                break;
            }
        }
        if (k >= count)
            break;
        if (interrupted())
            return Flow::Failed;
        if (store)
            store->addVariable(block.variable, DoubleType, NvrValue(plain.element(k)), QString());
        bool stop = false;
        const Flow flow = afterPass(runList(body), &stop);
        if (stop)
            return flow;
    }
    return Flow::Next;
}

BlockRunner::Flow BlockRunner::runPasses(const TypedBlock& block, const NVRMatrixDouble& values)
{
    // A route hands a loop's passes here itself: break and continue in
    // them belong to this loop.
    LoopScope loop(m_loops, m_route.store());
    const QList<TypedBlock>& body = block.bodies.value(0);
    WorkspaceStore* store = m_route.store();
    const CompiledLoopRunner::Body quiet = compiledBodyOf(block);
    CompiledLoopRunner::PassEnd end;
    LoopStepRunner::PassValues row;
    row.row = values.eigen().data();
    // Compiled passes hold the variable as a double: a row of another
    // class runs its passes the general way.
    const bool plainDouble = ClassRules::of(QVariant::fromValue(values)) == ClassRules::Class::Double;
    const int first = quiet.key.isEmpty() || values.rows() != 1 || !plainDouble
                          ? 0
                          : compiledPasses(block.variable, quiet, row, values.cols(), &end);
    if (first < 0)
        return Flow::Failed;
    bool stop = false;
    const Flow flow = afterCompiled(end, &stop);
    if (stop)
        return flow;
    for (int p = first; p < values.cols() && values.rows() > 0; ++p) {
        m_route.beforePass(p);
        if (interrupted())
            return Flow::Failed;
        if (store) {
            if (values.rows() == 1 && plainDouble) {
                store->addVariable(block.variable, DoubleType, NvrValue(values(0, p)), QString());
            } else {
                // A column keeps the class of the row it comes from.
                NVRMatrixDouble column(std::as_const(values).eigen().col(p).eval());
                column.setLogical(values.isLogical());
                column.setInt32(values.isInt32());
                store->addVariable(block.variable, MatrixType, NvrValue(std::move(column)), QString());
            }
        }
        bool stop = false;
        const Flow flow = afterPass(runList(body), &stop);
        if (stop)
            return flow;
    }
    return Flow::Next;
}

// A text row: one pass per character, the variable a text of one.
BlockRunner::Flow BlockRunner::runTextPasses(const TypedBlock& block, const QString& text)
{
    const QList<TypedBlock>& body = block.bodies.value(0);
    WorkspaceStore* store = m_route.store();
    for (const QChar c : text) {
        if (interrupted())
            return Flow::Failed;
        if (store)
            store->setVariable(block.variable, StringType, QString(c), QString());
        bool stop = false;
        const Flow flow = afterPass(runList(body), &stop);
        if (stop)
            return flow;
    }
    return Flow::Next;
}

// Passes over the columns of a row run compiled while the body allows;
// the count of passes run, -1 (error shown) when the user interrupted.
int BlockRunner::compiledPasses(const QString& variable, const CompiledLoopRunner::Body& body,
                                const LoopStepRunner::PassValues& values, int count, CompiledLoopRunner::PassEnd* end)
{
    *end = CompiledLoopRunner::PassEnd();
    if (!m_route.evaluator() || !m_route.store())
        return 0;
    if (!m_compiled)
        m_compiled = std::make_unique<CompiledLoopRunner>(*m_route.evaluator());
    EvaluationResult stop;
    const int done = m_compiled->runCompiledPasses(variable, body, values, count, &stop, end);
    if (done < 0)
        m_route.showError(stop.errorMessage);
    return done;
}

QList<QPair<int, QString>> BlockRunner::choicesOf(const TypedBlock& block, int k)
{
    const int node = block.headNodes.value(k, -1);
    if (!block.tree || node < 0)
        return {{node, block.heads.value(k)}};
    const SyntaxTree& t = *block.tree;
    if (t.node(node).kind != SyntaxKind::CellList)
        return {{node, block.heads.value(k)}};
    QList<QPair<int, QString>> choices;
    for (int row = t.node(node).first; row >= 0; row = t.node(row).next) {
        for (int e = t.node(row).first; e >= 0; e = t.node(e).next)
            choices.append({e, t.typed(e).trimmed().toString()});
    }
    return choices;
}

BlockRunner::Flow BlockRunner::runSwitch(const TypedBlock& block)
{
    EvaluationResult subject;
    bool ok = evaluate(block, 0, &subject);
    for (int k = 1; ok && k < block.heads.size(); ++k) {
        for (const auto& choice : choicesOf(block, k)) {
            EvaluationResult value;
            if (!evaluate(block, choice.first, choice.second, &value)) {
                ok = false;
                break;
            }
            if (sameValue(subject, value))
                return runList(block.bodies.value(k - 1));
        }
    }
    if (!ok) {
        m_route.noteFailedLine(block.statement.line);
        return Flow::Failed;
    }
    if (block.hasElse)
        return runList(block.bodies.value(block.heads.size() - 1));
    return Flow::Next;
}

// An error in the body is caught: it is not shown, and the catch part runs
// with the error in its variable. An interrupt is never caught.
BlockRunner::Flow BlockRunner::runTry(const TypedBlock& block)
{
    m_route.beginCatching();
    const Flow flow = runList(block.bodies.value(0));
    QString message;
    const bool caught = m_route.endCatching(&message);
    if (flow != Flow::Failed)
        return flow;
    if (NVRExpressionEvaluator::isInterruptRequested()) {
        if (caught)
            m_route.showError(message);
        return Flow::Failed;
    }
    if (!block.hasElse)
        return Flow::Next;
    if (!block.variable.isEmpty())
        m_route.bindCaught(block.variable, message);
    return runList(block.bodies.value(1));
}
