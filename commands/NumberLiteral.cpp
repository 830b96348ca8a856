/*
 * Turns the text of a bracketed matrix into an NVRMatrixDouble without evaluating it. SyntaxReader
 * cuts the text into a tree, parse walks the root's children as rows, and rowValues converts the
 * elements of each row to doubles. The matrix is built only after the last row has passed, so a
 * bad element never leaves a half-filled result.
 */
#include "commands/NumberLiteral.h"

#include "core/NVRMatrixDouble.h"
#include "core/SyntaxReader.h"

#include <QCoreApplication>

#include <stdexcept>
#include <vector>

namespace {

[[noreturn]] void failElement(QStringView element)
{
    throw std::invalid_argument(
        QCoreApplication::translate("NumberLiteral", "Invalid matrix element: %1").arg(element).toStdString());
}

// The numbers of one row as the reader cut it; each element must be a
// number as typed (`-2`, `1e3`, `Inf`).
std::vector<double> rowValues(const SyntaxTree& t, int row)
{
    std::vector<double> values;
    for (const int e : t.children(row)) {
        bool ok = false;
        const double x = t.text(e).toDouble(&ok);
        if (!ok)
            failElement(t.text(e));
        values.push_back(x);
    }
    return values;
}

} // namespace

NVRMatrixDouble NumberLiteral::parse(const QString& t)
{
    const SyntaxReading reading = SyntaxReader::readLiteralWords(t);
    const SyntaxTree& tree = reading.tree;
    if (!reading.ok() || tree.node(tree.root()).kind != SyntaxKind::Matrix)
        failElement(QStringView(t).trimmed());
    std::vector<std::vector<double>> data;
    for (const int row : tree.children(tree.root())) {
        std::vector<double> values = rowValues(tree, row);
        // A row without elements is dropped before the width check, so it neither sets the width
        // nor counts as a mismatch.
        if (values.empty())
            continue;
        // The first kept row sets the width: after a row of 2 values, a row of 1 throws.
        if (!data.empty() && values.size() != data.front().size())
            throw std::invalid_argument(
                QCoreApplication::translate("NumberLiteral", "Matrix rows must have same number of columns").toStdString());
        data.push_back(std::move(values));
    }
    if (data.empty())
        return NVRMatrixDouble();
    return NVRMatrixDouble(data);
}
