#include "commands/matrices/ArrayManipulationCommand.h"

#include "base/NVR_TranslationManager.h"
#include "commands/ConsoleAccess.h"
#include "commands/matrices/BuiltinCall.h"

#include <sstream>

ArrayManipulationCommand::ArrayManipulationCommand(const QString& name, const QString& description)
    : MatrixFamilyCommand(name, description)
{
}

ArrayManipulationCommand::~ArrayManipulationCommand() = default;

bool ArrayManipulationCommand::readArray(const QString& text, ConsoleOutput* console,
                                         NVRMatrixDouble* out) const
{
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
            os << matrix(i, j);
        }
        os << '\n';
    }
    emitLine(QString::fromStdString(os.str()), console);
}

bool ArrayManipulationCommand::refuse(const QString& message, ConsoleOutput* console) const
{
    ConsoleAccess::appendOutput(console, trOperationFailed(message));
    return false;
}

NVRMatrixDouble ArrayManipulationCommand::builtin(const QVariantList& operands) const
{
    return BuiltinCall::matrix(commandName(), operands);
}
