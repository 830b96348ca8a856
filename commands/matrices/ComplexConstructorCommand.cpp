/*
 * Pairs a real and an imaginary part into a complex value. Both arguments are read as matrices, so
 * scalars and matrices take the same path, and the complex built-in combines them.
 */
#include "commands/matrices/ComplexConstructorCommand.h"

#include "commands/matrices/BuiltinCall.h"

#include <QCoreApplication>
#include <stdexcept>

ComplexConstructorCommand::ComplexConstructorCommand()
    : ComplexCommand(QStringLiteral("complex"), QCoreApplication::translate("ComplexConstructorCommand", "Construct complex number"))
{
}

bool ComplexConstructorCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString ComplexConstructorCommand::getUsage() const
{
    return QCoreApplication::translate("ComplexConstructorCommand", "Usage: complex [real_part] [imaginary_part] - Construct complex number");
}

bool ComplexConstructorCommand::run(const QString& line, ConsoleOutput* console)
{
    // The parts may be matrices: the built-in of the same name pairs them.
    return runComplex(line, console, QCoreApplication::translate("ComplexConstructorCommand", "Complex number construction failed: %1"), [&](const QStringList& args) {
        QVariantList parts;
        // The order matters: the first operand becomes the real part and the second the imaginary
        // part.
        for (int k = 0; k < 2; ++k) {
            try {
                parts << QVariant::fromValue(readMatrix(args[k], console));
            } catch (const std::exception&) {
                // Replaces whatever message the read produced, so the user sees one complaint for
                // either part.
                throw std::invalid_argument(QCoreApplication::translate("ComplexConstructorCommand", "Both real and imaginary parts must be numbers").toStdString());
            }
        }
        const EvaluationResult r = BuiltinCall::call(commandName(), parts);
        // BuiltinCall::call reports failure through the status and does not throw, so it is turned
        // into an exception here for runComplex to report.
        if (r.status != Success)
            throw std::invalid_argument(r.errorMessage.toStdString());
        emitEvaluated(r, console);
    });
}
