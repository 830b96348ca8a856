#pragma once

#include "core/EvaluationResult.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class NVRExpressionEvaluator;

// Field assignment of a struct variable (`s.a = v`, `s.a.b = v`): the
// structs on the path are made where missing and the variable is stored
// whole (a map of field names to values); a value on the path that is no
// struct is refused with a message naming it.
class StructFields
{
public:
    // Writes the right side's result r (a failure is handed back; a result
    // without a value is refused, naming `rightText`).
    static EvaluationResult assignResult(NVRExpressionEvaluator& ev, const QString& name, const QStringList& path,
                                         const EvaluationResult& r, const QString& rightText);

    // Writes the evaluated `value` at `path` of the variable `name` and
    // stores the variable; `warning` is kept on the success.
    static EvaluationResult assignValue(NVRExpressionEvaluator& ev, const QString& name, const QStringList& path,
                                        const QVariant& value, const QString& warning);

    // Writes `value` at `path` inside `root` (invalid when the variable does
    // not exist yet); `name` names the root in messages.
    static bool setField(QVariant* root, const QString& name, const QStringList& path, const QVariant& value,
                         QString* error);

    // A struct value: a map that is not a function handle.
    static bool isStruct(const QVariant& v);

    // Reading `holder.field` where holder has no such field, or is no struct.
    static QString missingFieldMessage(const QString& holder, const QString& field);
    static QString notStructMessage(const QString& holder, const QString& field);
    // An assignment to a chain other than fields then one index (s(2).f = v).
    static QString chainTargetMessage(const QString& chain);
};
