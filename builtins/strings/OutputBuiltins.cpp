/*
 * Turns values into text and moves that text to and from the user. sprintf and fprintf flatten
 * their arguments into one list of Datum with collectData and let FormatSpec fill the format.
 * num2str goes through numberRows or, with a format of the caller's, formattedRows; disp goes
 * through displayText, and input asks through BuiltinConsole. A refused argument comes back as a
 * Result, while an interrupt inside num2str's row builders leaves by throwing
 * InterruptPoll::Stopped. registerAll binds the language's names to the evaluate functions.
 */
#include "builtins/strings/OutputBuiltins.h"

#include "builtins/elementary/NumericOperand.h"
#include "builtins/strings/BuiltinConsole.h"
#include "builtins/strings/FormatSpec.h"
#include "builtins/strings/TextValues.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/OutputCount.h"
#include "core/StructFormatter.h"
#include "core/ValueFormatter.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

using Result = OutputBuiltins::Result;
using Datum = FormatSpec::Datum;

namespace {

// The data of the arguments from `first` on: texts whole, matrices
// element by element in column-major order.
bool collectData(const CallArguments& args, int first, const char* name, std::vector<Datum>* out,
                 Result* failure)
{
    // On false *out may already hold the data of earlier arguments, so callers must drop it. An
    // empty matrix adds nothing to the list.
    for (int k = first; k < args.size(); ++k) {
        const Result& r = args.value(k);
        QString text;
        if (TextValues::read(r, &text)) {
            out->push_back({true, 0.0, text});
            continue;
        }
        NumericOperand op;
        NVRComplexMatrix z;
        // Complex data print their real parts, as the language's printf does.
        const bool complex = r.valueType == ComplexType && toComplexMatrix(r.value, &z);
        // A complex value that toComplexMatrix could not convert is refused here. The tests stop
        // early, so `op` is filled only when `complex` is false, and the choice of matrix below
        // depends on that.
        if (!complex && (r.valueType == ComplexType || r.valueType == StructType || !NumericOperand::read(r, &op))) {
            *failure = makeResult(ArgumentError, QCoreApplication::translate("OutputBuiltins", "%1函数只支持数值和字符串参数").arg(QLatin1String(name)));
            return false;
        }
        const Eigen::MatrixXd& m = complex ? z.real().eigen() : op.values().eigen();
        out->reserve(out->size() + std::size_t(m.size()));
        for (Eigen::Index i = 0; i < m.size(); ++i) {
            // Tens of millions of data take a while to gather: polled.
            if (InterruptPoll::requestedEvery(i, 1 << 16)) {
                *failure = makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
                return false;
            }
            // Linear indexing of a MatrixXd runs down the columns: [1 2; 3 4] is handed on as 1,
            // 3, 2, 4.
            out->push_back({false, m(i), {}});
        }
    }
    return true;
}

// Prints through the evaluator's console; without one the text is the value.
Result printed(NVRExpressionEvaluator& ev, const QString& text)
{
    if (BuiltinConsole::print(&ev, text))
        return TextValues::noValue();
    return TextValues::textResult(text);
}

// The kinds are tried in order and the first that fits decides. With forConsole a matrix comes
// without line breaks around it, because evaluateDisp adds the closing one itself.
QString displayText(const Result& r, bool forConsole)
{
    QString text;
    if (TextValues::read(r, &text))
        return text;
    if (const NVRMatrixDouble* m = heldMatrix(r)) {
        if (m->rows() * m->cols() == 1)
            return ValueFormatter::scalar((*m)(0, 0));
        if (m->rows() == 0 || m->cols() == 0)
            return QString();
        const QString rows = ValueFormatter::dispLines(*m).join(QLatin1Char('\n'));
        return forConsole ? rows : QLatin1Char('\n') + rows + QLatin1Char('\n');
    }
    // A stored bool prints as 1 or 0, not as the true or false that QVariant::toString would give.
    if (r.value.metaType().id() == QMetaType::Bool)
        return r.value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (r.value.metaType().id() == nvrComplexTypeId()) {
        const NVRComplex z = r.value.value<NVRComplex>();
        return ValueFormatter::complexScalar(z.real, z.imag);
    }
    if (isComplexMatrix(r.value)) {
        // The rows the console shows, without the blank lines between blocks.
        QStringList rows = ValueFormatter::complexMatrixLines(r.value.value<NVRComplexMatrix>());
        // A null QString compares equal to an empty one, so this removes every blank line.
        rows.removeAll(QString());
        const QString text = rows.join(QLatin1Char('\n'));
        return forConsole ? text : QLatin1Char('\n') + text + QLatin1Char('\n');
    }
    if (r.valueType == StructType)
        return StructFormatter::dispLines(r.value).join(QLatin1Char('\n'));
    if (const std::optional<double> x = toOptionalDouble(r.value); x && r.valueType != StructType)
        return ValueFormatter::scalar(*x);
    return r.value.toString();
}

// The default precision of num2str: four digits after the leading one.
QString defaultFormat(const NVRMatrixDouble& m)
{
    const Eigen::ArrayXd a = m.eigen().reshaped().array();
    bool integral = true;
    double largest = 0.0;
    for (Eigen::Index k = 0; k < a.size(); ++k) {
        // Only finite values count towards `largest`; an infinity would reach the cast of log10 to
        // int below, which has no defined result.
        if (std::isfinite(a(k)))
            largest = std::max(largest, std::abs(a(k)));
        // An infinity counts as whole and a NaN does not: [1 Inf] keeps %d, but [1 NaN] falls
        // through to %.5g.
        integral = integral && (!std::isfinite(a(k)) ? std::isinf(a(k)) : a(k) == std::trunc(a(k)));
    }
    if (integral)
        return QStringLiteral("%d");
    // When no finite value differs from zero, as for a lone NaN, the logarithm is skipped and the
    // exponent taken as 0.
    const int digits = largest > 0 ? static_cast<int>(std::floor(std::log10(largest))) : 0;
    // For 123.456 the exponent is 2, giving %.7g. For 0.001 it is -3 and the sum 2 is raised to 5.
    // The upper bound of 17 significant digits is enough to tell any two doubles apart.
    return QStringLiteral("%.%1g").arg(std::clamp(digits + 5, 5, 17));
}

// A cell's place in the text of all cells, its surrounding blanks left out.
struct Cell {
    // An offset stays valid when the shared text reallocates as it grows; a view into it would
    // not.
    qsizetype start = 0;
    qsizetype length = 0;
};

// Every element formatted into one text, column after column of each row.
QString cellTexts(const NVRMatrixDouble& m, const FormatSpec& spec, std::vector<Cell>* cells)
{
    QString texts;
    std::vector<Datum> one(1);
    long long done = 0;
    // Cells are stored row by row, so cell (i, j) sits at i * cols + j, the index numberRows
    // computes.
    cells->reserve(std::size_t(m.rows()) * std::size_t(m.cols()));
    for (int i = 0; i < m.rows(); ++i) {
        for (int j = 0; j < m.cols(); ++j) {
            // A million numbers at full precision take seconds.
            if (InterruptPoll::requestedEvery(++done, 1 << 10))
                throw InterruptPoll::Stopped();
            qsizetype start = texts.size();
            // appendTo may rewrite the vector it is given, so the datum is set afresh for each
            // cell.
            one.assign(1, Datum{false, m(i, j), {}});
            spec.appendTo(&texts, one);
            qsizetype end = texts.size();
            // `start` begins at this cell's own text, so the trimming cannot reach into the cell
            // before. A cell of blanks alone ends with length 0.
            while (start < end && texts.at(start).isSpace())
                ++start;
            while (end > start && texts.at(end - 1).isSpace())
                --end;
            cells->push_back({start, end - start});
        }
    }
    return texts;
}

// Rows of formatted elements, right-aligned in a common width two apart,
// with the blanks all rows share on the left removed.
QString numberRows(const NVRMatrixDouble& m, const FormatSpec& spec)
{
    std::vector<Cell> cells;
    const QString texts = cellTexts(m, spec, &cells);
    // For [1 10; 100 2] with %d the width is 3 and each cell takes 5 characters. The rows then
    // lead with 4 and 2 blanks, so 2 are removed from both and the columns stay aligned.
    qsizetype width = 0;
    for (const Cell& c : cells)
        width = std::max(width, c.length);
    QStringList lines;
    qsizetype common = std::numeric_limits<qsizetype>::max();
    for (int i = 0; i < m.rows(); ++i) {
        QString line;
        line.reserve(m.cols() * (width + 2));
        for (int j = 0; j < m.cols(); ++j) {
            const Cell& c = cells[std::size_t(i) * std::size_t(m.cols()) + std::size_t(j)];
            // No cell is longer than `width`, so at least two blanks go in front of each one.
            line.resize(line.size() + width + 2 - c.length, QLatin1Char(' '));
            line.append(QStringView(texts).mid(c.start, c.length));
        }
        qsizetype lead = 0;
        while (lead < line.size() && line.at(lead) == QLatin1Char(' '))
            ++lead;
        common = std::min(common, lead);
        lines << line;
    }
    for (QString& line : lines)
        line.remove(0, common == std::numeric_limits<qsizetype>::max() ? 0 : common);
    return lines.join(QLatin1Char('\n'));
}

// A format the caller gave is applied to each row as sprintf applies it,
// without columns or padding of its own; the line breaks it prints end rows.
// Blanks all rows lead with, and those ending a row, are removed.
QString formattedRows(const NVRMatrixDouble& m, const FormatSpec& spec)
{
    QStringList lines;
    std::vector<Datum> row;
    for (int i = 0; i < m.rows(); ++i) {
        if (InterruptPoll::requestedEvery(i, 1 << 10))
            throw InterruptPoll::Stopped();
        // The vector was moved into apply on the previous pass, and a moved-from vector has
        // unspecified contents until it is cleared.
        row.clear();
        for (int j = 0; j < m.cols(); ++j)
            row.push_back(Datum{false, m(i, j), {}});
        // Each row is a separate apply, so the format starts from its beginning at every row: [1
        // 2; 3 4] with '%d,' gives the lines "1,2," and "3,4,".
        QStringList pieces = spec.apply(std::move(row)).split(QLatin1Char('\n'));
        // A text ending in a line break splits into an extra empty piece: '%d\n' over [1 2] gives
        // "1", "2" and "". Only that last piece is dropped, and a row whose whole text is empty
        // keeps its line.
        if (pieces.size() > 1 && pieces.last().isEmpty())
            pieces.removeLast();
        lines << pieces;
    }
    qsizetype common = std::numeric_limits<qsizetype>::max();
    for (QString& line : lines) {
        // Trailing blanks go first, so that a line of blanks alone becomes empty before the shared
        // lead is measured.
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        qsizetype lead = 0;
        while (lead < line.size() && line.at(lead).isSpace())
            ++lead;
        // An empty line would force the shared lead to 0, so it has no say. If all lines are
        // empty, `common` keeps its starting value and nothing is removed below.
        if (!line.isEmpty())
            common = std::min(common, lead);
    }
    for (QString& line : lines)
        line.remove(0, common == std::numeric_limits<qsizetype>::max() ? 0 : common);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

Result OutputBuiltins::evaluateSprintf(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, TextValues::tr("sprintf函数需要至少1个参数"));
    QString text;
    Result failure;
    // A refused argument and an interrupt both arrive as `failure`, which is passed on unchanged.
    if (!formatted(ev, args, 0, "sprintf", TextValues::tr("sprintf函数的第一个参数必须是字符串"), &text, &failure))
        return failure;
    return TextValues::textResult(text);
}

bool OutputBuiltins::formatted(NVRExpressionEvaluator& ev, const Args& args, int first, const char* name,
                               const QString& notText, QString* text, Result* failure)
{
    QString format;
    if (!TextValues::readArgument(args.value(first), notText, &format, failure))
        return false;
    // The data start right after the format, wherever `first` places it.
    std::vector<Datum> data;
    if (!collectData(args, first + 1, name, &data, failure))
        return false;
    // A long cycle over many values stops at Ctrl+C.
    bool interrupted = false;
    *text = FormatSpec(format).apply(std::move(data), [&] {
        // The answer is both returned to stop apply and kept, since the text apply returns does
        // not tell whether it was cut short. After an interrupt *text holds that text although the
        // function answers false.
        interrupted = ev.checkInterrupt(failure);
        return interrupted;
    });
    return !interrupted;
}

// fprintf(format, ...) and fprintf(1, format, ...) print to the command
// window.
Result OutputBuiltins::evaluateFprintf(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, QCoreApplication::translate("OutputBuiltins", "fprintf函数需要至少1个参数"));
    const Result& first = args.value(0);
    Result failure;
    QString format;
    // Index of the first datum: 1 when the format comes first, 2 when a file number stands before
    // it.
    int dataFrom = 1;
    if (!TextValues::read(first, &format)) {
        const std::optional<double> fid = toOptionalDouble(first.value);
        // A first argument that is no text must be the number 1 or 2 with a format behind it. Both
        // numbers print through the same call below.
        if (!fid || (*fid != 1 && *fid != 2) || args.size() < 2)
            return makeResult(ArgumentError, QCoreApplication::translate("OutputBuiltins", "fprintf函数的格式参数必须是字符串"));
        if (!TextValues::readArgument(args.value(1), QCoreApplication::translate("OutputBuiltins", "fprintf函数的格式参数必须是字符串"), &format,
                                      &failure))
            return failure;
        dataFrom = 2;
    }
    std::vector<Datum> data;
    if (!collectData(args, dataFrom, "fprintf", &data, &failure))
        return failure;
    const QString text = FormatSpec(format).apply(std::move(data));
    const bool keepsCount = !OutputCount::noneAsked();
    // The count returned below is of UTF-8 bytes, not characters: a text of two common Chinese
    // characters counts 6.
    const Result shown = printed(ev, text);
    // Asked for an output, fprintf answers how many bytes it wrote.
    if (keepsCount && shown.value.isNull())
        return doubleResult(double(text.toUtf8().size()));
    // Reached when no output was asked for, or when printed handed back the text itself for want
    // of a console.
    return shown;
}

Result OutputBuiltins::evaluateDisp(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, TextValues::tr("disp函数需要1个参数"));
    const Result& r = args.value(0);
    const NVRMatrixDouble* m = heldMatrix(r);
    // An empty matrix prints nothing at all, not even the line break added below.
    if (m && (m->rows() == 0 || m->cols() == 0))
        return TextValues::noValue();
    if (BuiltinConsole::print(&ev, displayText(r, true) + QLatin1Char('\n')))
        return TextValues::noValue();
    // Without a console the text is built again in its other form, where a matrix has a line break
    // before and after it.
    return TextValues::textResult(displayText(r, false));
}

// num2str(x), num2str(x, precision) or num2str(x, format).
Result OutputBuiltins::evaluateNum2str(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, TextValues::tr("num2str函数需要1或2个参数"));
    const Result& r = args.value(0);
    QString text;
    // A text is returned as it came, before any second argument is looked at.
    if (TextValues::read(r, &text))
        return r;
    NumericOperand op;
    if (r.valueType == ComplexType || r.valueType == StructType || !NumericOperand::read(r, &op))
        return makeResult(ArgumentError, TextValues::tr("num2str函数需要数值参数"));
    QString format = defaultFormat(op.values());
    if (args.size() == 2) {
        const Result& p = args.value(1);
        // A text as second argument replaces the default format and goes to formattedRows, so the
        // column alignment of numberRows does not apply to it.
        if (TextValues::read(p, &format))
            return TextValues::textResult(formattedRows(op.values(), FormatSpec(format)));
        const std::optional<double> digits = toOptionalDouble(p.value);
        // A NaN is not less than 1, so the finiteness test is what refuses it.
        if (!digits || !std::isfinite(*digits) || *digits < 1)
            return makeResult(ArgumentError, QCoreApplication::translate("OutputBuiltins", "num2str的精度参数必须是正整数"));
        // The cap is applied before the cast because a value such as 1e10 does not fit an int. A
        // fraction is cut off: 3.7 gives %.3g.
        format = QStringLiteral("%.%1g").arg(int(std::min(*digits, 340.0)));
    }
    return TextValues::textResult(numberRows(op.values(), FormatSpec(format)));
}

// The answer is evaluated as an expression, or kept as text with 's'.
Result OutputBuiltins::evaluateInput(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("OutputBuiltins", "input函数需要1个参数"));
    QString prompt;
    Result failure;
    if (!TextValues::readArgument(args.value(0), QCoreApplication::translate("OutputBuiltins", "input函数的提示必须是字符串"), &prompt, &failure))
        return failure;
    bool asText = false;
    if (args.size() == 2) {
        QString mode;
        if (!TextValues::readArgument(args.value(1), QCoreApplication::translate("OutputBuiltins", "input函数的第二个参数必须是's'"), &mode, &failure))
            return failure;
        if (mode != QLatin1String("s"))
            return makeResult(ArgumentError, QCoreApplication::translate("OutputBuiltins", "input函数的第二个参数必须是's'"));
        asText = true;
    }
    const std::optional<QString> answer = BuiltinConsole::ask(FormatSpec::processEscapes(prompt));
    // No answer at all is an error, unlike an empty answer, which is accepted below.
    if (!answer)
        return makeResult(ComputationError, QCoreApplication::translate("OutputBuiltins", "input函数没有得到用户输入"));
    // With 's' the answer keeps its surrounding blanks and may be empty.
    if (asText)
        return TextValues::textResult(*answer);
    // A blank answer becomes a 0x0 matrix and is not passed to the evaluator.
    if (answer->trimmed().isEmpty())
        return matrixResult(NVRMatrixDouble(0, 0));
    // The answer runs in the calling evaluator, and its Result becomes that of input, errors
    // included.
    return ev.evaluate(answer->trimmed());
}

void OutputBuiltins::registerAll()
{
    // QT_TRANSLATE_NOOP only marks the message for the translation tools; it is stored here
    // untranslated beside its context.
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("sprintf"), &evaluateSprintf,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "Sprintf计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("fprintf"), &evaluateFprintf);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("disp"), &evaluateDisp,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "Disp计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("num2str"), &evaluateNum2str,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "Num2str计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("input"), &evaluateInput);
}
