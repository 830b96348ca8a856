/*
 * Writes one value into a struct that may nest, held as maps within maps, and stores the changed
 * variable whole. assignResult turns away failed and valueless right sides, then assignValue
 * fetches the variable's present value, has setField change it, and puts the new root into the
 * workspace. The change is made on copies on the way down and written back on the way up, so a
 * refusal at any depth leaves both the root and the workspace as they were.
 */
#include "core/StructFields.h"

#include "core/FunctionHandle.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace {

QString notStructToWrite(const QString& holder, const QString& field)
{
    return QCoreApplication::translate("StructFields", "无法给 %1 的字段 %2 赋值: %1 不是结构体").arg(holder, field);
}

// Sets path[at..] inside `map`; `holder` names the map in messages.
bool setPath(QVariantMap* map, const QString& holder, const QStringList& path, int at, const QVariant& value,
             QString* error)
{
    const QString& field = path.at(at);
    // The last name on the path takes the value whatever the field held before, a struct included;
    // only the fields leading to it must be structs or missing.
    if (at + 1 == path.size()) {
        map->insert(field, value);
        return true;
    }
    const QString inner = holder + QLatin1Char('.') + field;
    const QVariant current = map->value(field);
    // A missing field reads as an invalid QVariant and passes, so toMap() below starts it as an
    // empty map. With no `s` yet, `s.a.b = 5` makes b = 5 in a new map, then puts that map under
    // a.
    if (current.isValid() && !StructFields::isStruct(current)) {
        *error = notStructToWrite(inner, path.at(at + 1));
        return false;
    }
    QVariantMap child = current.toMap();
    if (!setPath(&child, inner, path, at + 1, value, error))
        return false;
    // `child` is a copy, so without this insert the deeper change would be lost.
    map->insert(field, child);
    return true;
}

// The variable's value as it stands; a value of no struct kind when it
// exists without one, so that it is refused rather than replaced.
QVariant currentValue(const WorkspaceStore* store, const QString& name)
{
    if (!store || !store->hasVariable(name))
        return QVariant();
    const WorkspaceVariable var = store->getVariable(name);
    // A struct is read from `data` even when that is invalid; it then becomes 0.0 below and is
    // refused like any other non-struct.
    const QVariant value = var.type == StructType || var.data.isValid() ? var.data : var.value.toQVariant();
    return value.isValid() ? value : QVariant(0.0);
}

} // namespace

bool StructFields::isStruct(const QVariant& v)
{
    // The handle test matters because a map can also carry a function handle, whose entries must
    // not be written to as fields.
    return v.typeId() == QMetaType::QVariantMap && functionHandleText(v).isEmpty();
}

QString StructFields::missingFieldMessage(const QString& holder, const QString& field)
{
    // SyntaxEvaluator::field looks up this same context and text, so a change to either must be
    // made in both to keep one translation.
    return QCoreApplication::translate("NVRExpressionEvaluator", "结构体字段不存在: %1.%2").arg(holder, field);
}

QString StructFields::notStructMessage(const QString& holder, const QString& field)
{
    return QCoreApplication::translate("FieldChain", "无法读取 %1 的字段 %2: %1 不是结构体").arg(holder, field);
}

QString StructFields::chainTargetMessage(const QString& chain)
{
    return QCoreApplication::translate("FieldChain", "无法给 %1 赋值: 只能给字段的元素赋值").arg(chain);
}

bool StructFields::setField(QVariant* root, const QString& name, const QStringList& path, const QVariant& value,
                            QString* error)
{
    if (path.isEmpty())
        return false;
    // An invalid root means no variable yet and is let through to become a new struct.
    if (root->isValid() && !isStruct(*root)) {
        *error = notStructToWrite(name, path.first());
        return false;
    }
    QVariantMap map = root->toMap();
    if (!setPath(&map, name, path, 0, value, error))
        return false;
    *root = map;
    return true;
}

EvaluationResult StructFields::assignResult(NVRExpressionEvaluator& ev, const QString& name, const QStringList& path,
                                            const EvaluationResult& r, const QString& rightText)
{
    if (r.status != Success)
        return r;
    if (!r.value.isValid() && r.nvrValue.isNull())
        return makeResult(GeneralError, NVRExpressionEvaluator::tr("Too many output arguments: %1 gives no value")
                                            .arg(rightText.trimmed()));
    // `value` is preferred and `nvrValue` converted only when it is unset; the message of a
    // successful result is passed on as a warning.
    return assignValue(ev, name, path, r.value.isValid() ? r.value : r.nvrValue.toQVariant(), r.errorMessage);
}

EvaluationResult StructFields::assignValue(NVRExpressionEvaluator& ev, const QString& name, const QStringList& path,
                                           const QVariant& value, const QString& warning)
{
    QVariant root = currentValue(ev.workspace(), name);
    QString error;
    if (!setField(&root, name, path, value, &error))
        return makeResult(ArgumentError, error);
    EvaluationResult out;
    out.status = Success;
    // The result carries the whole struct, not just the value assigned.
    out.setValue(root);
    out.valueType = StructType;
    out.variableName = name;
    out.errorMessage = warning; // a success keeps its warning
    if (WorkspaceStore* store = ev.workspace())
        store->setVariable(name, StructType, root, QString());
    return out;
}
