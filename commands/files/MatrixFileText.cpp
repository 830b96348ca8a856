#include "commands/files/MatrixFileText.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include "base/AtomicFileWriter.h"
#include "core/NVRMatrixDouble.h"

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
    AtomicFileWriter writer(path);
    if (!writer.open())
        return saveFailed(error, writer);
    if (!writer.write(bytes) || !writer.commit())
        return saveFailed(error, writer);
    return true;
}

long long MatrixFileText::countStored(const NVRMatrixDouble& matrix)
{
    long long n = 0;
    const double* data = matrix.eigen().data();
    const qsizetype size = qsizetype(matrix.rows()) * matrix.cols();
    for (qsizetype i = 0; i < size; ++i)
        if (data[i] != 0.0 || std::isnan(data[i]))
            ++n;
    return n;
}

bool MatrixFileText::saveEntries(QString& error, const QString& path, const QByteArray& header,
                                 const NVRMatrixDouble& matrix, int indexBase)
{
    AtomicFileWriter writer(path);
    if (!writer.open() || !writer.write(header))
        return saveFailed(error, writer);
    QByteArray piece;
    for (int r = 0; r < matrix.rows(); ++r) {
        for (int c = 0; c < matrix.cols(); ++c) {
            const double a = matrix.eigen()(r, c);
            if (a == 0.0 && !std::isnan(a))
                continue;
            piece += QByteArray::number(r + indexBase) + ' ' + QByteArray::number(c + indexBase) + ' '
                     + numberText(a).toLatin1() + '\n';
            if (piece.size() >= kPieceBytes) {
                if (!writer.write(piece))
                    return saveFailed(error, writer);
                piece.clear();
            }
        }
    }
    if (!writer.write(piece) || !writer.commit())
        return saveFailed(error, writer);
    return true;
}

bool MatrixFileText::saveFailed(QString& error, const AtomicFileWriter& writer)
{
    const AtomicFileWriter::Failure failure = writer.failure();
    if (failure == AtomicFileWriter::Failure::Folder || failure == AtomicFileWriter::Failure::Create)
        error = QCoreApplication::translate("MatrixFileText", "Cannot create file: %1").arg(writer.path());
    else
        error = writer.errorString();
    return false;
}
