#pragma once
#include "commands/CommandBase.h"

struct EvaluationResult;

// print <expression|'text'>: evaluates the argument here and hands the value
// to Python's print() as a literal; the interpreter never sees the text.
class PrintCommand : public CommandBase
{
public:
    PrintCommand();

    QString getHelp() const override;

    // The Python literal of an evaluated value (whole numbers as integers,
    // matrices as nested lists, vectors flat); false for values without one.
    static bool pythonLiteral(const EvaluationResult& result, QString* literal);
    // The script that prints the literal.
    static QString script(const QString& literal);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    bool evaluateArgument(const QString& arg, ConsoleOutput* console, QString* literal) const;
};
