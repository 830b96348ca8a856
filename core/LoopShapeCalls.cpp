#include "core/LoopShapeCalls.h"

#include "core/BuiltinTable.h"

#include <QHash>

namespace {

struct Form {
    LoopShapeCalls::Answer alone = LoopShapeCalls::Answer::None;
    // With one literal number after the variable (size(A, 2)).
    LoopShapeCalls::Answer withNumber = LoopShapeCalls::Answer::None;
};

const QHash<QString, Form>& forms()
{
    using A = LoopShapeCalls::Answer;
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
    };
    return table;
}

} // namespace

LoopShapeCalls::Answer LoopShapeCalls::answerOf(const QString& name, int numbers)
{
    const auto it = forms().constFind(name);
    if (it == forms().constEnd() || numbers < 0 || numbers > 1)
        return Answer::None;
    // Only a built-in is asked at bind time: another callee (a command,
    // Python) may do more than answer.
    const BuiltinTable::Entry* entry = BuiltinTable::instance().find(name);
    if (!entry || !entry->isSet())
        return Answer::None;
    return numbers == 0 ? it.value().alone : it.value().withNumber;
}

QStringList LoopShapeCalls::names()
{
    QStringList all = forms().keys();
    all.sort();
    return all;
}
