#include "commands/files/MatrixFileText.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>
#include <limits>
#include <QCoreApplication>

bool MatrixFileText::readBytes(QString& error, const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("MatrixFileText", "Cannot open file: %1").arg(path);
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = QCoreApplication::translate("MatrixFileText", "Cannot read file: %1").arg(path);
        return false;
    }
    return true;
}

bool MatrixFileText::readLines(QString& error, const QString& path, QStringList& lines)
{
    QByteArray bytes;
    if (!readBytes(error, path, bytes))
        return false;
    lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return true;
}

QStringList MatrixFileText::fields(const QString& line)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return line.split(blanks, Qt::SkipEmptyParts);
}

bool MatrixFileText::toNumber(const QString& field, double& value)
{
    const QString t = field.trimmed();
    if (t.isEmpty())
        return false;
    const QString lower = t.toLower();
    if (lower == QLatin1String("nan") || lower == QLatin1String("+nan") || lower == QLatin1String("-nan")) {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (lower == QLatin1String("inf") || lower == QLatin1String("+inf") || lower == QLatin1String("infinity")) {
        value = std::numeric_limits<double>::infinity();
        return true;
    }
    if (lower == QLatin1String("-inf") || lower == QLatin1String("-infinity")) {
        value = -std::numeric_limits<double>::infinity();
        return true;
    }
    bool ok = false;
    const double x = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(x))
        return false;
    value = x;
    return true;
}

bool MatrixFileText::toInteger(const QString& field, long long& value)
{
    bool ok = false;
    const long long x = field.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return false;
    value = x;
    return true;
}

QString MatrixFileText::numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

bool MatrixFileText::writeAtomically(QString& error, const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QCoreApplication::translate("MatrixFileText", "Cannot create file: %1").arg(path);
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        error = QCoreApplication::translate("MatrixFileText", "Cannot write file: %1").arg(path);
        return false;
    }
    return true;
}
