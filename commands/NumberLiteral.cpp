#include "commands/NumberLiteral.h"

#include "core/NVRMatrixDouble.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>
#include <vector>

NVRMatrixDouble NumberLiteral::parse(const QString& t)
{
    static const QRegularExpression elementSep(QStringLiteral("[\\s,]+"));
    const QStringList rows = t.mid(1, t.size() - 2).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    std::vector<std::vector<double>> data;
    for (const QString& row : rows) {
        const QStringList elements = row.split(elementSep, Qt::SkipEmptyParts);
        if (elements.isEmpty())
            continue;
        std::vector<double> values;
        for (const QString& e : elements) {
            bool ok = false;
            const double x = e.trimmed().toDouble(&ok);
            if (!ok)
                throw std::invalid_argument(
                    QCoreApplication::translate("NumberLiteral", "Invalid matrix element: %1").arg(e.trimmed()).toStdString());
            values.push_back(x);
        }
        if (!data.empty() && values.size() != data.front().size())
            throw std::invalid_argument(
                QCoreApplication::translate("NumberLiteral", "Matrix rows must have same number of columns").toStdString());
        data.push_back(std::move(values));
    }
    if (data.empty())
        return NVRMatrixDouble();
    return NVRMatrixDouble(data);
}
