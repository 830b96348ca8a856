/*
 * Gives the matrix commands a common way to read arguments and to deliver results. Texts become
 * numbers through readMatrix, which tries the variable and literal reader first and a detached
 * evaluation second; readValues and readInteger build on it. Results go out through the emit
 * methods, where storing "ans" is separate from printing, so a suppressed statement still updates
 * it. runGuarded ties the two ends together by checking the arguments and setting the failure
 * wording before a command's own step runs.
 */
#include "commands/matrices/MatrixFamilyCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/DetachedEvaluation.h"
#include "commands/matrices/BuiltinCall.h"
#include "core/EvaluationResult.h"
#include "core/NVRComplex.h"
#include "core/ValueFormatter.h"
#include "core/WorkspaceStore.h"

#include <cmath>
#include <limits>
#include <stdexcept>

MatrixFamilyCommand::MatrixFamilyCommand(const QString& name, const QString& description)
    : AbstractCommand(name, description)
{
}

MatrixFamilyCommand::~MatrixFamilyCommand() = default;

bool MatrixFamilyCommand::runGuarded(const QString& line, ConsoleOutput* console, const Refusal& refusal,
                                     const QString& failure, const Step& step) const
{
    const QStringList args = arguments(line);
    // An empty line is refused before validateArgs sees it when the family asks for that;
    // otherwise validateArgs alone decides.
    if ((refusal.emptyRefused && args.isEmpty()) || !validateArgs(args)) {
        reportError(refusal.message, console);
        if (refusal.showsUsage)
            ConsoleAccess::appendOutput(console, getUsage());
        return false;
    }
    // The scope is a named local so that it lasts until step returns. The refusal above comes
    // earlier and is reported without this wording.
    const FailureScope wording(this, failure);
    return step(args);
}

QString MatrixFamilyCommand::failureText(const QString& detail) const
{
    return framed(failurePattern(), detail);
}

// With "inv failed: %1", the detail "singular" becomes "inv failed: singular", while a detail that
// already starts with "inv failed: " is returned unchanged. A pattern that begins with %1 has an
// empty opening, which every text starts with, so the emptiness test is what keeps such a pattern
// from being dropped.
QString MatrixFamilyCommand::framed(const QString& failure, const QString& detail)
{
    const QString opening = failure.section(QLatin1String("%1"), 0, 0);
    if (!opening.isEmpty() && detail.startsWith(opening))
        return detail;
    return failure.arg(detail);
}

NVRMatrixDouble MatrixFamilyCommand::readMatrix(const QString& text, ConsoleOutput* console) const
{
    // Only std::invalid_argument leads to the second attempt; other exceptions pass straight
    // through.
    try {
        return resolveMatrixVariable(text, console);
    } catch (const std::invalid_argument&) {
        // A bare name that is no variable may still be a constant or a
        // function of no arguments (pi, Inf, rand).
        if (console) {
            // The evaluation needs a console to find the workspace, and its own error is dropped.
            const EvaluationResult r =
                DetachedEvaluation::evaluate(text.trimmed(), ConsoleAccess::workspace(console));
            NVRMatrixDouble m;
            if (BuiltinCall::numericValue(r, &m))
                return m;
        }
        // Rethrows the reader's original exception, so the caller sees why the first reading
        // failed.
        throw;
    }
}

bool MatrixFamilyCommand::literalComplaint(const QString& message, QString* element)
{
    // The literal words its complaints in the chosen language; the English
    // texts are matched too, for a catalogue that lacks them.
    const QString rows = QStringLiteral("Matrix rows must have same number of columns");
    if (message == rows || message == QCoreApplication::translate("NumberLiteral", "Matrix rows must have same number of columns")) {
        if (element)
            element->clear();
        return true;
    }
    // The pattern is cut at %1 into a head and a tail, and what lies between them in the message
    // is the element: "Invalid matrix element: abc" gives "abc". The size test stops head and tail
    // from overlapping in a short message. element is left untouched when nothing matches.
    for (const QString& pattern : {QStringLiteral("Invalid matrix element: %1"),
                                   QCoreApplication::translate("NumberLiteral", "Invalid matrix element: %1")}) {
        const qsizetype at = pattern.indexOf(QLatin1String("%1"));
        const QString head = pattern.left(at);
        const QString tail = pattern.mid(at + 2);
        if (at < 0 || !message.startsWith(head) || !message.endsWith(tail)
            || message.size() < head.size() + tail.size())
            continue;
        if (element)
            *element = message.mid(head.size(), message.size() - head.size() - tail.size());
        return true;
    }
    return false;
}

std::vector<double> MatrixFamilyCommand::readValues(const QString& text, ConsoleOutput* console) const
{
    return readMatrix(text, console).toStdVector();
}

bool MatrixFamilyCommand::readInteger(const QString& text, ConsoleOutput* console, int* out) const
{
    double x = 0.0;
    bool ok = false;
    // A plain number is converted directly, and only other texts, such as a variable or `2+1`,
    // take the slower matrix route, where the answer must be 1 x 1.
    x = text.trimmed().toDouble(&ok);
    if (!ok) {
        try {
            const NVRMatrixDouble m = readMatrix(text, console);
            if (m.rows() != 1 || m.cols() != 1)
                return false;
            x = m(0, 0);
        } catch (const std::exception&) {
            return false;
        }
    }
    // Finiteness, wholeness and range are tested before the cast, because casting a double that
    // does not fit an int is undefined. "1e3" gives 1000, while "2.5", "inf" and "2147483648" are
    // refused. *out is written only on success.
    if (!std::isfinite(x) || x != std::floor(x) || std::fabs(x) > std::numeric_limits<int>::max())
        return false;
    *out = static_cast<int>(x);
    return true;
}

bool MatrixFamilyCommand::shown(ConsoleOutput* console)
{
    // The null test comes first, so the suppression query is made only for a real console.
    return console && !ConsoleAccess::outputSuppressed(console);
}

void MatrixFamilyCommand::storeAns(ConsoleOutput* console, const QVariant& value, int typeCode,
                                   const QString& displayText)
{
    // Without a workspace the value is simply not kept, and printing can still go on.
    if (WorkspaceStore* ws = ConsoleAccess::workspace(console))
        ws->setVariable(QStringLiteral("ans"), static_cast<ValueType>(typeCode), value, displayText);
}

QString MatrixFamilyCommand::generalNumber(double value)
{
    return ValueFormatter::scalar(value);
}

void MatrixFamilyCommand::emitScalar(double value, ConsoleOutput* console) const
{
    // Stored as the full double; only the printed text is shortened by the display format.
    storeAns(console, QVariant(value), DoubleType);
    emitLine(QStringLiteral("ans = ") + generalNumber(value), console);
}

void MatrixFamilyCommand::emitMatrix(const NVRMatrixDouble& m, ConsoleOutput* console)
{
    if (!shown(console))
        return;
    QString text;
    // inlineRow both decides whether the matrix fits on one line and fills the text for it.
    if (ValueFormatter::inlineRow(m, &text)) {
        ConsoleAccess::appendOutput(console, QStringLiteral("ans = ") + text);
        return;
    }
    ConsoleAccess::appendOutput(console, QStringLiteral("ans ="));
    ConsoleAccess::printValue(console, m);
}

void MatrixFamilyCommand::emitLine(const QString& text, ConsoleOutput* console)
{
    if (shown(console))
        ConsoleAccess::appendOutput(console, text);
}

const QColor& MatrixFamilyCommand::resultColor()
{
    // Built once on first use and kept for the rest of the run, so the returned reference stays
    // valid.
    static const QColor color(QStringLiteral("#0066cc"));
    return color;
}

void MatrixFamilyCommand::emitColoredMatrix(const NVRMatrixDouble& m, const QString& displayText,
                                            ConsoleOutput* console)
{
    // Storing comes before the visibility test, so a statement ended by ";" still changes "ans".
    storeAns(console, QVariant::fromValue(m), MatrixType, displayText);
    if (!shown(console))
        return;
    ConsoleAccess::appendColoredText(console, QStringLiteral("ans = "), resultColor(), 700);
    ConsoleAccess::printValue(console, m);
}

// Success is not checked here, so a caller must do that first, as
// MatrixOperationCommand::outputBuiltin does. Complex values are sorted out first, then values
// with no numeric form, which keep their own type.
void MatrixFamilyCommand::emitEvaluated(const EvaluationResult& r, ConsoleOutput* console) const
{
    if (r.nvrValue.isComplex()) {
        outputValue(QVariant::fromValue(r.nvrValue.toComplex()), ComplexType, console);
        return;
    }
    NVRMatrixDouble m;
    if (!BuiltinCall::numericValue(r, &m)) {
        outputValue(r.value, r.valueType, console);
        return;
    }
    // A 1 x 1 matrix is output as a scalar; other matrix shapes, empty ones included, stay
    // matrices.
    const bool matrixForm = r.nvrValue.isMatrix() || r.valueType == MatrixType;
    if (matrixForm && !(m.rows() == 1 && m.cols() == 1))
        outputMatrix(m, console);
    else
        outputScalar(m.rows() * m.cols() == 1 ? m(0, 0) : 0.0, console);
}
