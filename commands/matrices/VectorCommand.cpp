#include "commands/matrices/VectorCommand.h"

#include "commands/matrices/BuiltinCall.h"

#include <stdexcept>

VectorCommand::VectorCommand(const QString& name, const QString& description)
    : MatrixFamilyCommand(name, description)
{
}

VectorCommand::~VectorCommand() = default;

NVRMatrixDouble VectorCommand::parseVector(const QString& text, ConsoleOutput* console) const
{
    try {
        return readMatrix(text, console);
    } catch (const std::invalid_argument& e) {
        const QString message = QString::fromUtf8(e.what());
        if (message.startsWith(QLatin1String("Invalid matrix element: ")))
            throw std::invalid_argument(
                QStringLiteral("Invalid vector element: %1").arg(message.mid(24)).toStdString());
        throw std::invalid_argument(QStringLiteral("Cannot parse vector input: %1").arg(text).toStdString());
    }
}

void VectorCommand::printResult(const NVRMatrixDouble& values, ConsoleOutput* console) const
{
    if (!console)
        return;
    storeAns(console, QVariant::fromValue(values), MatrixType);
    QStringList texts;
    for (double x : values.toStdVector())
        texts << QString::number(x, 'g', 6);
    emitLine(QStringLiteral("ans = [") + texts.join(QLatin1Char(' ')) + QLatin1Char(']'), console);
}

bool VectorCommand::runVector(const QString& line, ConsoleOutput* console, const QString& failure,
                              const Compute& compute)
{
    return runGuarded(line, console, {QStringLiteral("%1: Invalid arguments").arg(commandName())}, failure, compute);
}

NVRMatrixDouble VectorCommand::builtin(const QString& name, const QVariantList& operands)
{
    return BuiltinCall::matrix(name, operands);
}
