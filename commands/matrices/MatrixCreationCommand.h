#pragma once
#include "commands/matrices/MatrixFamilyCommand.h"

#include <QVariantList>

// Commands that build a matrix from sizes or values (eye, magic, hankel, …)
// and leave it as "ans". The numbers come from the built-in of the same
// name; this base reads and checks the arguments the commands' way.
class MatrixCreationCommand : public MatrixFamilyCommand
{
public:
    MatrixCreationCommand(const QString& name, const QString& description);
    ~MatrixCreationCommand() override;

protected:
    // The family's argument texts (the shared splitter).
    QStringList parseArgs(const QString& line) const { return arguments(line); }

    // No size: 1 x 1; one: n x n; two: m x n. Every size a whole number
    // above 0; false otherwise.
    bool readShape(const QStringList& args, ConsoleOutput* console, int* rows, int* cols) const;

    // eye, zeros, ones, rand: the shape, then the built-in `name` of it.
    bool runShapeCommand(const QString& line, ConsoleOutput* console, const QString& failure);

    // magic, pascal, hilb: one order above 0, then the built-in of it.
    bool runOrderCommand(const QString& line, ConsoleOutput* console, const QString& failure);

    // hankel, toeplitz: one non-empty vector of numbers, then the built-in of it.
    bool runVectorCommand(const QString& line, ConsoleOutput* console, const QString& failure);

    // The built-in's matrix as "ans"; its refusal as `failure` (with %1).
    bool outputBuilt(const QVariantList& operands, const QString& failure, ConsoleOutput* console) const;
};
