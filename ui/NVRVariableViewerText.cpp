// Number texts, text-matrix parsing, struct listing and export of the
// variable viewer.
#include "ui/NVRVariableViewer.h"
#include "base/LogCategories.h"

#include "base/AtomicFileWriter.h"

#include "core/CompactText.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"

#include <QDebug>
#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <limits>

QString NVRVariableViewer::formatValue(double x) const
{
    if (std::isnan(x))
        return QStringLiteral("NaN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    switch (m_format) {
    case Short: return QString::number(x, 'g', 5);
    case Long: return QString::number(x, 'g', 15);
    case ShortE: return QString::number(x, 'e', 4);
    case LongE: return QString::number(x, 'e', 14);
    case Bank: return QString::number(x, 'f', 2);
    case Hex: {
        // Beyond the 64-bit range the integer saturates.
        const double t = std::trunc(x);
        std::int64_t i;
        if (t >= 9223372036854775807.0)
            i = std::numeric_limits<std::int64_t>::max();
        else if (t <= -9223372036854775808.0)
            i = std::numeric_limits<std::int64_t>::min();
        else
            i = static_cast<std::int64_t>(t);
        return QStringLiteral("0x%1").arg(static_cast<quint64>(i), 0, 16);
    }
    case Compact: return std::abs(x) < 1e-10 ? QStringLiteral("0") : QString::number(x, 'g', 8);
    default: return QString::number(x, 'g', 6);
    }
}

static QString tokenText(const QString& token)
{
    const QString t = token.trimmed();
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return t;
    const double r = std::round(v);
    if (std::abs(v - r) <= 1e-10 && r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max())
        return QString::number(static_cast<int>(r));
    return QString::number(v, 'g', 6);
}

QList<QStringList> NVRVariableViewer::parseMatrixString(const QString& text, int rows, int cols)
{
    QList<QStringList> cells;
    for (int i = 0; i < rows; ++i)
        cells << QStringList(QList<QString>(std::max(cols, 0)));
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString trimmed = text.trimmed();
    auto fillFlat = [&](const QStringList& tokens) {
        int k = 0;
        for (int r = 0; r < rows && k < tokens.size(); ++r)
            for (int c = 0; c < cols && k < tokens.size(); ++c)
                cells[r][c] = tokenText(tokens.at(k++));
    };
    if (trimmed.startsWith(QLatin1String("[[")) && trimmed.endsWith(QLatin1String("]]"))) {
        qCDebug(lcUi) << "Detected NumPy array format";
        int row = 0;
        for (const QString& rawLine : trimmed.split(QLatin1Char('\n'))) {
            if (row >= rows)
                break;
            QString line = rawLine.trimmed();
            if (line.isEmpty())
                continue;
            line.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
            line = line.trimmed();
            if (line.isEmpty())
                continue;
            const QStringList tokens = line.split(separators, Qt::SkipEmptyParts);
            for (int c = 0; c < std::min(cols, static_cast<int>(tokens.size())); ++c)
                cells[row][c] = tokenText(tokens.at(c));
            ++row;
        }
    } else if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
        const QStringList tokens = trimmed.mid(1, trimmed.size() - 2).trimmed().split(separators, Qt::SkipEmptyParts);
        qCDebug(lcUi) << "parseMatrixString: flat format, found" << tokens.size() << "values";
        fillFlat(tokens);
    } else {
        const QStringList tokens = trimmed.split(blanks, Qt::SkipEmptyParts);
        qCDebug(lcUi) << "parseMatrixString: space-separated format, found" << tokens.size() << "values";
        fillFlat(tokens);
    }
    return cells;
}

void NVRVariableViewer::formatStruct(const QVariantMap& map, QString& text, int level, int maxDepth) const
{
    const QString indent(2 * level, QLatin1Char(' '));
    if (level > maxDepth) {
        text += indent + QStringLiteral("... (max depth reached)\n");
        return;
    }
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QVariant& v = it.value();
        NVRMatrixDouble m;
        if (v.typeId() == QMetaType::QVariantMap) {
            const QVariantMap sub = v.toMap();
            text += QStringLiteral("%1%2: struct (%3 fields)\n").arg(indent, it.key()).arg(sub.size());
            formatStruct(sub, text, level + 1, maxDepth);
        } else if (VariantValues::toMatrix(v, &m)) {
            text += QStringLiteral("%1%2: matrix %3×%4\n").arg(indent, it.key()).arg(m.rows()).arg(m.cols());
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            text += QStringLiteral("%1%2: %3\n").arg(indent, it.key(), formatValue(v.toDouble()));
        } else if (VariantValues::isInteger(v)) {
            text += QStringLiteral("%1%2: %3\n").arg(indent, it.key()).arg(v.toLongLong());
        } else if (v.typeId() == QMetaType::Bool) {
            text += QStringLiteral("%1%2: %3\n").arg(indent, it.key(), v.toBool() ? QStringLiteral("true")
                                                                                 : QStringLiteral("false"));
        } else if (CompactText::isText(v)) {
            text += QStringLiteral("%1%2: \"%3\"\n").arg(indent, it.key(), v.toString());
        } else {
            text += QStringLiteral("%1%2: %3\n").arg(indent, it.key(), v.toString());
        }
    }
}

bool NVRVariableViewer::exportDataTo(const QString& path, bool* complete, QString* error) const
{
    QString out;
    bool whole = true;
    NVRMatrixDouble m;
    switch (m_variable.type) {
    case 0: out = formatValue(m_variable.data.toDouble()) + QLatin1Char('\n'); break;
    case 1: out = QString::number(m_variable.data.toLongLong()) + QLatin1Char('\n'); break;
    case 4: out = (m_variable.data.toBool() ? QStringLiteral("true") : QStringLiteral("false")) + QLatin1Char('\n'); break;
    case 2: out = m_variable.data.toString(); break;
    case 3:
        if (VariantValues::toMatrix(m_variable.data, &m)) {
            for (int r = 0; r < m.rows(); ++r) {
                QStringList elems;
                for (int c = 0; c < m.cols(); ++c)
                    elems << formatValue(m(r, c));
                out += elems.join(QLatin1Char(',')) + QLatin1Char('\n');
            }
        } else {
            const QList<QStringList> rows = parseMatrixString(m_variable.data.toString(), m_variable.rows,
                                                              m_variable.cols);
            if (rows.isEmpty()) {
                out = m_variable.data.toString();
                whole = false;
            }
            for (const QStringList& row : rows)
                out += row.join(QLatin1Char(',')) + QLatin1Char('\n');
        }
        break;
    default:
        whole = false;
        break;
    }
    if (!AtomicFileWriter::writeFile(path, out.toUtf8())) {
        if (error)
            *error = tr("Cannot write to file:\n%1").arg(path);
        return false;
    }
    if (complete)
        *complete = whole;
    return true;
}
