#include "builtins/types/StructBuiltins.h"

#include "builtins/strings/TextValues.h"
#include "core/EvaluatorText.h"
#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>
#include <QVariantMap>

using Result = StructBuiltins::Result;
using Args = StructBuiltins::Args;

Result StructBuiltins::evaluateStruct(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() % 2 != 0)
        return makeResult(ArgumentError, QCoreApplication::translate("StructBuiltins", "struct函数需要成对的字段名和值"));
    QVariantMap fields;
    for (int k = 0; k < args.size(); k += 2) {
        QString name;
        Result value, failure;
        if (!TextValues::readArgument(ev, args.at(k), QCoreApplication::translate("StructBuiltins", "struct函数的字段名必须是文本"),
                                      &name, &failure))
            return failure;
        // A field is named as a variable is: no blank, no leading digit.
        if (!EvaluatorText::isValidVariableName(name))
            return makeResult(ArgumentError, QCoreApplication::translate("StructBuiltins", "无效的字段名: %1").arg(name));
        if (!TextValues::evaluateArgument(ev, args.at(k + 1), &value, &failure))
            return failure;
        fields.insert(name, value.value);
    }
    Result out;
    out.status = Success;
    out.setValue(fields);
    out.valueType = StructType;
    return out;
}

Result StructBuiltins::evaluateIsfield(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("StructBuiltins", "isfield函数需要2个参数"));
    Result s, name, failure;
    if (!TextValues::evaluateArgument(ev, args.at(0), &s, &failure)
        || !TextValues::evaluateArgument(ev, args.at(1), &name, &failure))
        return failure;
    QString field;
    const bool isStruct = s.valueType == StructType && s.value.metaType().id() == QMetaType::QVariantMap;
    return TextValues::boolResult(isStruct && TextValues::read(name, &field) && s.value.toMap().contains(field));
}

void StructBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("struct"), &evaluateStruct);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("isfield"), &evaluateIsfield);
}
