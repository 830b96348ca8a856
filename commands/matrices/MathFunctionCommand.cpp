/*
 * Runs mathematical functions on matrix operands for the commands derived from it. runMath reads
 * the operands and first tries a shared kernel for answers that turn complex; otherwise it calls
 * checkDomain, compute and emitValue in that order. compute prefers a built-in of the command's
 * name and falls back on ownValue, which works element by element through applyFunction or binary.
 * Failures in these steps travel as exceptions, so a result is emitted only when all of them
 * succeed.
 */
#include "commands/matrices/MathFunctionCommand.h"

#include "builtins/elementary/ElementwiseKernel.h"

#include "commands/matrices/BuiltinCall.h"
#include "core/EvaluationResult.h"
#include "core/ExceptionText.h"

#include <QCoreApplication>
#include <limits>
#include <stdexcept>

MathFunctionCommand::MathFunctionCommand(const QString& name, const QString& description)
    : MatrixFamilyCommand(name, description)
{
}

MathFunctionCommand::~MathFunctionCommand() = default;

// A command with no function set yields NaN instead of calling an empty pointer or wrapper.
double MathFunctionCommand::applyFunction(double x) const
{
    return function ? function(x) : std::numeric_limits<double>::quiet_NaN();
}

QList<NVRMatrixDouble> MathFunctionCommand::readOperands(const QStringList& args,
                                                         ConsoleOutput* console) const
{
    QList<NVRMatrixDouble> out;
    for (const QString& a : args)
        out << readMatrix(a, console);
    return out;
}

// Accepts everything by default; an override refuses operands by throwing, since there is no
// return value to test.
void MathFunctionCommand::checkDomain(const QList<NVRMatrixDouble>&) const
{
}

bool MathFunctionCommand::runMath(const QString& line, ConsoleOutput* console, const QString& failure)
{
    const QStringList args = arguments(line);
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("MathFunctionCommand", "Invalid arguments"), console);
        return false;
    }
    const QList<NVRMatrixDouble> operands = readOperands(args, console);
    const FailureScope wording(this, failure);
    try {
        // Where the answer leaves the real line (acosh 0.5, asec 0.5) it is
        // complex, through the kernel the function of the same name uses.
        const ElementwiseKernel::Function* shared = ElementwiseKernel::find(commandName());
        QVariant complexAnswer;
        // Only a single operand of a function marked as leaving its domain is tried here. A real
        // answer is dropped and computed again below. Because this comes before checkDomain, a
        // complex answer is output without that check.
        if (operands.size() == 1 && shared && shared->leavesDomain
            && ElementwiseKernel::apply(*shared, QVariant::fromValue(operands.first()), true, &complexAnswer)
                   == ElementwiseKernel::Done
            && ElementwiseKernel::isComplexValue(complexAnswer)) {
            outputValue(complexAnswer, ComplexType, console);
            return true;
        }
        checkDomain(operands);
        emitValue(compute(operands), console);
    } catch (const std::domain_error& e) {
        // realpow's domain complaint is the whole message.
        if (commandName() != QLatin1String("realpow"))
            throw;
        // For other commands the rethrow above lets the exception leave runMath with its type
        // intact.
        reportError(ExceptionText::of(e), console);
        return false;
    }
    return true;
}

// Needs at least one operand, and uses no more than the first two.
NVRMatrixDouble MathFunctionCommand::ownValue(const QList<NVRMatrixDouble>& operands) const
{
    const NVRMatrixDouble& a = operands.first();
    if (operands.size() == 1) {
        NVRMatrixDouble r = a;
        for (int i = 0; i < r.rows(); ++i)
            for (int j = 0; j < r.cols(); ++j)
                r(i, j) = applyFunction(a(i, j));
        return r;
    }
    const NVRMatrixDouble& b = operands[1];
    const bool aSingle = a.rows() * a.cols() == 1;
    const bool bSingle = b.rows() * b.cols() == 1;
    if (!aSingle && !bSingle && (a.rows() != b.rows() || a.cols() != b.cols()))
        throw std::invalid_argument(QCoreApplication::translate("MathFunctionCommand", "Matrix dimensions must agree").toStdString());
    // A 1x1 operand is spread over the other's shape: a scalar with a 2x3 matrix gives 2x3, its
    // one element being reused for each pair. When both are 1x1, b supplies the shape, which is
    // the same.
    const NVRMatrixDouble& shape = aSingle ? b : a;
    NVRMatrixDouble r(shape.rows(), shape.cols());
    for (int i = 0; i < r.rows(); ++i)
        for (int j = 0; j < r.cols(); ++j)
            r(i, j) = binary(aSingle ? a(0, 0) : a(i, j), bSingle ? b(0, 0) : b(i, j));
    return r;
}

EvaluationResult MathFunctionCommand::compute(const QList<NVRMatrixDouble>& operands) const
{
    // The command called pow corresponds to the built-in called power; other names match directly.
    const QString builtin =
        commandName() == QLatin1String("pow") ? QStringLiteral("power") : commandName();
    if (BuiltinCall::exists(builtin)) {
        // 1x1 operands are passed as plain numbers and the rest as matrices. A failed status is
        // turned into an exception, so callers see built-in failures the same way as those thrown
        // by ownValue.
        QVariantList values;
        for (const NVRMatrixDouble& m : operands)
            values << (m.rows() * m.cols() == 1 ? QVariant(m(0, 0)) : QVariant::fromValue(m));
        EvaluationResult r = BuiltinCall::call(builtin, values);
        if (!r.isSuccess())
            throw std::runtime_error(r.errorMessage.toStdString());
        return r;
    }
    const NVRMatrixDouble m = ownValue(operands);
    EvaluationResult r;
    r.status = Success;
    // Wraps the fallback's matrix the way an evaluation result is laid out, with 1x1 stored as a
    // number.
    if (m.rows() * m.cols() == 1) {
        r.setValue(QVariant(m(0, 0)));
        r.valueType = DoubleType;
    } else {
        r.setValue(QVariant::fromValue(m));
        r.valueType = MatrixType;
    }
    return r;
}

void MathFunctionCommand::emitValue(const EvaluationResult& r, ConsoleOutput* console) const
{
    NVRMatrixDouble m;
    // Complex values are ruled out before the numeric conversion, so they go to emitEvaluated
    // whole, as do larger matrices and values numericValue cannot convert.
    if (!r.nvrValue.isComplex() && BuiltinCall::numericValue(r, &m) && m.rows() * m.cols() == 1) {
        emitScalar(m(0, 0), console);
        return;
    }
    emitEvaluated(r, console);
}
