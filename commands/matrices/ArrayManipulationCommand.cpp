/*
 * Shared tools for commands that rearrange matrices: reading arguments, printing a result while
 * keeping it as "ans", refusing with a message, and joining matrices. runConcatenation ties them
 * together: it reads every argument, has joined check the sizes and call the built-in, and prints
 * the result or refuses. Nothing is stored until all checks have passed.
 */
#include "commands/matrices/ArrayManipulationCommand.h"

#include "base/NVR_TranslationManager.h"
#include "commands/ConsoleAccess.h"
#include "commands/matrices/BuiltinCall.h"

#include <sstream>
#include <QCoreApplication>

ArrayManipulationCommand::ArrayManipulationCommand(const QString& name, const QString& description)
    : MatrixFamilyCommand(name, description)
{
}

ArrayManipulationCommand::~ArrayManipulationCommand() = default;

bool ArrayManipulationCommand::readArray(const QString& text, ConsoleOutput* console,
                                         NVRMatrixDouble* out) const
{
    // An exception becomes false so that the caller can say which argument was at fault. The
    // output matrix is then left as it was, because the assignment never takes place.
    try {
        *out = readMatrix(text, console);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void ArrayManipulationCommand::printMatrix(const NVRMatrixDouble& matrix, ConsoleOutput* console) const
{
    storeAns(console, QVariant::fromValue(matrix), MatrixType);
    std::ostringstream os;
    for (int i = 0; i < matrix.rows(); ++i) {
        for (int j = 0; j < matrix.cols(); ++j) {
            if (j > 0)
                os << '\t';
            // The stream's default of six significant digits applies to the text only: 3.14159265
            // prints as 3.14159, while "ans" holds the full value.
            os << matrix(i, j);
        }
        os << '\n';
    }
    emitLine(QString::fromStdString(os.str()), console);
}

bool ArrayManipulationCommand::refuse(const QString& message, ConsoleOutput* console) const
{
    ConsoleAccess::appendOutput(console, trOperationFailed(message));
    // The constant false lets callers print the refusal and leave in a single return statement.
    return false;
}

NVRMatrixDouble ArrayManipulationCommand::builtin(const QVariantList& operands) const
{
    return BuiltinCall::matrix(commandName(), operands);
}

bool ArrayManipulationCommand::runConcatenation(const QString& line, ConsoleOutput* console, bool sideBySide,
                                                const QString& mismatch)
{
    const QStringList args = arguments(line);
    if (args.size() < 2)
        return refuse(QCoreApplication::translate("ArrayManipulationCommand", "%1 需要至少两个数组参数").arg(getName()), console);
    QList<NVRMatrixDouble> matrices;
    for (int k = 0; k < args.size(); ++k) {
        NVRMatrixDouble m;
        if (!readArray(args[k], console, &m))
            return refuse(QCoreApplication::translate("ArrayManipulationCommand", "无法解析第%1个数组参数").arg(k + 1), console);
        matrices << m;
    }
    const NVRMatrixDouble result = joined(matrices, sideBySide, getName());
    // joined reports sizes that do not fit by an empty matrix, so a result without elements is
    // answered with the mismatch text.
    if (result.rows() * result.cols() == 0)
        return refuse(mismatch, console);
    printMatrix(result, console);
    return true;
}

NVRMatrixDouble ArrayManipulationCommand::joined(const QList<NVRMatrixDouble>& matrices, bool sideBySide,
                                                 const QString& builtinName)
{
    QVariantList operands;
    for (const NVRMatrixDouble& m : matrices) {
        // Each matrix is compared with the first one only, on the side where they touch. A 2×3 and
        // a 2×1 fit side by side and make 2×4, but do not stack, as 3 columns differ from 1. An
        // empty list never enters the loop, so first() is not called on it.
        const bool fits = sideBySide ? m.rows() == matrices.first().rows() : m.cols() == matrices.first().cols();
        if (!fits)
            return NVRMatrixDouble();
        operands << QVariant::fromValue(m);
    }
    if (operands.isEmpty())
        return NVRMatrixDouble();
    return BuiltinCall::matrix(builtinName, operands);
}
