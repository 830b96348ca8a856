// Argument resolvers of AbstractCommand: argument text -> matrix or scalar.
#include "commands/AbstractCommand.h"

#include "base/DebugLog.h"

#include "commands/ConsoleAccess.h"
#include "commands/DetachedEvaluation.h"
#include "commands/NumberLiteral.h"
#include "core/CallArguments.h"
#include "core/CompactText.h"
#include "core/EvaluationResult.h"
#include "core/SyntaxNames.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// Being noreturn, it may end a function or a switch case that would otherwise need a return value.
[[noreturn]] void fail(const QString& message)
{
    throw std::invalid_argument(message.toStdString());
}

// A command reading real matrices names a complex value as such instead of
// calling it unreadable or not numeric.
[[noreturn]] void failComplex(const QString& text)
{
    fail(QCoreApplication::translate("AbstractCommand", "'%1' is complex; this command takes real values only").arg(text));
}

// Asked once a real reading has failed, to choose between the complex wording and the general one.
// A failed evaluation never counts as complex.
bool isComplexResult(const EvaluationResult& r)
{
    return r.isSuccess() && (isComplexMatrix(r.value) || r.value.userType() == nvrComplexTypeId());
}

// Looks at the outer characters only, so "[1 2]+[3 4]" passes as well as "[1 2]".
bool isBracketLiteral(const QString& t)
{
    return t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'));
}

// A value read as a number the way QVariant reads it; a compact text reads
// as its QString would.
QVariant asRead(const QVariant& v)
{
    return CompactText::of(v) ? QVariant(v.toString()) : v;
}

NVRMatrixDouble scalarMatrix(double x)
{
    return NVRMatrixDouble(1, 1, x);
}

// A numeric value of an evaluation, as a matrix.
std::optional<NVRMatrixDouble> numericMatrix(const EvaluationResult& r)
{
    // The typed nvrValue is tried before the QVariant. The status is not looked at here, so a
    // caller that evaluates a text checks isSuccess() first.
    if (r.nvrValue.isDouble())
        return scalarMatrix(r.nvrValue.toDouble());
    if (r.nvrValue.isLogical())
        return scalarMatrix(r.nvrValue.toBool() ? 1.0 : 0.0);
    if (r.nvrValue.isMatrix())
        return r.nvrValue.toMatrix();
    if (r.value.userType() == nvrMatrixDoubleTypeId())
        return r.value.value<NVRMatrixDouble>();
    // As a last resort the QVariant is converted, so a result holding the text "3.5" reads as the
    // 1x1 matrix 3.5. No conversion gives nullopt, and the caller words the error.
    bool ok = false;
    const QVariant value = asRead(r.value);
    const double x = value.toDouble(&ok);
    if (ok)
        return scalarMatrix(x);
    const int i = value.toInt(&ok);
    if (ok)
        return scalarMatrix(i);
    return std::nullopt;
}

// Prefers the typed value and falls back to the QVariant in data; an int is read from data alone.
// Complex and text variables give nullopt.
std::optional<NVRMatrixDouble> variableMatrix(const WorkspaceVariable& v)
{
    switch (v.type) {
    case DoubleType:
        return scalarMatrix(v.value.isDouble() ? v.value.toDouble() : v.data.toDouble());
    case IntType:
        return scalarMatrix(v.data.toInt());
    case MatrixType:
        if (v.value.isMatrix())
            return v.value.toMatrix();
        if (v.data.userType() == nvrMatrixDoubleTypeId())
            return v.data.value<NVRMatrixDouble>();
        return std::nullopt;
    case BoolType: {
        const bool b = v.value.isLogical() ? v.value.toBool() : v.data.toBool();
        return scalarMatrix(b ? 1.0 : 0.0);
    }
    default:
        return std::nullopt;
    }
}

// A matrix counts as a scalar only at 1x1: one holding 7 gives 7, while a 1x2 gives nullopt. A
// failed evaluation also gives nullopt, which lets the caller try another route.
std::optional<double> evaluatedScalar(const EvaluationResult& r)
{
    if (!r.isSuccess())
        return std::nullopt;
    if (r.nvrValue.isDouble())
        return r.nvrValue.toDouble();
    if (r.nvrValue.isMatrix() && r.nvrValue.toMatrix().rows() == 1
        && r.nvrValue.toMatrix().cols() == 1)
        return r.nvrValue.toMatrix()(0, 0);
    bool ok = false;
    const double x = asRead(r.value).toDouble(&ok);
    if (ok)
        return x;
    if (r.value.userType() == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble m = r.value.value<NVRMatrixDouble>();
        if (m.rows() == 1 && m.cols() == 1)
            return m(0, 0);
    }
    return std::nullopt;
}

// Each case returns or throws, so none runs into the next. A matrix variable goes through
// variableMatrix to reuse its choice between value and data, and is accepted only at 1x1.
double variableScalar(const WorkspaceVariable& v, const QString& name)
{
    switch (v.type) {
    case DoubleType:
        return v.value.isDouble() ? v.value.toDouble() : v.data.toDouble();
    case IntType:
        return v.data.toInt();
    case MatrixType: {
        const std::optional<NVRMatrixDouble> m = variableMatrix(v);
        if (m && m->rows() == 1 && m->cols() == 1)
            return (*m)(0, 0);
        fail(QCoreApplication::translate("AbstractCommand", "Variable '%1' is a matrix, not a scalar").arg(name));
    }
    case BoolType:
        return (v.value.isLogical() ? v.value.toBool() : v.data.toBool()) ? 1.0 : 0.0;
    case ComplexType:
        fail(QCoreApplication::translate("AbstractCommand", "Variable '%1' is a complex number, cannot convert to scalar").arg(name));
    default:
        fail(QCoreApplication::translate("AbstractCommand", "Variable '%1' is not a numeric type").arg(name));
    }
}

// An argument of a command called as a function is the value the caller's
// evaluation gave it, worded like a variable of that name.
NVRMatrixDouble heldMatrix(const EvaluationResult& r, const QString& t)
{
    if (std::optional<NVRMatrixDouble> m = numericMatrix(r))
        return *m;
    if (isComplexResult(r))
        failComplex(t);
    fail(QCoreApplication::translate("AbstractCommand", "Variable '%1' is not a numeric type").arg(t));
}

// The tests after the scalar reading only pick the message: complex first, then a value that reads
// as a matrix but is not a single number, then anything else.
double heldScalar(const EvaluationResult& r, const QString& t)
{
    if (std::optional<double> x = evaluatedScalar(r))
        return *x;
    if (isComplexResult(r))
        fail(QCoreApplication::translate("AbstractCommand", "Variable '%1' is a complex number, cannot convert to scalar").arg(t));
    if (numericMatrix(r))
        fail(QCoreApplication::translate("AbstractCommand", "Variable '%1' is a matrix, not a scalar").arg(t));
    fail(QCoreApplication::translate("AbstractCommand", "Variable '%1' is not a numeric type").arg(t));
}

} // namespace

// Tries its routes in a fixed order: a value held by the running call, a text with "(", a bracket
// literal, a plain number, a variable, and last an expression without parentheses. A route that
// applies returns or throws without trying the later ones, except the last, which can still end in
// the general error.
NVRMatrixDouble AbstractCommand::resolveMatrixVariable(const QString& text,
                                                       ConsoleOutput* console) const
{
    const QString t = text.trimmed();
    const auto unresolved = [&] {
        return QCoreApplication::translate(
                   "AbstractCommand", "Cannot resolve matrix input: %1 (not a matrix literal or workspace variable)")
            .arg(text);
    };
    // Comes first so that an argument the caller has already evaluated is used as it is and not
    // evaluated again.
    if (const EvaluationResult* held = CallArguments::runningValue(t))
        return heldMatrix(*held, t);
    WorkspaceStore* ws = ConsoleAccess::workspace(console);
    DebugLog::write(QStringLiteral("[RESOLVE_DEBUG] resolveMatrixVariable input: %1").arg(t));

    // Covers calls, indexing and grouping, such as "A(1,2)" or "2*(B+1)". "[sin(1) 2]" also has a
    // "(" but belongs to the literal route below.
    if (t.contains(QLatin1Char('(')) && !isBracketLiteral(t)) {
        if (!console)
            fail(unresolved());
        const EvaluationResult r = DetachedEvaluation::evaluate(t, ws);
        if (!r.isSuccess())
            fail(QCoreApplication::translate("AbstractCommand", "Function evaluation failed: %1").arg(r.errorMessage));
        if (std::optional<NVRMatrixDouble> m = numericMatrix(r))
            return *m;
        if (isComplexResult(r))
            failComplex(t);
        fail(QCoreApplication::translate("AbstractCommand", "Function '%1' did not return a numeric result").arg(t));
    }
    if (isBracketLiteral(t)) {
        try {
            return NumberLiteral::parse(t);
        } catch (const std::invalid_argument&) {
            // Elements that are expressions or variables ([a 2], [sin(1) 2])
            // are the evaluator's job; without it the literal's error stands.
            if (console) {
                // Reached only after the literal parser has refused the text, so a list of plain
                // numbers never costs an evaluation.
                const EvaluationResult r = DetachedEvaluation::evaluate(t, ws);
                if (r.isSuccess()) {
                    if (std::optional<NVRMatrixDouble> m = numericMatrix(r))
                        return *m;
                }
                if (isComplexResult(r))
                    failComplex(t);
            }
            // Rethrows the parser's own exception, so when evaluation does not help either, the
            // message still describes the literal.
            throw;
        }
    }
    // Tried before the store, so "3" or "1e3" is settled without a variable lookup.
    bool isNumber = false;
    const double x = t.toDouble(&isNumber);
    if (isNumber)
        return scalarMatrix(x);
    // An existing variable ends the search: if it holds no real numeric value, the error names the
    // variable rather than calling the input unresolved.
    if (ws && ws->hasVariable(t)) {
        if (std::optional<NVRMatrixDouble> m = variableMatrix(ws->getVariable(t)))
            return *m;
        if (ws->getVariable(t).type == ComplexType)
            failComplex(t);
        fail(QCoreApplication::translate("AbstractCommand", "Variable '%1' is not a numeric type").arg(t));
    }
    // An expression without parentheses ("A'", "2*B") with variables in it.
    if (console && !t.isEmpty() && !SyntaxNames::isName(t)) {
        // A lone name is kept out of this route, so one that is no variable gets the general error
        // below without being evaluated. A failed evaluation also falls through to that error.
        const EvaluationResult r = DetachedEvaluation::evaluate(t, ws);
        if (r.isSuccess()) {
            if (std::optional<NVRMatrixDouble> m = numericMatrix(r))
                return *m;
        }
        if (isComplexResult(r))
            failComplex(t);
    }
    DebugLog::write(QStringLiteral("[RESOLVE_DEBUG] matrix input not resolved: %1").arg(t));
    fail(unresolved());
}

// Unlike the matrix resolver, it reads a plain number before asking for a held value, and
// evaluates any other text, lone names included, before looking in the store.
double AbstractCommand::resolveScalarVariable(const QString& text, ConsoleOutput* console) const
{
    const QString t = text.trimmed();
    bool isNumber = false;
    const double x = t.toDouble(&isNumber);
    if (isNumber)
        return x;
    if (const EvaluationResult* held = CallArguments::runningValue(t))
        return heldScalar(*held, t);
    WorkspaceStore* ws = ConsoleAccess::workspace(console);
    if (console && !t.isEmpty()) {
        const EvaluationResult r = DetachedEvaluation::evaluate(t, ws);
        DebugLog::write(QStringLiteral("[resolveScalarVariable] status: %1 type: %2").arg(static_cast<int>(r.status)).arg(static_cast<int>(r.valueType)));
        // A result that is no scalar is not an error yet. For a 2x2 variable A the evaluation
        // gives nullopt, and the lookup below then reports that A is a matrix, which says more
        // than the general message.
        if (std::optional<double> value = evaluatedScalar(r))
            return *value;
    }
    if (ws && ws->hasVariable(t))
        return variableScalar(ws->getVariable(t), t);
    fail(QCoreApplication::translate("AbstractCommand", "Cannot resolve scalar input: %1 (not a number or workspace variable)")
             .arg(text));
}
