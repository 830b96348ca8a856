#pragma once
#include "commands/matrices/MatrixFamilyCommand.h"

#include <functional>

struct EvaluationResult;

// Base of the scalar math commands (sin, sind, mod, …): each object serves
// the name it was registered under. Where the evaluator has a built-in of
// that name the command computes with it, so the command and the built-in
// give the same value; the other names use the class's own function. A
// scalar answer prints as "ans = <v>" (6 significant digits), a matrix
// argument gives the element-wise matrix; the answer is kept as "ans".
class MathFunctionCommand : public MatrixFamilyCommand
{
public:
    using Function = std::function<double(double)>;
    using Binary = std::function<double(double, double)>;

    MathFunctionCommand(const QString& name, const QString& description);
    ~MathFunctionCommand() override;

    // The selected function of one argument; NaN when the name has none.
    double applyFunction(double x) const;

protected:
    // name(operands): the built-in when there is one (pow is power), else
    // `function` or `binary` element by element (a single value pairs with every
    // element). Throws std::runtime_error with the reason.
    EvaluationResult compute(const QList<NVRMatrixDouble>& operands) const;

    // Prints and keeps a computed value.
    void emitValue(const EvaluationResult& result, ConsoleOutput* console) const;

    // The operands of args, read as matrices; throws the reader's message.
    QList<NVRMatrixDouble> readOperands(const QStringList& args, ConsoleOutput* console) const;

    // The flow of the commands with a fixed argument count: check the count,
    // read, check the domain, compute and print. A failure is reported as
    // `failure` with its reason in %1, except realpow's domain refusal, which
    // is reported bare.
    bool runMath(const QString& line, ConsoleOutput* console, const QString& failure);

    // Refuses operands outside the function's real domain; throws
    // std::domain_error. Accepts everything by default.
    virtual void checkDomain(const QList<NVRMatrixDouble>& operands) const;

    Function function;
    Binary binary;

private:
    NVRMatrixDouble ownValue(const QList<NVRMatrixDouble>& operands) const;
};
