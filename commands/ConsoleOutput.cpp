#include "commands/ConsoleOutput.h"

#include "commands/FormatCommand.h"
#include "commands/GlobalDisplayFormat.h"
#include "core/NVRMatrixDouble.h"

#include <QStringList>
#include <QCoreApplication>

namespace {

QString joinShape(const std::vector<int>& shape)
{
    QStringList parts;
    for (int d : shape)
        parts << QString::number(d);
    return parts.join(QLatin1Char('x'));
}

} // namespace

ConsoleOutput::~ConsoleOutput() = default;

// Large matrices and N-d arrays are summarised in one line, so printing cost
// stays bounded whatever the size; the workspace keeps the full value.
void ConsoleOutput::printValue(const NVRMatrixDouble& m)
{
    if (m.isNDArray() && m.shape().size() > 2) {
        appendOutput(QCoreApplication::translate("ConsoleOutput", "    <%1 array>").arg(joinShape(m.shape())));
        return;
    }
    if (m.rows() == 1 && m.cols() == 1) {
        appendOutput(QStringLiteral("    %1").arg(FormatCommand::formatNumber(m(0, 0))));
        return;
    }
    if (m.rows() > 10 || m.cols() > 10) {
        appendOutput(QCoreApplication::translate("ConsoleOutput", "    <%1x%2 矩阵>").arg(m.rows()).arg(m.cols()));
        return;
    }
    const int width = GlobalDisplayFormat::mode == GlobalDisplayFormat::Long ? 20 : 12;
    for (int r = 0; r < m.rows(); ++r) {
        QStringList fields;
        for (int c = 0; c < m.cols(); ++c)
            fields << FormatCommand::formatNumber(m(r, c)).rightJustified(width, QLatin1Char(' '));
        appendOutput(QStringLiteral("    ") + fields.join(QStringLiteral("  ")));
    }
    appendOutput(QString());
}

WorkspaceStore* ConsoleOutput::store() const
{
    return nullptr;
}

NVRExpressionEvaluator* ConsoleOutput::evaluator() const
{
    return nullptr;
}

bool ConsoleOutput::outputSuppressed() const
{
    return false;
}

void ConsoleOutput::setOutputSuppressed(bool)
{
}
