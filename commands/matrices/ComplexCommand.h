#pragma once
#include "commands/matrices/MatrixFamilyCommand.h"

#include <functional>
#include <utility>

// real, imag, conj, angle, complex, cabs: one complex number written as
// text (3+4i, -2i, i, 2.5), or a variable or expression with a complex or
// real value.
class ComplexCommand : public MatrixFamilyCommand
{
public:
    ComplexCommand(const QString& name, const QString& description);
    ~ComplexCommand() override;

    // {real, imaginary} of a written number; throws std::invalid_argument.
    static std::pair<double, double> parseComplex(const QString& text);

protected:
    // parseComplex, else the value of a variable or expression.
    std::pair<double, double> readComplex(const QString& text, ConsoleOutput* console) const;

    // Stores and prints a complex "ans".
    void outputComplex(const std::pair<double, double>& value, ConsoleOutput* console) const;

    using Compute = std::function<void(const QStringList& args)>;
    // The family flow: count ("<name>: Invalid arguments"), compute, an
    // exception reported as `failure` around its message.
    bool runComplex(const QString& line, ConsoleOutput* console, const QString& failure,
                    const Compute& compute);
};
