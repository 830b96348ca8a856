#pragma once
#include "commands/matrices/MatrixFamilyCommand.h"

#include <QList>

// numel, ndims, isempty, all, any. One argument is a value (literal,
// variable or expression) answered by the built-in of the same name; several
// arguments are one list of numbers (all 1 0 2).
class ArrayQueryCommand : public MatrixFamilyCommand
{
public:
    explicit ArrayQueryCommand(const QString& name);
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    // The answer line for a list of numbers.
    QString query(const QList<double>& values) const;
    static const QStringList& names();

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    bool answerList(const QStringList& args, ConsoleOutput* console) const;
    bool answerValue(const QString& arg, ConsoleOutput* console) const;
};
