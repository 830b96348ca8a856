#pragma once
#include "commands/AbstractCommand.h"

#include <functional>

class NVRMatrixDouble;

// Family of the dense commands chol, cond, eig, lu, norm, pinv, qr and svd:
// one matrix argument (norm takes a type word too), "Error in <name>: ..."
// lines, the result stored as "ans" and printed.
class LinearAlgebraCommand : public AbstractCommand
{
public:
    LinearAlgebraCommand(const QString& name, const QString& description);

protected:
    using Body = std::function<bool(const QStringList& args, const NVRMatrixDouble& a)>;

    // Splits the line, checks the count ("<name>: Invalid arguments"),
    // resolves the first argument and runs `body`; an exception becomes
    // `failureFormat` with its text.
    bool runOnMatrix(const QString& line, ConsoleOutput* console, const QString& failureFormat,
                     const Body& body) const;

    // Reports `message` unless A is square; answers whether it is.
    bool requireSquare(const NVRMatrixDouble& a, const QString& message, ConsoleOutput* console) const;
};
