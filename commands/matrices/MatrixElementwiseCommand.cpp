#include "commands/matrices/MatrixElementwiseCommand.h"

#include "language/LineShape.h"

#include "commands/ArgumentSplitter.h"
#include "commands/ConsoleAccess.h"
#include "commands/matrices/BuiltinCall.h"

#include <QCoreApplication>
#include <stdexcept>

MatrixElementwiseCommand::MatrixElementwiseCommand(const QString& name, const QString& description)
    : MatrixFamilyCommand(name, description)
{
}

MatrixElementwiseCommand::~MatrixElementwiseCommand() = default;

NVRMatrixDouble MatrixElementwiseCommand::parseMatrix(const QString& text, ConsoleOutput* console) const
{
    try {
        return readMatrix(text, console);
    } catch (const std::exception&) {
        throw std::invalid_argument(QCoreApplication::translate("MatrixElementwiseCommand", "Cannot parse matrix input: %1").arg(text).toStdString());
    }
}

bool MatrixElementwiseCommand::operandTexts(const QString& line, const QString& op,
                                            ConsoleOutput* console, QStringList* out) const
{
    const QString rest = ArgumentSplitter::argumentText(line, commandName());
    if (rest.startsWith(QLatin1Char('('))) {
        *out = arguments(line);
    } else if (rest.contains(op)) {
        out->clear();
        for (const QString& piece : rest.split(op))
            *out << piece.trimmed();
    } else if (LineShape::read(line).words.size() == 2) {
        *out = LineShape::read(line).words; // command syntax: `power 2 10`
    } else {
        printError(QCoreApplication::translate("MatrixElementwiseCommand", "Invalid command format. Use: %1(A, B) or A %2 B")
                       .arg(commandName(), op.trimmed()),
                   console);
        return false;
    }
    if (out->size() != 2) {
        printError(QCoreApplication::translate("MatrixElementwiseCommand", "%1 requires exactly 2 arguments").arg(commandName()), console);
        return false;
    }
    return true;
}

void MatrixElementwiseCommand::requirePairing(const NVRMatrixDouble& a, const NVRMatrixDouble& b,
                                              const QString& message)
{
    const bool single = (a.rows() == 1 && a.cols() == 1) || (b.rows() == 1 && b.cols() == 1);
    if (!single && (a.rows() != b.rows() || a.cols() != b.cols()))
        throw std::invalid_argument(message.toStdString());
}

NVRMatrixDouble MatrixElementwiseCommand::evaluatePair(const QString& op, const NVRMatrixDouble& a,
                                                       const NVRMatrixDouble& b)
{
    const EvaluationResult r = BuiltinCall::operation(op, QVariant::fromValue(a), QVariant::fromValue(b));
    NVRMatrixDouble m;
    if (!BuiltinCall::numericValue(r, &m))
        throw std::runtime_error(r.errorMessage.toStdString());
    return m;
}

void MatrixElementwiseCommand::printResult(const NVRMatrixDouble& m, ConsoleOutput* console) const
{
    storeAns(console, QVariant::fromValue(m), MatrixType);
    emitMatrix(m, console);
}

void MatrixElementwiseCommand::printError(const QString& text, ConsoleOutput* console)
{
    ConsoleAccess::appendError(console, text);
}
