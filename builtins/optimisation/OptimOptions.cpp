#include "builtins/optimisation/OptimOptions.h"

#include "core/CompactText.h"
#include "core/NVRExpressionEvaluator.h"

#include <cmath>
#include <QCoreApplication>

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
        if (std::isnan(v))
            return;
        *field = v >= double(INT_MAX) ? INT_MAX : (v <= double(INT_MIN) ? INT_MIN : static_cast<int>(v));
    };
    readCount(QStringLiteral("MaxIter"), &base.MaxIter);
    readCount(QStringLiteral("MaxFunEvals"), &base.MaxFunEvals);
    readNumber(options, QStringLiteral("TolFun"), &base.TolFun);
    readNumber(options, QStringLiteral("TolX"), &base.TolX);
    base.TolXGiven = base.TolXGiven || options.contains(QStringLiteral("TolX"));
    readNumber(options, QStringLiteral("StepSize"), &base.StepSize);
    readNumber(options, QStringLiteral("PenaltyWeight"), &base.PenaltyWeight);
    return base;
}

bool OptimOptions::evaluatesToStruct(NVRExpressionEvaluator& ev, const QString& text, QVariantMap* out)
{
    const Result r = ev.evaluate(text);
    if (r.status != Success || r.valueType != StructType || !r.value.canConvert<QVariantMap>())
        return false;
    *out = r.value.toMap();
    return true;
}

bool OptimOptions::parse(NVRExpressionEvaluator& ev, const QString& text, OptimSettings base, OptimSettings* out,
                         QString* error)
{
    const QString t = text.trimmed();
    *out = base;
    if (t.isEmpty())
        return true;
    QVariantMap map;
    // Any expression giving a struct is an options value: a variable, a
    // call of struct or an inline optimset(...) with its pairs.
    if (evaluatesToStruct(ev, t, &map)) {
        *out = apply(map, base);
        return true;
    }
    if (t.startsWith(QLatin1String("struct")) || t.startsWith(u'{') || !t.contains(u',')) {
        *error = QCoreApplication::translate("OptimOptions", "无法解析优化选项: %1").arg(t);
        return false;
    }
    const QStringList parts = t.split(u',', Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        bool ok = false;
        const double value = parts.at(i + 1).trimmed().toDouble(&ok);
        if (ok)
            map.insert(unquote(parts.at(i).trimmed()), value);
    }
    *out = apply(map, base);
    return true;
}

OptimOptions::Result OptimOptions::evaluateOptimset(NVRExpressionEvaluator& ev, const Args& args)
{
    QVariantMap options = defaults();
    for (int i = 0; i < args.size(); ++i) {
        const QString text = args.at(i).trimmed();
        if (text.isEmpty())
            continue;
        QVariantMap given;
        if (evaluatesToStruct(ev, text, &given)) {
            for (auto it = given.constBegin(); it != given.constEnd(); ++it)
                options.insert(it.key(), it.value());
            continue;
        }
        const QString name = unquote(text);
        if (i + 1 >= args.size())
            break;
        const Result value = ev.evaluate(args.at(++i));
        if (value.status != Success)
            return value;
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

OptimOptions::Result OptimOptions::evaluateOptimget(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, QCoreApplication::translate("OptimOptions", "optimget需要至少一个参数"));
    const Result first = ev.evaluate(args.at(0));
    if (first.status != Success)
        return first;
    if (first.valueType != StructType || !first.value.canConvert<QVariantMap>())
        return makeResult(ArgumentError, QCoreApplication::translate("OptimOptions", "optimget的第一个参数必须是结构体"));
    const QVariantMap options = first.value.toMap();
    const QString name = args.size() > 1 ? unquote(args.at(1).trimmed()) : QString();
    QVariant value;
    if (!name.isEmpty() && options.contains(name)) {
        value = options.value(name);
    } else if (args.size() > 2) {
        const Result fallback = ev.evaluate(args.at(2));
        if (fallback.status != Success)
            return fallback;
        value = fallback.value;
    }
    Result r;
    r.status = Success;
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
