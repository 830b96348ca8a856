#pragma once
#include "commands/AbstractCommand.h"

// Base of the symbolic commands, which hand expressions to the symbolic
// engine as text data: the language's notation is rewritten into SymPy's
// (element-wise operators, powers, implicit products), and the engine's
// answer is printed in the language's notation.
class SymbolicCommand : public AbstractCommand
{
public:
    SymbolicCommand(const QString& name, const QString& description);
    ~SymbolicCommand() override;

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    // A quoted formula read as the text it holds; .^ .* ./ made plain; ^
    // becomes **; a product sign inserted (in place of blanks) between a
    // number and a name or "(", after ")" before a name, number or "(", and
    // between a name that is no known function and "(". Numbers (1e-3,
    // 2.5E+4) stay whole. The language's lexer tells the pieces apart.
    static QString toSympyExpression(const QString& text);
    // The engine's power sign back to the language's.
    static QString toLanguageNotation(const QString& answer);
    static bool isEngineError(const QString& answer);
    // The engine's refusal without its "Error:" marker, which the frame words.
    static QString engineErrorText(const QString& answer);

protected:
    // False after printing why the engine cannot start.
    bool ensureEngine(ConsoleOutput* console) const;
    // "结果: ..." (with a hint when the answer holds a backslash); an engine
    // error is reported and gives false.
    bool printResult(const QString& answer, ConsoleOutput* console) const;
    // The minimum argument count of the command.
    virtual int minimumArguments() const { return 1; }
    // Called as a function, the command's words stand for the values of its
    // call: each becomes its value written as an expression (a text quoted,
    // numbers written out, a handle its body). False with *refused set to a
    // word whose value is none of those.
    static bool writtenOut(QStringList* args, QString* refused);
};
