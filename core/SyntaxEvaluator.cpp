#include "core/SyntaxEvaluator.h"

#include "core/BuiltinTable.h"
#include "core/CallArguments.h"
#include "core/ComparisonMask.h"
#include "core/EvaluatorBlockRoute.h"
#include "core/EvaluatorResults.h"
#include "core/FunctionHandle.h"
#include "core/HandleCapture.h"
#include "core/IndexParts.h"
#include "core/IndexResolver.h"
#include "core/IndexingEngine.h"
#include "core/LiteralElements.h"
#include "core/MatrixLiteral.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/OutputCount.h"
#include "core/StructFields.h"
#include "core/SyntaxProgram.h"
#include "core/TextOperators.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariantMap>

#include <atomic>
#include <vector>

using Result = EvaluationResult;

namespace {

constexpr int kMaxPrograms = 4096;

std::atomic<qint64> g_readings{0};
std::atomic<qint64> g_runs{0};

Result valueOf(const QVariant& v, ValueType type)
{
    Result r;
    r.status = Success;
    r.setValue(v);
    r.valueType = type;
    return r;
}

// The elements of a matrix node, each walked when the join reaches it.
class NodeElements : public LiteralElements {
public:
    using Walk = std::function<Result(int)>;
    NodeElements(const SyntaxProgram& p, int matrix, const WorkspaceStore* workspace, Walk walk)
        : m_p(p), m_workspace(workspace), m_walk(std::move(walk))
    {
        // The elements row after row, each row's first at its start: a
        // small literal needs no allocation.
        const SyntaxTree& t = p.tree();
        for (int row = t.node(matrix).first; row >= 0; row = t.node(row).next) {
            if (t.node(row).count == 0)
                continue;
            m_starts.push_back(int(m_elements.size()));
            for (int e = t.node(row).first; e >= 0; e = t.node(e).next)
                m_elements.push_back(e);
        }
        m_starts.push_back(int(m_elements.size()));
    }
    int rows() const override { return int(m_starts.size()) - 1; }
    int columns(int row) const override { return m_starts[row + 1] - m_starts[row]; }
    Result value(int row, int column) override { return m_walk(m_elements[m_starts[row] + column]); }
    QString text(int row, int column) const override { return m_p.typed(m_elements[m_starts[row] + column]); }
    // A name of a variable holding a real number, as the name's own read
    // would answer it.
    bool realScalar(int row, int column, double* out) override
    {
        const int e = m_elements[m_starts[row] + column];
        if (!m_workspace || m_p.tree().node(e).kind != SyntaxKind::Name)
            return false;
        const WorkspaceVariable* v = m_workspace->findVariable(m_p.word(e));
        if (!v)
            return false;
        if (v->data.isValid()) {
            if (v->data.typeId() != QMetaType::Double)
                return false;
            *out = *static_cast<const double*>(v->data.constData());
            return true;
        }
        const double* x = v->value.ifDouble();
        if (x)
            *out = *x;
        return x != nullptr;
    }

private:
    const SyntaxProgram& m_p;
    const WorkspaceStore* m_workspace;
    Walk m_walk;
    QVarLengthArray<int, 16> m_elements;
    QVarLengthArray<int, 4> m_starts;
};

// The arguments of an index node, each walked with `end` standing for the
// extent the engine reads it against. A range is read from its bounds,
// each evaluated once: kept as a range of positions when they are whole,
// else built from the same values.
class NodeIndexParts : public IndexParts {
public:
    using Walk = std::function<Result(int)>;
    NodeIndexParts(const SyntaxProgram& p, int index, IndexResolver& resolver, Walk walk)
        : m_p(p), m_resolver(resolver), m_walk(std::move(walk))
    {
        const SyntaxTree& t = p.tree();
        for (int a = t.node(t.node(index).first).next; a >= 0; a = t.node(a).next)
            m_parts.push_back(a);
    }
    int size() const override { return int(m_parts.size()); }
    bool isColon(int k) const override { return kind(k) == SyntaxKind::Colon; }

    bool plainRange(int k, int extent, long long* first, long long* step, long long* count) override
    {
        if (kind(k) != SyntaxKind::Range)
            return false;
        readBounds(k, extent);
        double v[3] = {0.0, 1.0, 0.0};
        const int n = int(m_bounds.size());
        for (int b = 0; b < n; ++b)
            if (!IndexResolver::wholeBound(m_bounds[size_t(b)], &v[n == 2 && b == 1 ? 2 : b]))
                return false;
        return IndexResolver::positionRange(v[0], v[1], v[2], first, step, count);
    }

    bool resolve(int k, int extent, std::vector<int>* positions, std::vector<int>* shape, Result* error) override
    {
        if (isColon(k))
            return m_resolver.colonPositions(extent, positions, shape, error);
        // Asked again for the same part (the real and imaginary parts of a
        // complex assignment), the part is not evaluated again.
        if (m_resolvedOf == k && m_resolvedExtent == extent) {
            *positions = m_positions;
            *shape = m_shape;
            return true;
        }
        const Result r = m_resolver.withEnd(extent, [&] { return value(k, extent); });
        if (r.status != Success) {
            *error = r;
            return false;
        }
        if (!m_resolver.resolveValue(r, extent, positions, shape, error))
            return false;
        m_resolvedOf = k;
        m_resolvedExtent = extent;
        m_positions = *positions;
        m_shape = *shape;
        return true;
    }

private:
    SyntaxKind kind(int k) const { return m_p.tree().node(m_parts[size_t(k)]).kind; }

    void readBounds(int k, int extent)
    {
        if (m_boundsOf == k)
            return;
        m_boundsOf = k;
        m_bounds.clear();
        const SyntaxTree& t = m_p.tree();
        for (int b = t.node(m_parts[size_t(k)]).first; b >= 0; b = t.node(b).next) {
            Result r = m_resolver.withEnd(extent, [&] { return m_walk(b); });
            const bool failed = r.status != Success;
            m_bounds.push_back(std::move(r));
            if (failed)
                return;
        }
    }

    Result value(int k, int extent)
    {
        if (m_boundsOf != k)
            return m_walk(m_parts[size_t(k)]);
        if (m_bounds.back().status != Success)
            return m_bounds.back();
        const SyntaxTree& t = m_p.tree();
        const std::vector<int> nodes = t.children(m_parts[size_t(k)]);
        return TextOperators::range(
            int(m_bounds.size()), [&](int b) { return m_bounds[size_t(b)]; },
            [&](int b) { return m_p.typed(nodes[size_t(b)]); }, m_p.typed(m_parts[size_t(k)]));
    }

    const SyntaxProgram& m_p;
    IndexResolver& m_resolver;
    Walk m_walk;
    std::vector<int> m_parts;
    int m_boundsOf = -1;
    std::vector<Result> m_bounds;
    int m_resolvedOf = -1;
    int m_resolvedExtent = -1;
    std::vector<int> m_positions;
    std::vector<int> m_shape;
};

// `[]` or `''` on the right of an indexed assignment deletes.
bool deletes(const SyntaxProgram& p, int value)
{
    const SyntaxNode& n = p.tree().node(value);
    if (n.kind == SyntaxKind::Text)
        return !n.doubleQuoted && p.typed(value) == QLatin1String("''");
    if (n.kind != SyntaxKind::Matrix)
        return false;
    for (int row = n.first; row >= 0; row = p.tree().node(row).next)
        if (p.tree().node(row).count > 0)
            return false;
    return true;
}

// The comparison argument node a is, through parentheses, or -1: a
// comparison the program holds as a literal is none.
int comparisonNode(const SyntaxProgram& p, int a)
{
    const SyntaxTree& t = p.tree();
    for (;;) {
        if (p.constant(a) || p.refused(a) || p.chain(a))
            return -1;
        const SyntaxNode& n = t.node(a);
        if (n.kind != SyntaxKind::Group)
            return n.kind == SyntaxKind::Binary && ComparisonMask::isComparison(p.word(a)) ? a : -1;
        a = n.first;
    }
}

}  // namespace

SyntaxEvaluator::SyntaxEvaluator(NVRExpressionEvaluator& evaluator, IndexingEngine& indexing)
    : m_ev(evaluator), m_indexing(indexing)
{
}

SyntaxEvaluator::~SyntaxEvaluator() = default;

Result SyntaxEvaluator::run(const QString& text)
{
    // Held while it runs: a nested statement may clear the cache.
    const ProgramPtr program = programOf(text);
    // Several statements or a block run as a list from this reading; inside
    // an index a block word is no block.
    if (program->isList() && !m_indexing.insideIndex())
        return m_ev.m_statements->runList(text, program->sharedTree());
    return runProgram(*program);
}

Result SyntaxEvaluator::runNode(const std::shared_ptr<const SyntaxTree>& tree, int node)
{
    const ProgramPtr program = programOf(tree, node);
    return runProgram(*program);
}

Result SyntaxEvaluator::runProgram(const SyntaxProgram& program)
{
    if (!program.runs())
        return refused(program.refusal());
    g_runs.fetch_add(1, std::memory_order_relaxed);
    return statement(program);
}

// What a text that does not run says, in the evaluator's words.
Result SyntaxEvaluator::refused(const SyntaxRefusal& refusal)
{
    return NVRExpressionEvaluator::makeResult(GeneralError, refusalMessage(refusal));
}

QString SyntaxEvaluator::refusalMessage(const SyntaxRefusal& refusal)
{
    using Kind = SyntaxRefusal::Kind;
    switch (refusal.kind) {
    case Kind::Empty:
        return NVRExpressionEvaluator::emptyMessage();
    case Kind::Worded:
        return refusal.text;
    case Kind::Character:
        return NVRExpressionEvaluator::badCharacterMessage(refusal.text);
    case Kind::TooDeep:
        return NVRExpressionEvaluator::nestingMessage();
    case Kind::InvalidName:
        return NVRExpressionEvaluator::invalidNameMessage(refusal.text);
    case Kind::BadOutputs:
        return NVRExpressionEvaluator::outputsSyntaxMessage();
    default:
        return NVRExpressionEvaluator::unparsableMessage(refusal.text);
    }
}

qint64 SyntaxEvaluator::readings()
{
    return g_readings.load(std::memory_order_relaxed);
}

qint64 SyntaxEvaluator::runs()
{
    return g_runs.load(std::memory_order_relaxed);
}

SyntaxEvaluator::ProgramPtr SyntaxEvaluator::programOf(const std::shared_ptr<const SyntaxTree>& tree, int node)
{
    RecentNode& recent = m_recentNodes[((reinterpret_cast<quintptr>(tree.get()) >> 4) + quintptr(node)) % kRecent];
    if (recent.program && recent.tree == tree.get() && recent.node == node)
        return recent.program;
    const QPair<const SyntaxTree*, int> key(tree.get(), node);
    ProgramPtr program = m_nodePrograms.value(key);
    if (!program) {
        program = std::make_shared<const SyntaxProgram>(tree, node);
        if (m_nodePrograms.size() >= kMaxPrograms)
            m_nodePrograms.clear();
        m_nodePrograms.insert(key, program);
    }
    // The program holds its tree: while kept here, no other tree takes its address.
    recent.tree = tree.get();
    recent.node = node;
    recent.program = program;
    return program;
}

SyntaxEvaluator::ProgramPtr SyntaxEvaluator::programOf(const QString& text)
{
    Recent& recent = m_recent[(reinterpret_cast<quintptr>(text.constData()) >> 4) % kRecent];
    if (recent.program && recent.text.constData() == text.constData() && recent.text.size() == text.size())
        return recent.program;
    ProgramPtr program = m_programs.value(text);
    if (!program) {
        g_readings.fetch_add(1, std::memory_order_relaxed);
        program = std::make_shared<const SyntaxProgram>(text);
        if (m_programs.size() >= kMaxPrograms)
            m_programs.clear();
        m_programs.insert(text, program);
    }
    recent.text = text;
    recent.program = program;
    return program;
}

Result SyntaxEvaluator::statement(const SyntaxProgram& p)
{
    using Target = SyntaxProgram::Target;
    const SyntaxTree& t = p.tree();
    const SyntaxNode& s = t.node(p.statement());
    if (p.target() == Target::None)
        return expression(p, p.value());
    if (p.target() == Target::Outputs)
        return assignOutputs(p, p.statement());
    const int target = s.first;
    if (p.target() == Target::BadOutputs)
        return NVRExpressionEvaluator::makeResult(GeneralError, NVRExpressionEvaluator::outputsSyntaxMessage());
    const int value = t.node(target).next;
    switch (p.target()) {
    case Target::Index:
        return assignIndexed(p, target, value);
    case Target::Fields:
        return assignFields(p, target, value);
    case Target::FieldIndex:
        return assignFieldIndex(p, target, value);
    case Target::BadChain:
        return NVRExpressionEvaluator::makeResult(GeneralError, StructFields::chainTargetMessage(p.typed(target)));
    default:
        return m_ev.assignValue(p.word(target), expression(p, value), p.typed(value));
    }
}

// [a, ~, b] = v: the right side asked for as many outputs as there are
// targets, then each stored left to right.
Result SyntaxEvaluator::assignOutputs(const SyntaxProgram& p, int statement)
{
    const std::vector<int> parts = p.tree().children(statement);
    QStringList names;
    for (size_t k = 0; k + 1 < parts.size(); ++k)
        names << p.word(parts[k]);
    Result r;
    {
        const OutputCount::Request asked(int(names.size()));
        r = expression(p, parts.back());
    }
    return m_ev.assignOutputs(names, r);
}

// The name a path of fields stands on, and the field names from it.
QString SyntaxEvaluator::fieldPath(const SyntaxProgram& p, int node, QStringList* path) const
{
    const SyntaxTree& t = p.tree();
    int at = node;
    for (; t.node(at).kind == SyntaxKind::Field; at = t.node(at).first)
        path->prepend(p.word(at));
    return p.word(at);
}

// s.a.b = v: the structs on the path made where missing.
Result SyntaxEvaluator::assignFields(const SyntaxProgram& p, int target, int value)
{
    QStringList path;
    const QString name = fieldPath(p, target, &path);
    return StructFields::assignResult(m_ev, name, path, expression(p, value), p.typed(value));
}

// s.a(k) = v: the right side first, then the index read against the field's
// value (none when the path does not reach one yet); s.a(k) = [] deletes.
Result SyntaxEvaluator::assignFieldIndex(const SyntaxProgram& p, int target, int value)
{
    QStringList path;
    const QString name = fieldPath(p, p.tree().node(target).first, &path);
    bool found = false;
    const Result variable = m_ev.variableResult(name, &found);
    QVariant held = found ? variable.value : QVariant();
    for (const QString& field : std::as_const(path)) {
        const QVariantMap map = held.toMap();
        if (!StructFields::isStruct(held) || !map.contains(field)) {
            held = QVariant();
            break;
        }
        held = map.value(field);
    }
    Result rhs;
    const bool deleting = deletes(p, value);
    if (!deleting && !rightSide(p, value, &rhs))
        return rhs;
    const Result current = valueResult(held);
    NodeIndexParts parts(p, target, m_indexing.resolver(), [&](int n) { return expression(p, n); });
    const Result changed = m_indexing.assignedValue(held.isValid() ? &current : nullptr,
                                                    name + QLatin1Char('.') + path.join(u'.'), parts,
                                                    deleting ? nullptr : &rhs);
    if (changed.status != Success)
        return changed;
    return StructFields::assignValue(m_ev, name, path,
                                     changed.value.isValid() ? changed.value : changed.nvrValue.toQVariant(),
                                     changed.errorMessage);
}

// The value of an assignment's right side; false (with the error in *out)
// when it fails.
bool SyntaxEvaluator::rightSide(const SyntaxProgram& p, int value, Result* out)
{
    *out = expression(p, value);
    return out->status == Success;
}

// x(k) = v: the right side first, then the index read against the value x
// holds; x(k) = [] deletes.
Result SyntaxEvaluator::assignIndexed(const SyntaxProgram& p, int target, int value)
{
    Result rhs;
    const bool deleting = deletes(p, value);
    if (!deleting && !rightSide(p, value, &rhs))
        return rhs;
    NodeIndexParts parts(p, target, m_indexing.resolver(), [&](int n) { return expression(p, n); });
    return m_indexing.runIndexedAssignment(p.word(target), parts, deleting ? nullptr : &rhs);
}

Result SyntaxEvaluator::expression(const SyntaxProgram& p, int node)
{
    if (const Result* literal = p.constant(node))
        return *literal;
    if (p.refused(node))
        return refusedNode(p, node);
    if (p.chain(node))
        return chain(p, node);
    const SyntaxTree& t = p.tree();
    const SyntaxNode& n = t.node(node);
    switch (n.kind) {
    case SyntaxKind::Name:
        return m_ev.nameValue(p.word(node));
    case SyntaxKind::End:
        return m_ev.nameValue(QStringLiteral("end"));
    case SyntaxKind::Group:
        return expression(p, n.first);
    case SyntaxKind::Binary:
        return binary(p, node);
    case SyntaxKind::Unary: {
        Result operand = expression(p, n.first);
        if (operand.status != Success)
            return operand;
        const QString& op = p.word(node);
        if (op == QLatin1String("~") || op == QLatin1String("!"))
            return TextOperators::negation(op, operand);
        return TextOperators::sign(op, std::move(operand));
    }
    case SyntaxKind::Postfix: {
        const Result operand = expression(p, n.first);
        if (operand.status != Success)
            return operand;
        return TextOperators::transposeResult(operand, p.word(node) == QLatin1String("'"));
    }
    case SyntaxKind::Range:
        return range(p, node);
    case SyntaxKind::Matrix:
        return matrix(p, node);
    case SyntaxKind::Index:
        return index(p, node);
    case SyntaxKind::Field:
        return field(p, node);
    case SyntaxKind::AnonymousHandle:
    case SyntaxKind::NamedHandle:
        return valueOf(HandleCapture::make(p.typed(node), m_ev.workspace()), StructType);
    default:
        return refusedNode(p, node);
    }
}

Result SyntaxEvaluator::binary(const SyntaxProgram& p, int node)
{
    const SyntaxTree& t = p.tree();
    const QString& op = p.word(node);
    if (TextOperators::isShortCircuit(op))
        return TextOperators::shortCircuit(
            op, [&] { return expression(p, t.node(node).first); }, [&] { return expression(p, t.node(node).last); });
    // The left spine of a chain runs in a loop, its first operand first.
    QVarLengthArray<int, 8> spine;
    int at = node;
    while (t.node(at).kind == SyntaxKind::Binary && !TextOperators::isShortCircuit(p.word(at))) {
        spine.push_back(at);
        at = t.node(at).first;
    }
    if (spine.size() == 1)
        return applied(p, node, expression(p, at));
    Result acc = expression(p, at);
    for (auto k = spine.rbegin(); k != spine.rend() && acc.status == Success; ++k) {
        if (spine.size() > 1 && m_ev.checkInterrupt(&acc))
            return acc;
        const Result right = expression(p, t.node(*k).last);
        if (right.status != Success)
            return right;
        acc = TextOperators::applyBinary(p.word(*k), acc, right);
    }
    return acc;
}

// One operator on the value of its left operand: the right one walked,
// the answer made in the caller's Result.
Result SyntaxEvaluator::applied(const SyntaxProgram& p, int node, Result&& left)
{
    if (left.status != Success)
        return std::move(left);
    // A literal on the right (x + 1) is read where the program keeps it.
    const int last = p.tree().node(node).last;
    if (const Result* literal = p.constant(last); literal && literal->status == Success)
        return TextOperators::applyBinary(p.word(node), left, *literal);
    const Result right = expression(p, last);
    if (right.status != Success)
        return right;
    return TextOperators::applyBinary(p.word(node), left, right);
}

Result SyntaxEvaluator::range(const SyntaxProgram& p, int node)
{
    const std::vector<int> bounds = p.tree().children(node);
    return TextOperators::range(
        int(bounds.size()), [&](int k) { return expression(p, bounds[size_t(k)]); },
        [&](int k) { return p.typed(bounds[size_t(k)]); }, p.typed(node));
}

Result SyntaxEvaluator::matrix(const SyntaxProgram& p, int node)
{
    NodeElements elements(p, node, m_ev.workspace(), [&](int e) { return expression(p, e); });
    return MatrixLiteral::joinElements(elements);
}

Result SyntaxEvaluator::index(const SyntaxProgram& p, int node)
{
    const QString& name = p.word(node);
    WorkspaceStore* workspace = m_ev.workspace();
    if (workspace) {
        if (const WorkspaceVariable* variable = workspace->findVariable(name)) {
            // A variable always wins over a function or command of its name.
            if (!functionHandleText(variable->data).isEmpty())
                return callHandle(p, node, variable->data);
            bool found = false;
            const Result value = m_ev.variableResult(name, &found);
            NodeIndexParts parts(p, node, m_indexing.resolver(), [&](int n) { return expression(p, n); });
            return m_indexing.indexResult(value, parts);
        }
    }
    return call(p, node);
}

Result SyntaxEvaluator::callHandle(const SyntaxProgram& p, int node, const QVariant& handle)
{
    const SyntaxTree& t = p.tree();
    QList<Result> values;
    for (int a = t.node(t.node(node).first).next; a >= 0; a = t.node(a).next) {
        Result value = expression(p, a);
        if (value.status != Success)
            return value;
        values << std::move(value);
    }
    return FunctionHandle(&m_ev, handle).callWithValues(values);
}

Result SyntaxEvaluator::call(const SyntaxProgram& p, int node)
{
    const SyntaxTree& t = p.tree();
    const QString& name = p.word(node);
    const int first = t.node(t.node(node).first).next;
    if (first < 0 || !NVRExpressionEvaluator::answersCall(name)) {
        QList<QString> texts;
        for (int a = first; a >= 0; a = t.node(a).next)
            texts << p.typed(a);
        return m_ev.callNotHeld(name, texts);
    }
    // A built-in of a comparison form called on a comparison first.
    const BuiltinTable::Entry* entry = BuiltinTable::instance().find(name);
    if (entry && entry->comparisonForm && comparisonNode(p, first) >= 0)
        return callOnComparisons(p, name, first, entry->comparisons);
    CallArguments arguments;
    {
        // Each argument asks one value of what it calls; the statement's
        // own request stays for the callee.
        const OutputCount::Request oneEach(1);
        for (int a = first; a >= 0; a = t.node(a).next) {
            Result value = expression(p, a);
            if (value.status != Success)
                return value;
            arguments.appendHeld(std::move(value), p.typed(a));
        }
    }
    return called(name, arguments);
}

// call() of a built-in whose comparison form takes `fusable` leading
// comparisons: each is handed as a mask read from its operands, which stay
// here meanwhile, an unset value holding its place among the arguments.
// The arguments are evaluated as call() does; a comparison not read so,
// or a call the form does not answer, gets its array, in its place.
Result SyntaxEvaluator::callOnComparisons(const SyntaxProgram& p, const QString& name, int first, int fusable)
{
    const SyntaxTree& t = p.tree();
    HeldComparison held[2];
    ComparisonMask masks[2];
    int heldCount = 0;
    bool fusing = true;
    CallArguments arguments;
    {
        const OutputCount::Request oneEach(1);
        int k = 0;
        for (int a = first; a >= 0; a = t.node(a).next, ++k) {
            const int c = fusing && k < fusable ? comparisonNode(p, a) : -1;
            fusing = fusing && (k >= fusable || c >= 0);
            if (c >= 0) {
                Result made;
                if (comparison(p, c, &held[k], &masks[k], &made)) {
                    arguments.appendHeld(Result(), p.typed(a));
                    ++heldCount;
                    continue;
                }
                if (made.status != Success)
                    return made;
                fusing = false;
                arguments.appendHeld(std::move(made), p.typed(a));
                continue;
            }
            Result value = expression(p, a);
            if (value.status != Success)
                return value;
            arguments.appendHeld(std::move(value), p.typed(a));
        }
    }
    if (heldCount > 0) {
        Result r;
        if (fusing && heldCount == fusable && m_ev.callComparisonForm(name, masks, arguments, &r))
            return r;
        for (int k = 0; k < heldCount; ++k) {
            Result value = TextOperators::applyBinary(p.word(held[k].node), held[k].left, held[k].right);
            if (value.status != Success)
                return value;
            arguments.replaceValue(k, std::move(value));
        }
    }
    return called(name, arguments);
}

// Comparison node c's operands, left then right, as binary() walks them;
// true with *mask when the comparison is read in place, else false with
// *made its array (or the failure of an operand).
bool SyntaxEvaluator::comparison(const SyntaxProgram& p, int c, HeldComparison* held, ComparisonMask* mask,
                                 Result* made)
{
    const SyntaxTree& t = p.tree();
    const SyntaxNode& n = t.node(c);
    held->node = c;
    held->left = expression(p, n.first);
    if (held->left.status != Success) {
        *made = std::move(held->left);
        return false;
    }
    // The operators of a chain poll Ctrl+C between them.
    const SyntaxNode& left = t.node(n.first);
    if (left.kind == SyntaxKind::Binary && !TextOperators::isShortCircuit(p.word(n.first)) && m_ev.checkInterrupt(made))
        return false;
    held->right = expression(p, n.last);
    if (held->right.status != Success) {
        *made = std::move(held->right);
        return false;
    }
    if (ComparisonMask::read(p.word(c), held->left, held->right, mask))
        return true;
    *made = TextOperators::applyBinary(p.word(c), held->left, held->right);
    return false;
}

// The callee's answer, made in the caller's Result.
Result SyntaxEvaluator::called(const QString& name, const CallArguments& arguments)
{
    Result r = m_ev.callAnswered(name, arguments);
    if (r.status == Unsupported && !m_ev.isKnownFunction(name))
        r = NVRExpressionEvaluator::makeResult(Unsupported, NVRExpressionEvaluator::undefinedMessage(name));
    return r;
}

Result SyntaxEvaluator::field(const SyntaxProgram& p, int node)
{
    const SyntaxTree& t = p.tree();
    QStringList path;
    int at = node;
    for (; t.node(at).kind == SyntaxKind::Field; at = t.node(at).first)
        path.prepend(p.word(at));
    const QString& name = p.word(at);
    WorkspaceStore* workspace = m_ev.workspace();
    if (!workspace || !workspace->hasVariable(name))
        return refusedNode(p, node);
    const WorkspaceVariable var = workspace->getVariable(name);
    if (var.type != StructType)
        return refusedNode(p, node);
    QVariant v = var.data;
    for (const QString& part : std::as_const(path)) {
        const QVariantMap map = v.toMap();
        if (map.isEmpty() || !map.contains(part))
            return NVRExpressionEvaluator::makeResult(
                MissingField, QCoreApplication::translate("NVRExpressionEvaluator", "结构体字段不存在: %1.%2")
                                  .arg(name, path.join(u'.')));
        v = map.value(part);
    }
    return valueOf(v, v.metaType().id() == nvrMatrixDoubleTypeId() ? MatrixType : valueTypeOf(v));
}

// One step of a chain of fields and indexes (s.f(2), x(2).f), read from the
// value the step below gave: a field of a struct, an index of a value, or a
// call of a handle held there; the first index on the name indexes a
// variable or calls a function.
Result SyntaxEvaluator::chain(const SyntaxProgram& p, int node)
{
    const SyntaxTree& t = p.tree();
    const SyntaxNode& n = t.node(node);
    if (n.kind == SyntaxKind::Name) {
        bool found = false;
        Result held = m_ev.variableResult(p.word(node), &found);
        if (!found)
            return NVRExpressionEvaluator::makeResult(GeneralError,
                                                      NVRExpressionEvaluator::undefinedMessage(p.word(node)));
        return held;
    }
    if (n.kind == SyntaxKind::Index && t.node(n.first).kind == SyntaxKind::Name)
        return expression(p, node);
    const Result held = chain(p, n.first);
    if (held.status != Success)
        return held;
    if (n.kind == SyntaxKind::Field) {
        if (!StructFields::isStruct(held.value))
            return NVRExpressionEvaluator::makeResult(
                ArgumentError, StructFields::notStructMessage(p.typed(n.first), p.word(node)));
        const QVariantMap map = held.value.toMap();
        const auto it = map.constFind(p.word(node));
        if (it == map.constEnd())
            return NVRExpressionEvaluator::makeResult(
                MissingField, StructFields::missingFieldMessage(p.typed(n.first), p.word(node)));
        return valueResult(it.value());
    }
    if (!functionHandleText(held.value).isEmpty())
        return callHandle(p, node, held.value);
    NodeIndexParts parts(p, node, m_indexing.resolver(), [&](int a) { return expression(p, a); });
    return m_indexing.indexResult(held, parts);
}

Result SyntaxEvaluator::refusedNode(const SyntaxProgram& p, int node)
{
    return NVRExpressionEvaluator::makeResult(GeneralError, NVRExpressionEvaluator::unparsableMessage(p.typed(node)));
}
