/*
 * Evaluates the argument texts of a call and lets the callee read the values by index or by text.
 * Text k belongs to value k, though texts given to appendHeld wait as pointers until listHeld adds
 * them. A thread-local pointer, set and restored by Scope, tells which call is running, so that
 * code holding only an argument's text can reach the value already computed.
 */
#include "core/CallArguments.h"

#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/NVRMatrixDouble.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/OutputCount.h"

namespace {

thread_local const CallArguments* t_running = nullptr;

}  // namespace

bool CallArguments::evaluate(NVRExpressionEvaluator& evaluator, const QList<QString>& texts,
                             EvaluationResult* failure, bool keepEvaluated)
{
    // Each argument asks one value of what it calls; the statement's own
    // request stays for the callee.
    const OutputCount::Request oneEach(1);
    m_texts = texts;
    m_held.clear();
    m_values.clear();
    m_values.reserve(texts.size());
    for (const QString& text : m_texts) {
        EvaluationResult r = evaluator.evaluate(text);
        if (r.status != Success) {
            *failure = std::move(r);
            // When the third of four arguments fails, this leaves two texts beside the two values;
            // otherwise the values are dropped and the full list of texts stays.
            if (keepEvaluated)
                m_texts = m_texts.mid(0, m_values.size());
            else
                m_values.clear();
            return false;
        }
        m_values.push_back(std::move(r));
    }
    return true;
}

// A named argument keeps a text of its own, so that a callee still reading
// its arguments by text finds this value.
QString CallArguments::named(const QString& text, qsizetype k)
{
    // k counts from 0, so an empty third text becomes "argument 3".
    return text.isEmpty() ? QStringLiteral("argument %1").arg(k + 1) : text;
}

void CallArguments::append(EvaluationResult value, const QString& text)
{
    // Held texts belong to earlier values, so they are listed first; otherwise this text would
    // stand beside the wrong value.
    if (!m_held.isEmpty())
        listHeld();
    m_texts << named(text, m_texts.size());
    m_values.push_back(std::move(value));
}

void CallArguments::appendHeld(EvaluationResult&& value, const QString& text)
{
    // Only the address is kept: the caller's string must stay alive and unchanged until listHeld
    // has copied it.
    m_held.push_back(&text);
    m_values.push_back(std::move(value));
}

void CallArguments::listHeld() const
{
    m_texts.reserve(m_texts.size() + m_held.size());
    for (const QString* text : std::as_const(m_held))
        m_texts << named(*text, m_texts.size());
    m_held.clear();
}

void CallArguments::replaceValue(int k, EvaluationResult value) { m_values[k] = std::move(value); }

bool CallArguments::scalar(int k, double* out, QString* error) const
{
    return NVRExpressionEvaluator::scalarOf(m_values.at(k), out, error);
}

bool CallArguments::vector(int k, std::vector<double>* out, QString* error) const
{
    return NVRExpressionEvaluator::vectorOf(m_values.at(k), out, error);
}

double CallArguments::optionalScalar(int k, double defaultValue, bool* ok, QString* error) const
{
    double x = defaultValue;
    // A missing argument counts as read, so ok turns false only when an argument is present and is
    // not a scalar. The default is returned then too, whatever scalar left in x.
    const bool read = k >= size() || scalar(k, &x, error);
    if (ok)
        *ok = read;
    return read ? x : defaultValue;
}

bool CallArguments::isText(int k) const
{
    const EvaluationResult& v = m_values.at(k);
    return v.valueType == StringType || CompactText::isText(v.value);
}

QString CallArguments::textOf(int k) const { return isText(k) ? m_values.at(k).value.toString() : QString(); }

bool CallArguments::isPlaceholder(int k) const
{
    if (isText(k))
        return false;
    // Both dimensions must be zero: a 1 by 0 matrix is not a placeholder.
    if (const NVRMatrixDouble* held = heldMatrix(m_values.at(k)))
        return held->rows() == 0 && held->cols() == 0;
    NVRMatrixDouble m;
    return m_values.at(k).toMatrix(&m, false) && m.rows() == 0 && m.cols() == 0;
}

CallArguments CallArguments::asWords(const QList<QString>& words) const
{
    CallArguments out;
    out.m_texts = words;
    out.m_values = m_values;
    out.m_byContent = true;
    return out;
}

const EvaluationResult* CallArguments::valueOfText(const QString& text) const
{
    texts();
    const QChar* data = text.constData();
    for (int k = 0; k < m_texts.size(); ++k) {
        const QString& t = m_texts.at(k);
        // Matches the shared storage of the string, not its characters, so two arguments spelled
        // alike can still be told apart. Empty texts are left out because their address identifies
        // nothing.
        if (t.constData() == data && t.size() == text.size() && !t.isEmpty())
            return &m_values.at(k);
    }
    // Only a list made by asWords is searched by content; there the first word equal after
    // trimming wins, and a blank text finds nothing.
    if (!m_byContent)
        return nullptr;
    const QStringView trimmed = QStringView(text).trimmed();
    for (int k = 0; k < m_texts.size(); ++k) {
        if (!trimmed.isEmpty() && QStringView(m_texts.at(k)).trimmed() == trimmed)
            return &m_values.at(k);
    }
    return nullptr;
}

void CallArguments::replaceValueOfText(const QString& text, EvaluationResult value)
{
    if (const EvaluationResult* held = valueOfText(text))
        m_values[held - m_values.data()] = std::move(value);
}

const CallArguments* CallArguments::current() { return t_running; }

const EvaluationResult* CallArguments::runningValue(const QString& text)
{
    return t_running ? t_running->valueOfText(text) : nullptr;
}

bool CallArguments::holdsText(const QString& text)
{
    // A value of the running call decides before the spelling does: a variable holding text counts
    // although it has no quotes.
    if (const EvaluationResult* value = runningValue(text))
        return value->valueType == StringType || CompactText::isText(value->value);
    return isQuotedLiteral(text.trimmed());
}

bool CallArguments::isQuotedLiteral(const QString& t)
{
    // The length check keeps out a lone quote, which both starts and ends with itself.
    return t.size() >= 2 && ((t.startsWith(u'\'') && t.endsWith(u'\'')) || (t.startsWith(u'"') && t.endsWith(u'"')));
}

bool CallArguments::isEmptyPlaceholder(const QString& text)
{
    if (const EvaluationResult* value = runningValue(text)) {
        NVRMatrixDouble m;
        return !holdsText(text) && value->toMatrix(&m, false) && m.rows() == 0 && m.cols() == 0;
    }
    // Without a running value only the spelling is left to judge: "[ ]" counts as "[]".
    return QString(text).remove(u' ') == QLatin1String("[]");
}

// Scopes nest: the end of an inner call brings back the arguments of the outer one, so they must
// end in reverse order on the thread that made them. A null pointer hides the outer call's values
// meanwhile.
CallArguments::Scope::Scope(const CallArguments* arguments) : m_previous(t_running) { t_running = arguments; }

CallArguments::Scope::~Scope() { t_running = m_previous; }
