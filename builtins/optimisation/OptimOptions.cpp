/*
 * Builds, reads and applies the option structs of the solvers. evaluateOptimset lays structs and
 * name-value pairs over defaults(), evaluateOptimget reads one entry back, and parse turns a
 * struct into OptimSettings through apply, over a base the caller supplies. Names are matched
 * exactly: an unknown or differently cased one stays in the struct but does not change the
 * settings.
 */
#include "builtins/optimisation/OptimOptions.h"

#include "core/CompactText.h"
#include "core/CallArguments.h"

#include <cmath>
#include <QCoreApplication>

// Only optimset starts from these values; parse starts from its base. MaxFunEvals has no entry, so
// unless the user sets it, apply keeps the base's value.
QVariantMap OptimOptions::defaults()
{
    QVariantMap m;
    m.insert(QStringLiteral("MaxIter"), 200);
    m.insert(QStringLiteral("TolFun"), 1e-6);
    m.insert(QStringLiteral("TolX"), 1e-6);
    m.insert(QStringLiteral("StepSize"), 0.01);
    m.insert(QStringLiteral("PenaltyWeight"), 10000.0);
    return m;
}

// An absent key or a value of a type with no conversion to double leaves *field as it was, which
// is how the base's settings survive.
void OptimOptions::readNumber(const QVariantMap& options, const QString& key, double* field)
{
    const auto it = options.constFind(key);
    if (it != options.constEnd() && it->canConvert<double>())
        *field = it->toDouble();
}

OptimSettings OptimOptions::apply(const QVariantMap& options, OptimSettings base)
{
    // Counts are read as numbers first so 1e3 and 50.0 count alike; a
    // count beyond int is capped rather than wrapped.
    auto readCount = [&options](const QString& key, int* field) {
        const auto it = options.constFind(key);
        if (it == options.constEnd() || !it->canConvert<double>())
            return;
        const double v = it->toDouble();
        // NaN would fail both range comparisons below and reach the cast to int, which is
        // undefined for it, so the field keeps its value. Other numbers lose their fraction: 50.7
        // counts as 50, and 3e9 becomes INT_MAX.
        if (std::isnan(v))
            return;
        *field = v >= double(INT_MAX) ? INT_MAX : (v <= double(INT_MIN) ? INT_MIN : static_cast<int>(v));
    };
    readCount(QStringLiteral("MaxIter"), &base.MaxIter);
    readCount(QStringLiteral("MaxFunEvals"), &base.MaxFunEvals);
    readNumber(options, QStringLiteral("TolFun"), &base.TolFun);
    readNumber(options, QStringLiteral("TolX"), &base.TolX);
    // Records that the key is present, whatever its value, and stays set if the base had it. A
    // struct made by optimset carries TolX from defaults() and so sets it too.
    base.TolXGiven = base.TolXGiven || options.contains(QStringLiteral("TolX"));
    readNumber(options, QStringLiteral("StepSize"), &base.StepSize);
    readNumber(options, QStringLiteral("PenaltyWeight"), &base.PenaltyWeight);
    return base;
}

// *out is written only on success, so callers can go on to other readings of the value after a
// false.
bool OptimOptions::structOf(const EvaluationResult& value, QVariantMap* out)
{
    if (value.status != Success || value.valueType != StructType || !value.value.canConvert<QVariantMap>())
        return false;
    *out = value.value.toMap();
    return true;
}

// After a refusal *out holds the base settings, not a half-applied struct.
bool OptimOptions::parse(const EvaluationResult& value, const QString& shown, OptimSettings base, OptimSettings* out,
                         QString* error)
{
    *out = base;
    // Any value that is a struct is an options value: a variable, a call
    // of struct or of optimset with its pairs.
    QVariantMap map;
    if (!structOf(value, &map)) {
        // A text is named by what it holds, wherever it was typed.
        const bool text = value.valueType == StringType || CompactText::isText(value.value);
        const QString named = text ? QStringLiteral("'%1'").arg(value.value.toString()) : shown.trimmed();
        *error = QCoreApplication::translate("OptimOptions", "无法解析优化选项: %1").arg(named);
        return false;
    }
    *out = apply(map, base);
    return true;
}

OptimOptions::Result OptimOptions::evaluateOptimset(NVRExpressionEvaluator&, const Args& args)
{
    QVariantMap options = defaults();
    // Later arguments win, whether struct or pair: optimset('MaxIter', 50, s) with s.MaxIter = 100
    // gives 100.
    for (int i = 0; i < args.size(); ++i) {
        QVariantMap given;
        if (structOf(args.value(i), &given)) {
            for (auto it = given.constBegin(); it != given.constEnd(); ++it)
                options.insert(it.key(), it.value());
            continue;
        }
        if (!args.isText(i))
            return makeResult(ArgumentError, QCoreApplication::translate("OptimOptions", "optimset的选项名必须是文本: %1").arg(args.text(i)));
        const QString name = args.textOf(i);
        // A last name without a value is ignored, and the options gathered so far are returned.
        if (i + 1 >= args.size())
            break;
        // Steps past the value, so the loop's own increment lands on the next name or struct.
        const Result& value = args.value(++i);
        if (value.status != Success)
            return value;
        // Integers are stored as double, so a count typed as 50 or 50.0 gives the same entry.
        if (value.valueType == DoubleType || value.valueType == IntType)
            options.insert(name, value.value.toDouble());
        else
            options.insert(name, value.value);
    }
    Result r;
    r.status = Success;
    r.setValue(options);
    r.valueType = StructType;
    return r;
}

OptimOptions::Result OptimOptions::evaluateOptimget(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, QCoreApplication::translate("OptimOptions", "optimget需要至少一个参数"));
    const Result& first = args.value(0);
    if (first.status != Success)
        return first;
    if (first.valueType != StructType || !first.value.canConvert<QVariantMap>())
        return makeResult(ArgumentError, QCoreApplication::translate("OptimOptions", "optimget的第一个参数必须是结构体"));
    const QVariantMap options = first.value.toMap();
    const QString name = args.size() > 1 ? args.textOf(1) : QString();
    // Stays invalid when the name is not found and no third argument is given; the result is then
    // an empty text. A failed third argument matters only when it is needed.
    QVariant value;
    if (!name.isEmpty() && options.contains(name)) {
        value = options.value(name);
    } else if (args.size() > 2) {
        const Result& fallback = args.value(2);
        if (fallback.status != Success)
            return fallback;
        value = fallback.value;
    }
    Result r;
    r.status = Success;
    // Text is ruled out first because a QString also converts to double: an option holding '12'
    // must come back as text, not as the number 12.
    if (!CompactText::isText(value) && value.canConvert<double>()) {
        r.setValue(value.toDouble());
        r.valueType = DoubleType;
    } else if (value.metaType().id() == QMetaType::QVariantMap) {
        r.setValue(value);
        r.valueType = StructType;
    } else {
        r.setValue(value.toString());
        r.valueType = StringType;
    }
    return r;
}
