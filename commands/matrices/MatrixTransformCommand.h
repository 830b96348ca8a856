#pragma once
#include "commands/matrices/MatrixFamilyCommand.h"

#include <functional>

// tril, triu, flipud, fliplr, rot90, repmat, cat: rearrange the elements of
// a matrix; the result is printed as matrix text and kept as "ans".
class MatrixTransformCommand : public MatrixFamilyCommand
{
public:
    MatrixTransformCommand(const QString& name, const QString& description);
    ~MatrixTransformCommand() override;

protected:
    // A matrix argument; throws "Cannot parse matrix input: <text>".
    NVRMatrixDouble parseMatrix(const QString& text, ConsoleOutput* console) const;

    // "ans = <v>" for a single value, else "ans = " and the matrix text.
    void outputResult(const NVRMatrixDouble& result, ConsoleOutput* console) const;

    // The family flow: split, count ("Invalid arguments"), compute; an
    // exception is reported as "<name> failed: <message>". compute answers
    // false after it reported a refusal itself.
    using Compute = std::function<bool(const QStringList& args, NVRMatrixDouble* result)>;
    bool runTransform(const QString& line, ConsoleOutput* console, const Compute& compute);

    // tril, triu: matrix and optional diagonal k, then the built-in of the
    // command's name.
    bool runTriangle(const QString& line, ConsoleOutput* console);

    // An optional whole-number count k of argument `index`; `fallback` when
    // absent. False after "Second argument (k) must be an integer".
    bool readCount(const QStringList& args, int index, int fallback, ConsoleOutput* console,
                   int* k) const;
};
