/*
 * Builds struct values from pairs of a name and a value, and tests whether a struct has a field. A
 * struct travels as a QVariantMap in a result marked StructType: struct sets both, and isfield
 * requires both before it looks the name up.
 */
#include "builtins/types/StructBuiltins.h"

#include "builtins/strings/TextValues.h"
#include "core/CallArguments.h"
#include "core/SyntaxNames.h"
#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>
#include <QVariantMap>

using Result = StructBuiltins::Result;

Result StructBuiltins::evaluateStruct(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() % 2 != 0)
        return makeResult(ArgumentError, QCoreApplication::translate("StructBuiltins", "struct函数需要成对的字段名和值"));
    // The count is even here, so the value at k + 1 exists for each name; with no arguments the
    // loop is skipped and the map stays empty.
    QVariantMap fields;
    for (int k = 0; k < args.size(); k += 2) {
        QString name;
        Result failure;
        if (!TextValues::readArgument(args.value(k), QCoreApplication::translate("StructBuiltins", "struct函数的字段名必须是文本"),
                                      &name, &failure))
            return failure;
        // A field is named as a variable is: no blank, no leading digit.
        if (!SyntaxNames::isVariableName(name))
            return makeResult(ArgumentError, QCoreApplication::translate("StructBuiltins", "无效的字段名: %1").arg(name));
        // A name given twice keeps its later value: struct('a', 1, 'a', 2) holds a = 2.
        fields.insert(name, args.value(k + 1).value);
    }
    Result out;
    out.status = Success;
    out.setValue(fields);
    out.valueType = StructType;
    return out;
}

Result StructBuiltins::evaluateIsfield(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("StructBuiltins", "isfield函数需要2个参数"));
    const Result& s = args.value(0);
    const Result& name = args.value(1);
    QString field;
    const bool isStruct = s.valueType == StructType && s.value.metaType().id() == QMetaType::QVariantMap;
    // A first argument that is no struct, or a name that is no text, answers false instead of an
    // error.
    return TextValues::boolResult(isStruct && TextValues::read(name, &field) && s.value.toMap().contains(field));
}

void StructBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("struct"), &evaluateStruct);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("isfield"), &evaluateIsfield);
}
