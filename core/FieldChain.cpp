/*
 * Reads and assigns through chains that mix field names and parenthesised indices. split turns the
 * text into a base name and a list of steps, and read and assign expect steps of that shape: a
 * step starting with a parenthesis is an index, the others are field names. read carries a current
 * value from step to step, while assign works out the new element value first and stores it
 * through StructFields last.
 */
#include "core/FieldChain.h"

#include "core/EvaluatorResults.h"
#include "core/EvaluatorScan.h"
#include "core/EvaluatorText.h"
#include "core/FunctionHandle.h"
#include "core/IndexingEngine.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/StructFields.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace {

bool isIndexStep(const QString& step)
{
    return step.startsWith(u'(');
}

QString inner(const QString& step)
{
    return step.mid(1, step.size() - 2).trimmed();
}

// The identifier starting at `at`, or an empty text.
QString identifierAt(const QString& t, int at)
{
    if (at >= t.size() || !(t.at(at).isLetter() || t.at(at) == u'_'))
        return QString();
    int end = at;
    while (end < t.size() && EvaluatorScan::isIdentChar(t.at(end)))
        ++end;
    return t.mid(at, end - at);
}

// The chain as typed, without blanks.
QString chainText(const QString& base, const QStringList& steps)
{
    QString text = base;
    for (const QString& step : steps)
        text += isIndexStep(step) ? step : QLatin1Char('.') + step;
    return text;
}

} // namespace

// Walks the text once from the end of the leading name. For s.a(2) the base is s and the steps are
// a and (2), while s(2) and s.a give false for want of a field or an index. The outputs are
// written only on success.
bool FieldChain::split(const QString& text, QString* base, QStringList* steps)
{
    const QString t = text.trimmed();
    const QString name = identifierAt(t, 0);
    if (name.isEmpty())
        return false;
    QStringList found;
    bool field = false;
    bool index = false;
    for (int i = name.size(); i < t.size();) {
        if (t.at(i) == u'.') {
            const QString step = identifierAt(t, i + 1);
            // A dot with no name after it, as in a.*(b), belongs to an operator, so the text is no
            // chain.
            if (step.isEmpty())
                return false;
            found << step;
            field = true;
            i += 1 + step.size();
        } else if (t.at(i) == u'(') {
            const int close = EvaluatorScan::matchingClose(t, i);
            if (close < 0)
                return false;
            found << t.mid(i, close - i + 1);
            index = true;
            i = close + 1;
        } else {
            return false;
        }
    }
    if (!field || !index)
        return false;
    *base = name;
    *steps = found;
    return true;
}

// steps must not be empty, since the first one is read when the base is no variable. The path
// walked so far is kept in where for the messages: in s.a(2).b, a missing b is reported against
// s.a(2).
EvaluationResult FieldChain::read(const QString& base, const QStringList& steps)
{
    bool found = false;
    EvaluationResult current = m_ev.variableResult(base, &found);
    QString where = base;
    int k = 0;
    if (!found) {
        // A call whose result the rest of the chain reads.
        if (!isIndexStep(steps.first()))
            return makeResult(GeneralError, NVRExpressionEvaluator::undefinedMessage(base));
        // The name and its first index are evaluated as one call, so for f(3).a the loop starts at
        // step 1, the field a.
        current = m_ev.evaluate(base + steps.first());
        where += steps.first();
        k = 1;
    }
    for (; k < steps.size() && current.status == Success; ++k) {
        const QString& step = steps.at(k);
        if (isIndexStep(step)) {
            // A handle must be told apart before indexing, because the same parentheses then hold
            // call arguments and not subscripts.
            if (!functionHandleText(current.value).isEmpty())
                current = FunctionHandle(&m_ev, current.value).call(EvaluatorText::splitArguments(inner(step)));
            else
                current = m_indexing.indexResult(current, inner(step));
            where += step;
            continue;
        }
        if (!StructFields::isStruct(current.value))
            return makeResult(ArgumentError, StructFields::notStructMessage(where, step));
        const QVariantMap map = current.value.toMap();
        auto it = map.constFind(step);
        if (it == map.constEnd())
            return makeResult(MissingField, StructFields::missingFieldMessage(where, step));
        current = valueResult(it.value());
        where += QLatin1Char('.') + step;
    }
    return current;
}

// Takes the last step as the index and the others as the field path, so s.a.b(3) = 5 gives the
// path a, b and the index 3.
EvaluationResult FieldChain::assign(const QString& base, const QStringList& steps, const QString& right)
{
    QStringList path = steps;
    const QString index = path.takeLast();
    // An index inside the path, as in s.a(1).b(2), is refused, because the walk below follows
    // field names only.
    for (const QString& step : path)
        if (isIndexStep(step) || !isIndexStep(index))
            return makeResult(GeneralError, StructFields::chainTargetMessage(chainText(base, steps)));
    // The field's value as it stands; none when the path does not reach one
    // yet (it is made), and a path through no struct is refused when stored.
    bool found = false;
    EvaluationResult current = m_ev.variableResult(base, &found);
    QVariant value = found ? current.value : QVariant();
    for (const QString& field : path) {
        const QVariantMap map = value.toMap();
        // The walk stops at the first missing field or non-struct value, and the invalid value
        // then makes assignedValue receive a null pointer instead of a current value.
        if (!StructFields::isStruct(value) || !map.contains(field)) {
            value = QVariant();
            break;
        }
        value = map.value(field);
    }
    EvaluationResult held = valueResult(value);
    const QString where = base + QLatin1Char('.') + path.join(u'.');
    // A failed result returns before assignValue is reached, so the struct is not stored again.
    EvaluationResult changed = m_indexing.assignedValue(value.isValid() ? &held : nullptr, where, inner(index), right);
    if (changed.status != Success)
        return changed;
    return StructFields::assignValue(m_ev, base, path,
                                     changed.value.isValid() ? changed.value : changed.nvrValue.toQVariant(),
                                     changed.errorMessage);
}
