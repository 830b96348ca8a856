/*
 * Decides which built-in calls over an unchanged variable, or over literals alone, have one answer
 * for a whole loop, and what kind of answer that is. A static table maps each name to one kind per
 * argument shape. Both lookups go through the same two gates, the table and then the built-in
 * registry, and report None when either refuses. Nothing is evaluated here: callers get only the
 * kind.
 */
#include "core/LoopShapeCalls.h"

#include "core/BuiltinTable.h"

#include <QHash>

namespace {

// One table row: the kind of answer for each argument shape. A shape left out of a row stays None,
// so it is refused by default.
struct Form {
    LoopShapeCalls::Answer alone = LoopShapeCalls::Answer::None;
    // With one literal number after the variable (size(A, 2)).
    LoopShapeCalls::Answer withNumber = LoopShapeCalls::Answer::None;
    // With one literal name after the variable (isa(A, 'double')).
    LoopShapeCalls::Answer withText = LoopShapeCalls::Answer::None;
    // With literals alone, no variable (optimset('TolX', 1e-8)), texts
    // among them when `texts` (datetime('now') is the time).
    LoopShapeCalls::Answer literals = LoopShapeCalls::Answer::None;
    bool texts = true;
};

const QHash<QString, Form>& forms()
{
    using A = LoopShapeCalls::Answer;
    // Built once, on the first call. The rows are filled by position (alone, withNumber, withText,
    // literals, texts), so reordering the fields of Form would silently change what every row
    // means.
    static const QHash<QString, Form> table = {
        {QStringLiteral("numel"), {A::Number, A::None}},
        {QStringLiteral("length"), {A::Number, A::None}},
        {QStringLiteral("ndims"), {A::Number, A::None}},
        {QStringLiteral("size"), {A::Value, A::Number}},
        {QStringLiteral("class"), {A::Value, A::None}},
        {QStringLiteral("isempty"), {A::Truth, A::None}},
        {QStringLiteral("isscalar"), {A::Truth, A::None}},
        {QStringLiteral("isvector"), {A::Truth, A::None}},
        {QStringLiteral("isrow"), {A::Truth, A::None}},
        {QStringLiteral("iscolumn"), {A::Truth, A::None}},
        {QStringLiteral("ismatrix"), {A::Truth, A::None}},
        {QStringLiteral("isnumeric"), {A::Truth, A::None}},
        {QStringLiteral("islogical"), {A::Truth, A::None}},
        {QStringLiteral("isreal"), {A::Truth, A::None}},
        {QStringLiteral("ischar"), {A::Truth, A::None}},
        {QStringLiteral("isfloat"), {A::Truth, A::None}},
        {QStringLiteral("isinteger"), {A::Truth, A::None}},
        {QStringLiteral("iscell"), {A::Truth, A::None}},
        {QStringLiteral("isstruct"), {A::Truth, A::None}},
        {QStringLiteral("isa"), {A::None, A::None, A::Truth}},
        {QStringLiteral("isfield"), {A::None, A::None, A::Truth}},
        {QStringLiteral("optimget"), {A::None, A::None, A::Value}},
        {QStringLiteral("optimset"), {A::None, A::None, A::None, A::Value}},
        {QStringLiteral("odeset"), {A::None, A::None, A::None, A::Value}},
        {QStringLiteral("struct"), {A::None, A::None, A::None, A::Value}},
        {QStringLiteral("str2double"), {A::None, A::None, A::None, A::Value}},
        {QStringLiteral("datetime"), {A::None, A::None, A::None, A::Value, false}},
        {QStringLiteral("duration"), {A::None, A::None, A::None, A::Value, false}},
        {QStringLiteral("calendarduration"), {A::None, A::None, A::None, A::Value, false}},
        {QStringLiteral("years"), {A::None, A::None, A::None, A::Value, false}},
        {QStringLiteral("months"), {A::None, A::None, A::None, A::Value, false}},
        {QStringLiteral("days"), {A::None, A::None, A::None, A::Value, false}},
        {QStringLiteral("hours"), {A::None, A::None, A::None, A::Value, false}},
        {QStringLiteral("minutes"), {A::None, A::None, A::None, A::Value, false}},
        {QStringLiteral("seconds"), {A::None, A::None, A::None, A::Value, false}},
    };
    return table;
}

// Only a built-in is asked at bind time: another callee (a command,
// Python) may do more than answer.
bool builtIn(const QString& name)
{
    const BuiltinTable::Entry* entry = BuiltinTable::instance().find(name);
    return entry && entry->isSet();
}

}  // namespace

// At most one literal may follow the variable: size(A) gives Value, size(A, 2) gives Number, and
// size(A, 1, 2) has numbers = 2 and gives None.
LoopShapeCalls::Answer LoopShapeCalls::answerOf(const QString& name, int numbers, int texts)
{
    const auto it = forms().constFind(name);
    // The registry is asked last, so only names in the table reach it.
    if (it == forms().constEnd() || numbers < 0 || texts < 0 || numbers + texts > 1 || !builtIn(name))
        return Answer::None;
    if (texts == 1)
        return it.value().withText;
    return numbers == 0 ? it.value().alone : it.value().withNumber;
}

LoopShapeCalls::Answer LoopShapeCalls::literalsAnswer(const QString& name, int texts)
{
    const auto it = forms().constFind(name);
    // With one text, datetime is refused because its row has texts false, while optimset passes;
    // with texts = 0 both give Value.
    if (it == forms().constEnd() || !builtIn(name) || (texts > 0 && !it.value().texts))
        return Answer::None;
    return it.value().literals;
}

QStringList LoopShapeCalls::names()
{
    // QHash returns its keys in no fixed order, so they are sorted to make the list repeatable.
    // The registry is not asked, so a listed name may still answer None.
    QStringList all = forms().keys();
    all.sort();
    return all;
}
