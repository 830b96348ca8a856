/*
 * Turns structs and the values kept as tagged maps into display text. oneLine answers for values
 * that read as a single line, and its empty string tells dispLines and fieldText to go on with
 * another form. dispLines lays out a struct through fieldLines, which asks fieldText for each
 * value; fieldText does not go back into fieldLines, so a nested struct stays one short mark and
 * the output is one level deep.
 */
#include "core/StructFormatter.h"

#include "core/CompactText.h"

#include "core/FunctionHandle.h"
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"
#include "core/ValueFormatter.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

// Empty when the map has no such entry, which then matches none of the kinds oneLine knows.
QString kindOf(const QVariantMap& m)
{
    return m.value(QStringLiteral("kind")).toString();
}

// "01-Jan-2000", with the time of day when it is not midnight.
QString dateText(const QVariantMap& m)
{
    QString text = m.value(QStringLiteral("date_string")).toString();
    const int hour = m.value(QStringLiteral("hour")).toInt();
    const int minute = m.value(QStringLiteral("minute")).toInt();
    const int second = m.value(QStringLiteral("second")).toInt();
    // An absent entry reads as 0, so a date without a time part prints as the date alone.
    if (hour != 0 || minute != 0 || second != 0)
        text += QLatin1Char(' ') + m.value(QStringLiteral("time_string")).toString();
    return text;
}

} // namespace

QString StructFormatter::oneLine(const QVariant& value)
{
    // Handles are asked for before the map is examined, so a handle kept as a map is not taken for
    // a struct.
    const QString handle = functionHandleText(value);
    if (!handle.isEmpty())
        return handle;
    if (value.typeId() != QMetaType::QVariantMap)
        return QString();
    const QVariantMap m = value.toMap();
    const QString kind = kindOf(m);
    if (kind == QLatin1String("datetime"))
        return dateText(m);
    if (kind == QLatin1String("duration") || kind == QLatin1String("calendarDuration"))
        return m.value(QStringLiteral("formatted")).toString();
    return QString();
}

QStringList StructFormatter::fieldLines(const QVariantMap& fields, int indent)
{
    const QString lead(indent, QLatin1Char(' '));
    if (fields.isEmpty())
        return {lead + QCoreApplication::translate("StructFormatter", "struct with no fields.")};
    QStringList names = fields.keys();
    // QString's `<` compares character codes, not the locale's order: B comes before a.
    std::sort(names.begin(), names.end());
    QStringList lines;
    for (const QString& name : names)
        lines << lead + name + QStringLiteral(": ") + fieldText(fields.value(name));
    return lines;
}

QStringList StructFormatter::dispLines(const QVariant& value)
{
    // A datetime or a handle ends here; a struct with a = 1 and b = 2 goes on to give three lines,
    // the heading and two fields.
    const QString single = oneLine(value);
    if (!single.isEmpty())
        return {single};
    const QVariantMap fields = value.toMap();
    if (fields.isEmpty())
        return fieldLines(fields, 0);
    return QStringList{QCoreApplication::translate("StructFormatter", "struct with fields:")} + fieldLines(fields, 2);
}

QString StructFormatter::fieldText(const QVariant& v)
{
    // This must come first: a date or duration is a map too and would otherwise reach the struct
    // case below and lose its text.
    const QString single = oneLine(v);
    if (!single.isEmpty())
        return single;
    // The matrix and complex type ids come from function calls, so they are compared here and
    // cannot be case labels in the switch.
    if (v.userType() == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble m = v.value<NVRMatrixDouble>();
        QString row;
        // When inlineRow declines, only the size is shown: 2 rows by 3 columns give "[2x3
        // double]".
        if (ValueFormatter::inlineRow(m, &row))
            return row;
        return QStringLiteral("[%1x%2 double]").arg(m.rows()).arg(m.cols());
    }
    if (v.userType() == nvrComplexTypeId()) {
        const NVRComplex z = v.value<NVRComplex>();
        return ValueFormatter::complexScalar(z.real, z.imag);
    }
    if (CompactText::of(v))
        return QStringLiteral("'%1'").arg(v.toString());
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("logical 1") : QStringLiteral("logical 0");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return ValueFormatter::scalar(v.toDouble());
    // Maps that oneLine gave no text for arrive here; their fields are not listed.
    case QMetaType::QVariantMap:
        return QStringLiteral("[1x1 struct]");
    case QMetaType::QString:
        return QStringLiteral("'%1'").arg(v.toString());
    // A type that QVariant cannot convert to text gives an empty string.
    default:
        return v.toString();
    }
}
