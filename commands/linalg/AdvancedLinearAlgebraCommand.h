#pragma once
#include "commands/AbstractCommand.h"
#include "core/NVRMatrixDouble.h"

#include <QList>

#include <functional>
#include <vector>

// Family of the decomposition, canonical-form, matrix-function, subspace
// and partial-spectrum commands. A wrong argument count prints "参数错误"
// and the usage; every command has its own failure text for exceptions;
// further results go to fixed workspace names beside "ans", followed by a
// hint line naming them.
class AdvancedLinearAlgebraCommand : public AbstractCommand
{
public:
    AdvancedLinearAlgebraCommand(const QString& name, const QString& description);

protected:
    struct Extra {
        QString name;
        NVRMatrixDouble value;
        QString displayText;
    };
    using Body = std::function<bool(const QStringList& args)>;

    // Splits the line, answers the syntax marker when `checkMarker`, checks
    // the count and runs `body`; an exception becomes `failureFormat` with
    // its text.
    bool runFlow(const QString& line, ConsoleOutput* console, bool checkMarker, const QString& failureFormat,
                 const Body& body) const;

    // The result as "ans", the extras in order, then the hint (printed also
    // when output is suppressed; none when empty).
    void finish(const NVRMatrixDouble& result, const QList<Extra>& extras, const QString& hint,
                ConsoleOutput* console) const;

    // Reports `message` and answers false unless the condition holds.
    bool check(bool condition, const QString& message, ConsoleOutput* console) const;

    // The indices picked by a select argument: its elements row by row,
    // picked when their magnitude is above 0.5.
    static std::vector<bool> selection(const NVRMatrixDouble& select);

    // k of eigs and svds from its argument text, at most `limit`.
    // Reports the error itself and answers false for a bad k.
    bool readCount(const QStringList& args, int limit, int* k, ConsoleOutput* console) const;
};
