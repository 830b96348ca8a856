#include "core/EvaluatorBlockRoute.h"

#include "core/BlockRunner.h"
#include "core/CompiledLoopRunner.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/StatementSplitter.h"
#include "core/WorkspaceStore.h"

#include <QRegularExpression>
#include <QVariantMap>

#include <algorithm>
#include <optional>
#include <utility>

using Result = EvaluationResult;

namespace {

bool isForText(const QString& w)
{
    return w.startsWith(QLatin1String("for ")) || w.startsWith(QLatin1String("for("));
}

Result success()
{
    Result r;
    r.status = Success;
    return r;
}

// A body with text but no statement: each of its passes fails as a list
// with none would.
constexpr int kNoStatements = 0;

} // namespace

EvaluatorBlockRoute::EvaluatorBlockRoute(NVRExpressionEvaluator& evaluator)
    : m_ev(evaluator), m_compiled(std::make_unique<CompiledLoopRunner>(evaluator)),
      m_runner(std::make_unique<BlockRunner>(*this))
{
}

EvaluatorBlockRoute::~EvaluatorBlockRoute() = default;

// The statements of a list, numbered as its errors name them; a block cut
// at commas is joined into one statement, numbered by its last piece.
namespace {

// No word of a block's own (its head, a branch word, its end).
bool isPlainStatement(const QString& text)
{
    static const QStringList words = {QStringLiteral("end"),    QStringLiteral("else"),  QStringLiteral("elseif"),
                                      QStringLiteral("case"),   QStringLiteral("otherwise"), QStringLiteral("catch"),
                                      QStringLiteral("try"),    QStringLiteral("endfor"), QStringLiteral("endwhile"),
                                      QStringLiteral("endif")};
    const QString w = text.trimmed();
    if (w.isEmpty() || StatementSplitter::isControlFlowStatement(w) || StatementSplitter::blockDelta(w) != 0)
        return false;
    const QString first = w.section(QRegularExpression(QStringLiteral("[^A-Za-z_]")), 0, 0);
    return !words.contains(first);
}

} // namespace

QList<TypedBlock> EvaluatorBlockRoute::listOf(const QString& text)
{
    auto cached = m_lists.constFind(text);
    if (cached != m_lists.constEnd())
        return cached.value();
    QList<bool> flags;
    const QStringList statements = StatementSplitter::splitStatements(text, flags);
    QList<TypedBlock> blocks;
    const int n = statements.size();
    for (int i = 0; i < n; ++i) {
        TypedBlock block;
        block.statement.text = statements.at(i);
        block.statement.suppressed = flags.value(i);
        const QString w = block.statement.text.trimmed();
        if (StatementSplitter::isControlFlowStatement(w) && !w.contains(u'\n')) {
            int depth = 1;
            int j = i + 1;
            QString joined = block.statement.text;
            bool joinedFlag = block.statement.suppressed;
            for (; j < n && depth > 0; ++j) {
                joined += u'\n' + statements.at(j);
                // A statement the splitter found ended by ";" keeps it in
                // the block's text, so the loop body stays quiet (and compiles).
                if (flags.value(j) && isPlainStatement(statements.at(j)))
                    joined += u';';
                joinedFlag = flags.value(j);
                depth += StatementSplitter::blockDelta(statements.at(j));
            }
            if (depth == 0) {
                block.statement.text = joined;
                block.statement.suppressed = joinedFlag;
                i = j - 1;
            }
        }
        block.statement.line = i + 1;
        block.source = block.statement.text;
        blocks << block;
    }
    if (m_lists.size() >= 1024)
        m_lists.clear();
    m_lists.insert(text, blocks);
    return blocks;
}

Result EvaluatorBlockRoute::runList(const QString& text)
{
    const QList<TypedBlock> blocks = listOf(text);
    if (blocks.isEmpty())
        return makeResult(GeneralError, NVRExpressionEvaluator::tr("No valid statements found"));
    List list;
    list.count = blocks.last().statement.line;
    list.last = success();
    List* outerList = std::exchange(m_list, &list);
    Pass* outerPass = std::exchange(m_pass, nullptr);
    const BlockRunner::Flow flow = m_runner->runList(blocks);
    m_list = outerList;
    m_pass = outerPass;
    return flow == BlockRunner::Flow::Failed ? m_error : list.last;
}

bool EvaluatorBlockRoute::computeRange(const QString& rangeText, NVRMatrixDouble& values, Result& result)
{
    QString r = rangeText.trimmed();
    if (r.endsWith(u';')) {
        r.chop(1);
        r = r.trimmed();
    }
    if (r.isEmpty()) {
        result = makeResult(GeneralError, NVRExpressionEvaluator::tr("For-loop range is empty"));
        return false;
    }
    // The range is evaluated natively: variables and expressions work as
    // bounds, and the loop leaves "ans" alone.
    Result e = m_ev.evaluate(r);
    if (e.status != Success) {
        result = e;
        return false;
    }
    if (e.value.metaType().id() == nvrMatrixDoubleTypeId()) {
        values = e.value.value<NVRMatrixDouble>();
    } else if (e.value.metaType().id() == QMetaType::QVariantList) {
        const QVariantList list = e.value.toList();
        values = NVRMatrixDouble(list.isEmpty() ? 0 : 1, list.size());
        for (int k = 0; k < list.size(); ++k) {
            bool ok = false;
            values(0, k) = list.at(k).toDouble(&ok);
            if (!ok) {
                result = makeResult(ArgumentError,
                                    NVRExpressionEvaluator::tr("For-loop range contains unsupported values: %1").arg(rangeText));
                return false;
            }
        }
    } else {
        const std::optional<double> x = toOptionalDouble(e.value);
        if (!x || e.valueType == StringType) {
            result = makeResult(ArgumentError, NVRExpressionEvaluator::tr("Cannot evaluate for-loop range: %1").arg(rangeText));
            return false;
        }
        values = NVRMatrixDouble(1, 1, *x);
    }
    result = success();
    return true;
}

// The line of the 'end' closing the loop opened on the first line; false
// when it is not there.
bool EvaluatorBlockRoute::bodyEnd(const QStringList& lines, int* endLine) const
{
    int depth = 0;
    static const QStringList openers = {QStringLiteral("for "), QStringLiteral("while "),
                                        QStringLiteral("if "), QStringLiteral("switch "),
                                        QStringLiteral("try "), QStringLiteral("parfor "),
                                        QStringLiteral("for("), QStringLiteral("while("),
                                        QStringLiteral("if("), QStringLiteral("switch(")};
    for (int k = 1; k < lines.size(); ++k) {
        QString w = lines.at(k).trimmed();
        if (w.isEmpty())
            continue;
        if (w.endsWith(u';') || w.endsWith(u','))
            w = w.left(w.size() - 1).trimmed();
        bool opens = w == QLatin1String("try");
        for (const QString& op : openers)
            opens = opens || w.startsWith(op);
        if (opens) {
            ++depth;
        } else if (w == QLatin1String("end") || w.startsWith(QLatin1String("end "))) {
            if (depth == 0) {
                *endLine = k;
                return true;
            }
            --depth;
        }
    }
    return false;
}

bool EvaluatorBlockRoute::runForLoop(const QString& text, Result& result)
{
    const QString o = text.trimmed();
    if (!o.startsWith(QLatin1String("for")))
        return false;
    const QStringList lines = o.split(u'\n');
    if (lines.size() < 2)
        return false;
    QString variable;
    QString range;
    if (!StatementSplitter::parseForLoopHeader(lines.at(0).trimmed(), variable, range))
        return false;
    int endLine = -1;
    if (!bodyEnd(lines, &endLine))
        return false;
    const QString body = lines.mid(1, endLine - 1).join(u'\n');
    const QString rest = lines.mid(endLine + 1).join(u'\n').trimmed();

    NVRMatrixDouble values;
    Result r;
    if (!computeRange(range, values, r)) {
        result = r;
        return true;
    }
    // Notifications of the loop are coalesced: the panel hears of each
    // changed variable once, when the loop ends.
    std::optional<WorkspaceStore::QuietScope> quiet;
    if (m_ev.workspace())
        quiet.emplace(m_ev.workspace());
    const bool hasBody = !body.trimmed().isEmpty();
    const int passes = values.cols();
    // All passes but the last may run compiled; the last runs the general way
    // and gives the loop its result.
    // An empty body leaves only the loop variable at its last value.
    int first = hasBody ? 0 : std::max(0, passes - 1);
    if (hasBody && values.rows() == 1 && passes > 1) {
        first = m_compiled->runCompiledPasses(variable, body, values, passes - 1, &result);
        if (first < 0)
            return true;
    }
    result = runPasses(variable, hasBody ? body : QString(), values, first);
    if (result.status != Success)
        return true;
    quiet.reset();
    if (!rest.isEmpty()) {
        Result after = runList(rest);
        if (after.status != Success || after.value.isValid())
            result = after;
    }
    return true;
}

// The passes from `first` on through the block runner, each running the body
// as a list; the loop answers the last pass's result.
Result EvaluatorBlockRoute::runPasses(const QString& variable, const QString& body, const NVRMatrixDouble& values,
                                      int first)
{
    TypedBlock loop;
    loop.kind = TypedBlock::Kind::For;
    loop.variable = variable;
    QList<TypedBlock> statements = body.isEmpty() ? QList<TypedBlock>() : listOf(body);
    if (!body.isEmpty() && statements.isEmpty()) {
        statements << TypedBlock();
        statements.last().statement.line = kNoStatements;
    }
    loop.bodies << statements;
    List list;
    list.count = statements.isEmpty() ? 0 : statements.last().statement.line;
    Pass pass;
    pass.offset = first;
    List* outerList = std::exchange(m_list, &list);
    Pass* outerPass = std::exchange(m_pass, &pass);
    const NVRMatrixDouble left = first == 0 ? values
                                            : NVRMatrixDouble(std::as_const(values).eigen().rightCols(values.cols() - first).eval());
    const BlockRunner::Flow flow = m_runner->runPasses(loop, left);
    m_list = outerList;
    m_pass = outerPass;
    if (flow == BlockRunner::Flow::Failed) {
        Result error = m_error;
        if (m_errorInPass)
            error.errorMessage = NVRExpressionEvaluator::tr("Error in for-loop iteration %1: %2").arg(pass.pass).arg(error.errorMessage);
        return error;
    }
    return !body.isEmpty() && values.cols() > 0 && values.rows() > 0 ? list.last : success();
}

void EvaluatorBlockRoute::fail(const Result& error, bool inPass)
{
    m_error = error;
    m_errorInPass = inPass;
}

bool EvaluatorBlockRoute::runStatement(const TypedStatement& statement)
{
    if (m_pass)
        m_pass->between = false;
    Result r;
    if (statement.line == kNoStatements) {
        fail(makeResult(GeneralError, NVRExpressionEvaluator::tr("No valid statements found")), m_pass != nullptr);
        return false;
    }
    bool ranLoop = false;
    if (isForText(statement.text.trimmed()) && runForLoop(statement.text, r)) {
        ranLoop = true;
        if (r.status == Success && !statement.suppressed && m_list)
            m_list->last = r;
    }
    if (!ranLoop) {
        r = m_ev.evaluate(statement.text);
        if (r.status == Success && m_list && (!statement.suppressed || statement.line == m_list->count))
            m_list->last = r;
    }
    if (r.status == Success)
        return true;
    r.errorMessage = NVRExpressionEvaluator::tr("Error in statement %1: %2").arg(statement.line).arg(r.errorMessage);
    fail(r, m_pass != nullptr);
    return false;
}

EvaluationResult EvaluatorBlockRoute::evaluate(const QString& text)
{
    return m_ev.evaluate(text);
}

void EvaluatorBlockRoute::showError(const QString& message)
{
    fail(makeResult(GeneralError, message), m_pass && !m_pass->between);
}

// Before the first statement of a list a loop has polled already, before
// it took the pass's value: a stop then names no pass.
bool EvaluatorBlockRoute::interrupted()
{
    Result r;
    if (!m_ev.checkInterrupt(&r))
        return false;
    fail(r, m_pass && !m_pass->between);
    return true;
}

void EvaluatorBlockRoute::noteFailedLine(int, const QString&) {}

// This route's lists hand try blocks to the evaluator whole; a catch the
// runner meets here keeps the last error as it stands.
void EvaluatorBlockRoute::beginCatching()
{
    m_error = Result();
}

bool EvaluatorBlockRoute::endCatching(QString* message)
{
    *message = m_error.errorMessage;
    return !message->isEmpty();
}

void EvaluatorBlockRoute::bindCaught(const QString& variable, const QString& message)
{
    if (!m_ev.workspace())
        return;
    QVariantMap fields;
    fields.insert(QStringLiteral("message"), message);
    fields.insert(QStringLiteral("identifier"), QString());
    m_ev.workspace()->setVariable(variable, StructType, fields, QString());
}

// The passes this route may compile were run before the runner got the
// rest: those left end on the general way.
bool EvaluatorBlockRoute::compilesLoops() const
{
    return false;
}

void EvaluatorBlockRoute::beforePass(int pass)
{
    if (!m_pass)
        return;
    m_pass->pass = m_pass->offset + pass + 1;
    m_pass->between = true;
    if (m_list)
        m_list->last = success();
}

NVRExpressionEvaluator* EvaluatorBlockRoute::evaluator() const
{
    return &m_ev;
}

WorkspaceStore* EvaluatorBlockRoute::store() const
{
    return m_ev.workspace();
}
