#include "core/EvaluatorBlockRoute.h"

#include "core/BlockRunner.h"
#include "core/CaughtError.h"
#include "core/CompactText.h"
#include "core/CompiledLoopRunner.h"
#include "core/SyntaxLexer.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"


#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

using Result = EvaluationResult;

namespace {

Result success()
{
    Result r;
    r.status = Success;
    return r;
}

// Texts read and loops kept; past this many both are read again.
constexpr int kKept = 1024;

QString textOf(const QList<TypedBlock>& list);

// A block written back as text, a statement a line: the compiled loops read
// a body from it, and a loop standing as a statement is known by it.
QString textOf(const TypedBlock& b)
{
    const auto body = [&b](int k) { return textOf(b.bodies.value(k)); };
    QString t;
    switch (b.kind) {
    case TypedBlock::Kind::If:
        for (int k = 0; k < b.heads.size(); ++k)
            t += (k == 0 ? QStringLiteral("if ") : QStringLiteral("elseif ")) + b.heads.at(k) + u'\n' + body(k);
        if (b.hasElse)
            t += QStringLiteral("else\n") + body(b.heads.size());
        break;
    case TypedBlock::Kind::While:
        t = QStringLiteral("while ") + b.heads.value(0) + u'\n' + body(0);
        break;
    case TypedBlock::Kind::For:
        t = QStringLiteral("for ") + b.variable + QStringLiteral(" = ") + b.heads.value(0) + u'\n' + body(0);
        break;
    case TypedBlock::Kind::Switch:
        t = QStringLiteral("switch ") + b.heads.value(0) + u'\n';
        for (int k = 1; k < b.heads.size(); ++k)
            t += QStringLiteral("case ") + b.heads.at(k) + u'\n' + body(k - 1);
        if (b.hasElse)
            t += QStringLiteral("otherwise\n") + body(b.heads.size() - 1);
        break;
    case TypedBlock::Kind::Try:
        t = QStringLiteral("try\n") + body(0);
        if (b.hasElse)
            t += QStringLiteral("catch") + (b.variable.isEmpty() ? QString() : u' ' + b.variable) + u'\n' + body(1);
        break;
    default:
        return b.statement.text + (b.statement.suppressed ? QStringLiteral(";") : QString());
    }
    return t + QStringLiteral("end");
}

QString textOf(const QList<TypedBlock>& list)
{
    QString t;
    for (const TypedBlock& b : list)
        t += textOf(b) + u'\n';
    return t;
}

// A stand-in's text is its loop's, written back: it opens with "for ".
bool opensLoop(const QString& text)
{
    return text.size() >= 4 && text.at(0) == u'f' && text.at(1) == u'o' && text.at(2) == u'r' && text.at(3) == u' ';
}

bool isText(const Result& r)
{
    return r.valueType == StringType || CompactText::isText(r.value);
}

} // namespace

EvaluatorBlockRoute::EvaluatorBlockRoute(NVRExpressionEvaluator& evaluator)
    : m_ev(evaluator), m_compiled(std::make_unique<CompiledLoopRunner>(evaluator)),
      m_runner(std::make_unique<BlockRunner>(*this))
{
}

EvaluatorBlockRoute::~EvaluatorBlockRoute() = default;

std::shared_ptr<const EvaluatorBlockRoute::Reading> EvaluatorBlockRoute::readingOf(
    const QString& text, const std::shared_ptr<const SyntaxTree>& tree)
{
    const auto cached = m_readings.constFind(text);
    if (cached != m_readings.constEnd())
        return cached.value();
    if (m_readings.size() >= kKept || m_loops.size() >= kKept) {
        m_readings.clear();
        m_loops.clear();
    }
    auto reading = std::make_shared<Reading>();
    bool read = true;
    if (tree)
        reading->blocks = TypedBlockParser::blocksOf(tree);
    else
        read = TypedBlockParser::parse(text, &reading->blocks, &reading->error);
    if (read) {
        const bool endsInLoop = !reading->blocks.isEmpty() && reading->blocks.last().kind == TypedBlock::Kind::For;
        const bool quiet = endsInLoop && reading->blocks.last().statement.suppressed;
        numberList(&reading->blocks);
        // A loop ending the text answers unless its end is followed by ';'.
        if (endsInLoop)
            reading->blocks.last().statement.suppressed = quiet;
    }
    m_readings.insert(text, reading);
    return reading;
}

// Each statement of a list carries its place in the list (1-based), the
// number its error is named by. One inside a block of the list carries the
// block's place, negated: it is no statement of the list itself.
void EvaluatorBlockRoute::numberList(QList<TypedBlock>* list)
{
    for (int k = 0; k < list->size(); ++k)
        numberBlock(&(*list)[k], k + 1, true);
}

void EvaluatorBlockRoute::numberBlock(TypedBlock* block, int index, bool direct)
{
    const int line = direct ? index : -index;
    if (block->kind == TypedBlock::Kind::For) {
        standIn(block, line);
        return;
    }
    block->statement.line = line;
    for (QList<TypedBlock>& body : block->bodies) {
        for (TypedBlock& inner : body)
            numberBlock(&inner, index, false);
    }
}

// A for loop runs here, so its errors name its passes: it stands in its
// list as a statement of its own text, its body numbered as a list.
void EvaluatorBlockRoute::standIn(TypedBlock* block, int line)
{
    auto loop = std::make_shared<Loop>();
    loop->block = *block;
    loop->block.statement.line = 0;
    if (loop->block.bodies.isEmpty())
        loop->block.bodies << QList<TypedBlock>();
    numberList(&loop->block.bodies[0]);
    // Keyed as a body given as text is: a line break, then its statements.
    loop->body.key = QLatin1Char('\n') + textOf(loop->block.bodies.at(0));
    loop->body.blocks = loop->block.bodies.at(0);
    TypedBlock stand;
    stand.statement.text = textOf(loop->block);
    stand.statement.line = line;
    stand.source = block->source;
    m_loops.insert(stand.statement.text, loop);
    *block = stand;
}

Result EvaluatorBlockRoute::runList(const QString& text, const std::shared_ptr<const SyntaxTree>& tree)
{
    const std::shared_ptr<const Reading> reading = readingOf(text, tree);
    return runReading(*reading);
}

Result EvaluatorBlockRoute::runReading(const Reading& reading)
{
    if (!reading.error.isEmpty())
        return makeResult(GeneralError, reading.error);
    if (reading.blocks.isEmpty())
        return makeResult(GeneralError, NVRExpressionEvaluator::tr("No valid statements found"));
    // One plain statement the evaluator took for a block or a list holds a
    // block word out of place ("x = 1 end"): run as a statement it would
    // come back here, so the word is named instead.
    const TypedBlock& first = reading.blocks.first();
    if (reading.blocks.size() == 1 && first.kind == TypedBlock::Kind::Statement
        && !m_loops.contains(first.statement.text))
        return misplacedWord(first.statement.text);
    List list;
    list.count = reading.blocks.size();
    list.named = list.count > 1;
    List* outerList = std::exchange(m_list, &list);
    Pass* outerPass = std::exchange(m_pass, nullptr);
    const bool outerReturned = std::exchange(m_returned, false);
    const BlockRunner::Flow flow = m_runner->runList(reading.blocks);
    const bool returned = std::exchange(m_returned, outerReturned);
    m_list = outerList;
    m_pass = outerPass;
    if (flow == BlockRunner::Flow::Failed && !returned)
        return m_error;
    return list.answer();
}

// The block reader takes a block word only where a statement begins: the
// first one outside brackets is named.
EvaluationResult EvaluatorBlockRoute::misplacedWord(const QString& statement)
{
    using Lexer = SyntaxLexer;
    int depth = 0;
    for (const Lexer::Token& token : Lexer::tokens(statement)) {
        depth += token.kind == Lexer::Kind::Open ? 1 : token.kind == Lexer::Kind::Close ? -1 : 0;
        const Lexer::Keyword k = token.keyword;
        const bool opens = k == Lexer::Keyword::For || k == Lexer::Keyword::While || k == Lexer::Keyword::If
            || k == Lexer::Keyword::Elseif || k == Lexer::Keyword::Else || k == Lexer::Keyword::End;
        if (depth == 0 && token.kind == Lexer::Kind::Name && opens)
            return makeResult(GeneralError, NVRExpressionEvaluator::tr("Parse error: '%1' must begin a statement: %2")
                                                .arg(statement.mid(token.offset, token.length), statement));
    }
    return makeResult(GeneralError, NVRExpressionEvaluator::tr("Cannot parse expression: %1").arg(statement));
}

// The range's value as columns, or (*text) a text whose characters the
// runner takes one a pass.
bool EvaluatorBlockRoute::computeRange(const TypedBlock& loop, NVRMatrixDouble& values, bool* text, Result& result)
{
    const QString rangeText = loop.heads.value(0);
    const QString r = rangeText.trimmed();
    if (r.isEmpty()) {
        result = makeResult(GeneralError, NVRExpressionEvaluator::tr("For-loop range is empty"));
        return false;
    }
    // The range is evaluated natively: variables and expressions work as
    // bounds, and the loop leaves "ans" alone.
    Result e = m_ev.evaluateNode(loop.tree, loop.headNodes.value(0, -1), r);
    if (e.status != Success) {
        result = e;
        return false;
    }
    *text = isText(e) && !e.value.toString().contains(u'\n');
    if (*text) {
        result = success();
        return true;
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

// All passes but the last may run compiled; the last runs the general way
// and gives the loop its result.
Result EvaluatorBlockRoute::runLoop(const Loop& loop)
{
    const TypedBlock& block = loop.block;
    NVRMatrixDouble values;
    bool text = false;
    Result result;
    if (!computeRange(block, values, &text, result)) {
        m_caught = result.errorMessage;
        return result;
    }
    // Notifications of the loop are coalesced: the panel hears of each
    // changed variable once, when the loop ends.
    std::optional<WorkspaceStore::QuietScope> quiet;
    if (m_ev.workspace())
        quiet.emplace(m_ev.workspace());
    if (text)
        return runTextPasses(block);
    const bool hasBody = !block.bodies.at(0).isEmpty();
    const int passes = values.cols();
    // An empty body leaves only the loop variable at its last value.
    int first = hasBody ? 0 : std::max(0, passes - 1);
    // Compiled passes hold the variable as a double; a logical or int32
    // row keeps its class in passes of the general way.
    if (hasBody && values.rows() == 1 && passes > 1 && !values.isLogical() && !values.isInt32()) {
        first = m_compiled->runQuietPasses(block.variable, loop.body, values, passes - 1, &result);
        if (first < 0)
            return result;
    }
    return runPasses(block, values, first);
}

// The passes from `first` on through the block runner, each running the body
// as a list; the loop answers the last pass's result.
Result EvaluatorBlockRoute::runPasses(const TypedBlock& loop, const NVRMatrixDouble& values, int first)
{
    const QList<TypedBlock>& body = loop.bodies.at(0);
    List list;
    list.count = body.size();
    Pass pass;
    pass.offset = first;
    List* outerList = std::exchange(m_list, &list);
    Pass* outerPass = std::exchange(m_pass, &pass);
    NVRMatrixDouble left = first == 0 ? values
                                      : NVRMatrixDouble(std::as_const(values).eigen().rightCols(values.cols() - first).eval());
    left.setLogical(values.isLogical());
    left.setInt32(values.isInt32());
    // Those passes were offered to the compiled way already.
    m_handing = true;
    const BlockRunner::Flow flow = m_runner->runPasses(loop, left);
    m_handing = false;
    m_list = outerList;
    m_pass = outerPass;
    if (flow == BlockRunner::Flow::Return)
        m_returned = true;
    if (flow == BlockRunner::Flow::Failed && !m_returned) {
        Result error = m_error;
        if (m_errorInPass)
            error.errorMessage = NVRExpressionEvaluator::tr("Error in for-loop iteration %1: %2").arg(pass.pass).arg(error.errorMessage);
        return error;
    }
    return !body.isEmpty() && values.cols() > 0 && values.rows() > 0 ? list.answer() : success();
}

// A loop over a text's characters: the runner reads the range again and
// stores each character; errors name the body's statement.
Result EvaluatorBlockRoute::runTextPasses(const TypedBlock& loop)
{
    List list;
    list.count = loop.bodies.at(0).size();
    List* outerList = std::exchange(m_list, &list);
    Pass* outerPass = std::exchange(m_pass, nullptr);
    const BlockRunner::Flow flow = m_runner->run(loop);
    m_list = outerList;
    m_pass = outerPass;
    if (flow == BlockRunner::Flow::Return)
        m_returned = true;
    if (flow == BlockRunner::Flow::Failed && !m_returned)
        return m_error;
    return list.answer();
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
    // A stand-in's text is its loop's, written back: it opens with "for ".
    const auto found = opensLoop(statement.text) ? m_loops.constFind(statement.text) : m_loops.constEnd();
    const bool isLoop = found != m_loops.constEnd();
    if (isLoop) {
        // Held: a list run inside the loop may refill the table.
        const std::shared_ptr<const Loop> loop = found.value();
        Result r = runLoop(*loop);
        if (m_returned)
            return false;
        return answered(statement, std::move(r), true);
    }
    return answered(statement, m_ev.evaluateStatement(statement), false);
}

// A statement's result kept as its list's answer, or its failure noted.
bool EvaluatorBlockRoute::answered(const TypedStatement& statement, Result&& r, bool isLoop)
{
    if (r.status == Success) {
        if (m_list && (!statement.suppressed || (!isLoop && statement.line == m_list->count))) {
            m_list->last = std::move(r);
            m_list->answered = true;
        }
        return true;
    }
    // A loop's failure was kept for a catch where it happened.
    if (!isLoop)
        m_caught = r.errorMessage;
    fail(r, m_pass != nullptr);
    return false;
}

EvaluationResult EvaluatorBlockRoute::evaluate(const QString& text)
{
    return m_ev.evaluate(text);
}

void EvaluatorBlockRoute::showError(const QString& message)
{
    m_caught = message;
    fail(makeResult(GeneralError, message), m_pass && !m_pass->between);
}

// Before the first statement of a list a loop has polled already, before
// it took the pass's value: a stop then names no pass.
bool EvaluatorBlockRoute::interrupted()
{
    // The stop's Result is made only when the user stopped.
    if (!m_ev.checkInterrupt(&m_stop))
        return false;
    fail(m_stop, m_pass && !m_pass->between);
    return true;
}

// The one note of a failure: the list it happened in names its statement,
// unless the text given whole was that one block alone.
void EvaluatorBlockRoute::noteFailedLine(int line, const QString&)
{
    if (m_returned || line == 0 || !m_list || !m_list->named)
        return;
    m_error.errorMessage = NVRExpressionEvaluator::tr("Error in statement %1: %2").arg(std::abs(line)).arg(m_error.errorMessage);
}

// A catch gets the message as the failing statement gave it, without the
// statements and passes it is named by.
void EvaluatorBlockRoute::beginCatching()
{
    m_caught.clear();
}

bool EvaluatorBlockRoute::endCatching(QString* message)
{
    *message = m_caught;
    return !message->isEmpty();
}

// A for loop runs here as one statement of its list; its return ends the
// list, and a try around it catches nothing.
bool EvaluatorBlockRoute::returnedInStatement() const
{
    return m_returned;
}

void EvaluatorBlockRoute::bindCaught(const QString& variable, const QString& message)
{
    if (!m_ev.workspace())
        return;
    m_ev.workspace()->setVariable(variable, StructType, CaughtError::fields(message), QString());
}

// While loops compile in the runner. The passes of a for loop this route
// hands over were offered to the compiled way already.
bool EvaluatorBlockRoute::compilesLoops() const
{
    return !m_handing;
}

void EvaluatorBlockRoute::beforePass(int pass)
{
    m_handing = false;
    if (!m_pass)
        return;
    m_pass->pass = m_pass->offset + pass + 1;
    m_pass->between = true;
    // The pass before's answer lets go of its values: the body may write
    // in place a variable it shares elements with.
    if (m_list && m_list->answered) {
        m_list->answered = false;
        // A number shares nothing: it is left for the next answer to replace.
        Result& last = m_list->last;
        if (last.value.data_ptr().typeId() == QMetaType::Double && !last.nvrValue.isMatrix()
            && last.values.isEmpty() && last.nvrValues.isEmpty())
            return;
        last.value.clear();
        last.nvrValue = NvrValue();
        last.values.clear();
        last.nvrValues.clear();
    }
}

NVRExpressionEvaluator* EvaluatorBlockRoute::evaluator() const
{
    return &m_ev;
}

WorkspaceStore* EvaluatorBlockRoute::store() const
{
    return m_ev.workspace();
}
