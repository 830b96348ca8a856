// Execution paths of a classified line and the Python route.
#include "ui/NVRConsoleWidget.h"

#include "commands/CommandRegistry.h"
#include "core/WorkspaceStore.h"
#include "language/NVRMatlabEvaluator.h"
#include "python/PythonLiteral.h"
#include "python/PythonNameChecker.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "ui/NVRConsoleWidgetEngines.h"
#include "ui/UiServices.h"

#include <QDebug>
#include <QRegularExpression>

namespace {

// Text stored with a matrix variable as its display text: 2 rows and 3 columns give "2×3".
QString sizeText(const NVRMatrixDouble& m)
{
    return QStringLiteral("%1×%2").arg(m.rows()).arg(m.cols());
}

} // namespace

// Serial number of the store's ans, or 0 when there is no store or no ans entry. Callers read it
// before running a line and compare it afterwards: a changed number is what tells a fresh ans from
// one left by an earlier line.
quint64 NVRConsoleWidget::ansSerial() const
{
    WorkspaceStore* ws = store();
    return ws ? ws->snapshot().serials.value(QStringLiteral("ans"), 0) : 0;
}

// Gives name a copy of the "ans" a command has just written. An "ans" left
// over from an earlier line is never copied.
bool NVRConsoleWidget::copyAnsInto(const QString& name, quint64 ansSerialBefore)
{
    WorkspaceStore* ws = store();
    // Having no store is not reported as an error; there is simply nothing to copy.
    if (!ws)
        return true;
    // An ans may exist and still be old. With serial 7 before the command and 7 after it, the
    // command wrote no result, so name keeps whatever it had and the user gets an error.
    if (!ws->hasVariable(QStringLiteral("ans")) || ansSerial() == ansSerialBefore) {
        appendError(tr("No new result to assign to %1").arg(name));
        return false;
    }
    const WorkspaceVariable ans = ws->getVariable(QStringLiteral("ans"));
    updateWorkspaceVariable(ws, name, ans.type, ans.data, ans.displayText);
    // The update call takes no dimensions, so the size is carried over in a second step once the
    // variable has been written. A row count of 0 skips it.
    if (ans.type == MatrixType && ans.rows > 0)
        ws->setVariableDimensions(name, ans.rows, ans.cols);
    // The copy is already stored here; suppression only silences the printing.
    if (suppressOutput)
        return true;
    appendOutput(QStringLiteral("%1 =").arg(name));
    if (ans.type != MatrixType) {
        appendOutput(QStringLiteral("  %1").arg(formatValue(ans.value, ans.data, ans.type)));
        return true;
    }
    NVRMatrixDouble m;
    // The typed matrix is preferred, then one held in the QVariant. An ans marked as a matrix that
    // offers neither is shown as a fixed text.
    if (ans.value.isMatrix())
        printValue(ans.value.toMatrix());
    else if (ans.data.userType() == nvrMatrixDoubleTypeId())
        printValue(ans.data.value<NVRMatrixDouble>());
    else
        appendOutput(QStringLiteral("  <矩阵>"));
    return true;
}

// Gives the whole statement to the evaluator first and picks a fallback by the kind of the right
// side only when that fails. A fallback that takes the statement returns from inside the switch;
// one that declines breaks out and ends at the common error at the bottom.
void NVRConsoleWidget::executeAssignment(const QString& line)
{
    const ParseResult parsed = m_engines->syntaxParser->parse(line);
    if (!parsed.valid || parsed.outputs.isEmpty()) {
        appendError(tr("Invalid assignment expression: ") + line);
        return;
    }
    const QString name = parsed.outputs.first();
    const QString rightSide = parsed.expression;
    qDebug() << "【ASSIGNMENT】尝试使用表达式求值器处理赋值:" << line;
    const EvaluationResult r = m_engines->evaluator->evaluate(line);
    if (r.status == Success) {
        qDebug() << "【ASSIGNMENT】求值成功，调用 handleExpressionResult";
        handleExpressionResult(r);
        return;
    }
    qDebug() << "【ASSIGNMENT】求值失败，错误信息:" << r.errorMessage;
    // An interrupted evaluation also comes back as a failure. Returning here keeps the fallbacks
    // from starting the statement again after the user has stopped it.
    if (NVRExpressionEvaluator::isInterruptRequested()) {
        appendError(r.errorMessage);
        return;
    }
    const ParseResult right = m_engines->syntaxParser->parse(rightSide);
    if (right.valid) {
        switch (right.kind) {
        case ParseResult::FunctionCall:
            if (assignFunctionCall(name, rightSide, right.functionName, right.arguments))
                return;
            break;
        case ParseResult::MatrixLiteral:
            if (executeMatrixAssignment(rightSide, name))
                return;
            break;
        case ParseResult::Transpose:
            // For argument A and target B the generated line is "transpose_assign A B", with ";"
            // added when output is suppressed. The statement counts as handled whatever that
            // command does, because its outcome is not looked at here.
            if (right.arguments.size() == 1) {
                // The generated line keeps the statement's own ";".
                executeCommand(QStringLiteral("transpose_assign %1 %2%3")
                                   .arg(right.arguments.first(), name,
                                        suppressOutput ? QStringLiteral(";") : QString()));
                return;
            }
            break;
        case ParseResult::Expression: {
            // Captures the called name and the text between the outer parentheses: "foo(a, b)"
            // gives "foo" and "a, b". The expression is static, so it is compiled on first use and
            // then reused.
            static const QRegularExpression call(
                QStringLiteral("^\\s*([a-zA-Z_][a-zA-Z0-9_]*)\\s*\\(\\s*(.*)\\s*\\)\\s*$"));
            const QRegularExpressionMatch m = call.match(rightSide);
            if (m.hasMatch() && CommandRegistry::instance().hasCommand(m.captured(1))) {
                QStringList pieces;
                // Splitting an empty text would give one empty piece, so a call without arguments
                // skips the loop. "foo(a, b)" ends up as the command line "foo a b".
                if (!m.captured(2).trimmed().isEmpty())
                    for (const QString& piece : m.captured(2).split(QLatin1Char(',')))
                        pieces << piece.trimmed();
                // The serial has to be read before the command runs; read afterwards, it would
                // already include the new ans and the result would look old.
                const quint64 before = ansSerial();
                const QString commandLine = m.captured(1) + QLatin1Char(' ') + pieces.join(QLatin1Char(' '));
                const CommandRun run = runCommand(m.captured(1), commandLine);
                if (run == CommandRun::Succeeded) {
                    // The command has run, so the statement ends here even if copyAnsInto found no
                    // new result. It has printed its own error by then, and going on would add a
                    // second one.
                    copyAnsInto(name, before);
                    return;
                }
            }
            break;
        }
        default:
            break;
        }
    }
    // Reached when no route took the statement. The message shown below it is the one from the
    // first evaluation of the whole line, not from a fallback.
    appendError(tr("Cannot parse assignment expression: ") + line);
    if (!r.errorMessage.isEmpty())
        appendError(r.errorMessage);
}

// Tries a registered command, then the Python route, then the evaluator on the right side alone.
// True means the statement needs no further handling, which includes a command that left no new
// ans; false lets executeAssignment print the error.
bool NVRConsoleWidget::assignFunctionCall(const QString& name, const QString& rightSide,
                                          const QString& function, const QStringList& arguments)
{
    if (CommandRegistry::instance().hasCommand(function)) {
        const quint64 before = ansSerial();
        const QString commandLine = function + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        // A command that does not succeed is not the end of the statement here: control goes on to
        // the Python route with the same arguments.
        if (runCommand(function, commandLine) == CommandRun::Succeeded) {
            copyAnsInto(name, before);
            return true;
        }
    }
    // True means only that the Python code was queued. The assignment to name happens later, when
    // that code runs.
    if (executeSciPyFunction(function, arguments, name))
        return true;
    qDebug() << "【ASSIGNMENT】SciPy函数失败，尝试表达式求值器处理右侧:" << rightSide;
    // Only the right side is evaluated, so the evaluator does not see the target name and the
    // value has to be stored by hand below. Matrices and doubles are accepted; other result types
    // return false.
    const EvaluationResult r = m_engines->evaluator->evaluate(rightSide);
    if (r.status != Success)
        return false;
    if (r.valueType == MatrixType && r.nvrValue.isMatrix()) {
        const NVRMatrixDouble m = r.nvrValue.toMatrix();
        updateWorkspaceVariable(store(), name, MatrixType, QVariant::fromValue(m), sizeText(m));
        if (!suppressOutput) {
            appendOutput(QStringLiteral("%1 =").arg(name));
            printValue(m);
        }
        return true;
    }
    if (r.valueType == DoubleType) {
        double x = 0.0;
        if (!r.toDouble(&x))
            return false;
        updateWorkspaceVariable(store(), name, DoubleType, x, QStringLiteral("double"));
        if (!suppressOutput)
            appendOutput(QStringLiteral("%1 = %2").arg(name, formatNumber(x)));
        return true;
    }
    return false;
}

// Builds the literal natively and stores the matrix it shows.
bool NVRConsoleWidget::executeMatrixAssignment(const QString& literal, const QString& name)
{
    // Nothing is stored until the last element has been evaluated, so a literal that fails halfway
    // never leaves a partly filled matrix under name.
    const ParseResult parsed = m_engines->syntaxParser->parse(literal);
    if (!parsed.valid || parsed.kind != ParseResult::MatrixLiteral || parsed.elementRows.isEmpty())
        return false;
    const int rows = parsed.elementRows.size();
    // The first row fixes the column count, and the check above guarantees that there is one. For
    // [1 2; 3] the count is 2, the second row has 1 element, and the loop gives up with false.
    const int cols = parsed.elementRows.first().size();
    NVRMatrixDouble m(rows, cols);
    for (int r = 0; r < rows; ++r) {
        if (parsed.elementRows.at(r).size() != cols)
            return false;
        for (int c = 0; c < cols; ++c) {
            // Elements are evaluated one by one, so they may be expressions such as 1+2, as long
            // as the result converts to a single double.
            const EvaluationResult e = m_engines->evaluator->evaluate(parsed.elementRows.at(r).at(c));
            double x = 0.0;
            if (e.status != Success || !e.toDouble(&x))
                return false;
            m(r, c) = x;
        }
    }
    updateWorkspaceVariable(store(), name, MatrixType, QVariant::fromValue(m), sizeText(m));
    if (suppressOutput)
        return true;
    appendOutput(QStringLiteral("创建 %1x%2 矩阵 '%3'").arg(rows).arg(cols).arg(name));
    // Rows are laid out here instead of by printValue: four spaces in front and two between
    // elements, so numbers formatted as 1 and 2 give "    1  2".
    for (int r = 0; r < rows; ++r) {
        QStringList elems;
        for (int c = 0; c < cols; ++c)
            elems << formatNumber(m(r, c));
        appendOutput(QStringLiteral("    ") + elems.join(QStringLiteral("  ")));
    }
    return true;
}

// The evaluator gets the first try; when it fails, the literal is built element by element and
// stored as ans. The parse in between serves to tell a malformed literal from one whose elements
// could not be used.
void NVRConsoleWidget::executeMatrixLiteral(const QString& line)
{
    const EvaluationResult r = m_engines->evaluator->evaluate(line);
    if (r.status == Success) {
        handleExpressionResult(r);
        return;
    }
    const ParseResult parsed = m_engines->syntaxParser->parse(line);
    if (!parsed.valid) {
        appendError(tr("Invalid matrix literal: ") + line);
        return;
    }
    if (!executeMatrixAssignment(line, QStringLiteral("ans"))) {
        appendError(tr("Cannot create matrix: ") + line);
        // executeMatrixAssignment returns only true or false, so the reason shown is the one kept
        // from the evaluator's earlier attempt.
        if (!r.errorMessage.isEmpty())
            appendError(r.errorMessage);
    }
}

// A registered command takes precedence over a Python function of the same name. It receives the
// line as typed, while the Python route gets the parsed arguments.
void NVRConsoleWidget::executeFunctionCall(const QString& line)
{
    const ParseResult parsed = m_engines->syntaxParser->parse(line);
    if (!parsed.valid) {
        appendError(tr("Invalid function call: ") + line);
        return;
    }
    if (CommandRegistry::instance().hasCommand(parsed.functionName)) {
        const CommandRun run = runCommand(parsed.functionName, line);
        if (run == CommandRun::Succeeded)
            return;
        // A failed command marks the latest history row with status 1 and stops, so the same line
        // is not tried again as Python. A run that neither succeeded nor failed goes on to the
        // Python route.
        if (run == CommandRun::Failed) {
            if (m_historyWidget)
                m_historyWidget->updateLastCommandStatus(1);
            return;
        }
    }
    if (!executeSciPyFunction(parsed.functionName, parsed.arguments, QStringLiteral("ans")))
        appendError(tr("Unknown function: ") + parsed.functionName);
}

// The parser only checks the form of the line here. The evaluator then receives the whole
// statement, handleExpressionResult stores each output, and there is no second route when
// evaluation fails.
void NVRConsoleWidget::executeMultiOutputAssignment(const QString& line)
{
    const ParseResult parsed = m_engines->syntaxParser->parse(line);
    if (!parsed.valid || parsed.outputs.isEmpty()) {
        appendError(tr("Invalid multiple return value assignment expression: ") + line);
        return;
    }
    qDebug() << "【MULTI_OUTPUT】尝试使用表达式求值器处理:" << line;
    const EvaluationResult r = m_engines->evaluator->evaluate(line);
    qDebug() << "【MULTI_OUTPUT】求值状态:" << r.status << "【MULTI_OUTPUT】isMultiOutput:" << r.isMultiOutput;
    if (r.status == Success) {
        handleExpressionResult(r);
        return;
    }
    qDebug() << "【MULTI_OUTPUT】错误信息:" << r.errorMessage;
    appendError(tr("Multiple return value assignment currently only supports specific SciPy functions: ") + line);
    if (!r.errorMessage.isEmpty())
        appendError(r.errorMessage);
}

// Prints the value the grammar evaluator left: the fresh "ans" of the store,
// or the returned value when there is no store.
void NVRConsoleWidget::evaluateArithmetic(const QString& line)
{
    // A new grammar evaluator is made for each line; variables carry over from one line to the
    // next through the store it is given.
    NVRMatlabEvaluator grammar;
    grammar.setWorkspace(store());
    const quint64 before = ansSerial();
    QVariant value;
    QString error;
    if (grammar.evaluate(line, value, error)) {
        qDebug() << "ANTLR evaluation succeeded for:" << line;
        // Returning early loses nothing that was stored: the grammar evaluator has already worked
        // on the store, and only the printing is left out.
        if (suppressOutput || !value.isValid())
            return;
        WorkspaceStore* ws = store();
        int type = valueTypeOf(value);
        NvrValue typed;
        // With serial 4 before and 5 after, the stored ans replaces the returned value, its type
        // and its typed form. With an unchanged serial the returned value is printed under the
        // type derived from it, so an old ans is not shown by mistake.
        if (ws && ws->hasVariable(QStringLiteral("ans")) && ansSerial() != before) {
            const WorkspaceVariable ans = ws->getVariable(QStringLiteral("ans"));
            value = ans.data;
            type = ans.type;
            typed = ans.value;
        }
        NVRMatrixDouble m;
        if (type == MatrixType && value.userType() == nvrMatrixDoubleTypeId())
            printValue(value.value<NVRMatrixDouble>());
        else if (type == MatrixType && typed.isMatrix())
            printValue(typed.toMatrix());
        else
            appendOutput(QStringLiteral("ans = %1").arg(formatValue(typed, value, type)));
        return;
    }
    qDebug() << "ANTLR evaluation failed:" << error;
    // Without this return an interrupted line would be started again by the second evaluator. The
    // standard interrupt text stands in when the grammar evaluator gave no message.
    if (NVRExpressionEvaluator::isInterruptRequested()) {
        appendError(error.isEmpty() ? NVRExpressionEvaluator::interruptedMessage() : error);
        return;
    }
    // Second route for lines the grammar evaluator rejects. Unlike the path above, which only
    // prints, handleExpressionResult also stores the result.
    const EvaluationResult r = m_engines->evaluator->evaluate(line);
    if (r.status == Success) {
        handleExpressionResult(r);
        return;
    }
    appendError(r.errorMessage.isEmpty() ? tr("Cannot evaluate arithmetic expression: ") + line : r.errorMessage);
}

// Hands the whole text to one grammar evaluation, framed by two banner lines, rather than passing
// it through the routes for typed lines. The history row is added with status 0 before the run,
// and the outcome does not change it here.
void NVRConsoleWidget::executeScriptLines(const QString& script)
{
    const QString trimmed = script.trimmed();
    if (trimmed.isEmpty())
        return;
    // The check comes before the history row and the banner, so a refused script leaves nothing
    // but the error message.
    if (m_evaluating) {
        appendError(tr("A command is still running; press Ctrl+C to interrupt it first."));
        return;
    }
    if (m_historyWidget) {
        qDebug() << "【CONSOLE】executeScriptLines 添加脚本到历史记录";
        m_historyWidget->addCommand(trimmed, 0);
    }
    appendOutput(QStringLiteral("====执行历史命令=========="));
    appendOutput(QStringLiteral(">> ") + script);
    appendOutput(QString());
    // The interrupt request is static, not tied to this evaluator. A request left over from
    // earlier would stop the script at its start, so it is cleared before the run, and again
    // afterwards so that it does not reach the next line.
    NVRExpressionEvaluator::clearInterrupt();
    // Marks the window as busy so that a script started meanwhile is refused. Each way out added
    // before the matching call with false must reset it too, or later scripts would be turned
    // away.
    setEvaluating(true);
    NVRMatlabEvaluator grammar;
    grammar.setWorkspace(store());
    const quint64 before = ansSerial();
    QVariant value;
    QString error;
    const bool ok = grammar.evaluate(script, value, error);
    setEvaluating(false);
    NVRExpressionEvaluator::clearInterrupt();
    WorkspaceStore* ws = store();
    // Only an ans written by this script is shown, and only when it is a matrix or a double; an
    // ans of another type stays in the store without being printed.
    if (ok && ws && ws->hasVariable(QStringLiteral("ans")) && ansSerial() != before) {
        const WorkspaceVariable ans = ws->getVariable(QStringLiteral("ans"));
        if (ans.type == MatrixType && ans.data.userType() == nvrMatrixDoubleTypeId()) {
            appendOutput(QStringLiteral("ans ="));
            printValue(ans.data.value<NVRMatrixDouble>());
        } else if (ans.type == DoubleType) {
            appendOutput(QStringLiteral("ans = %1").arg(formatValue(ans.value, ans.data, ans.type)));
        }
    } else if (!ok && !error.isEmpty()) {
        // A failure without a message prints no error line. The closing banner follows either way,
        // so it marks the end of the run and not its success.
        appendError(QStringLiteral("错误: %1").arg(error));
    }
    appendOutput(QStringLiteral("====历史脚本执行完成 =========="));
    appendOutput(QString());
}

// Arguments are evaluated here and reach Python as literals bound to fixed
// names; only the translator's own code and checked names become source.
bool NVRConsoleWidget::executeSciPyFunction(const QString& functionName, const QStringList& arguments,
                                            const QString& outputName)
{
    UiServices::debugLog(QStringLiteral("【CONSOLE】Python route: %1 %2 -> %3")
                             .arg(functionName, arguments.join(QStringLiteral(", ")), outputName));
    // Both names are written into the Python source unquoted, so they must be plain identifiers
    // before any code is built from them.
    if (!m_engines->translator || !PythonNameChecker::isIdentifier(functionName)
        || !PythonNameChecker::isIdentifier(outputName))
        return false;
    QStringList placeholders;
    QStringList bindings;
    for (int i = 0; i < arguments.size(); ++i) {
        // One argument that cannot be evaluated or written as a literal ends the call before
        // anything is queued.
        const EvaluationResult value = m_engines->evaluator->evaluate(arguments.at(i));
        QString literal;
        QString error;
        if (value.status != Success || !PythonLiteral::fromVariant(value.value, &literal, &error)) {
            appendError(tr("Python代码执行失败: %1")
                            .arg(tr("cannot evaluate argument %1: %2")
                                     .arg(arguments.at(i), value.status != Success ? value.errorMessage : error)));
            return false;
        }
        const QString placeholder = QStringLiteral("_nvr_arg%1").arg(i);
        placeholders << placeholder;
        bindings << placeholder + QStringLiteral(" = ") + literal;
    }
    // For function f with two arguments the text is "f(_nvr_arg0, _nvr_arg1)". The translator thus
    // sees placeholder names and never the argument values.
    const QString call = functionName + QLatin1Char('(') + placeholders.join(QStringLiteral(", ")) + QLatin1Char(')');
    QString translated = m_engines->translator->translate(call);
    // The translator may quote bare names meant as plot labels; the
    // placeholders are our own names and always stand for the values.
    for (const QString& p : placeholders) {
        // The quotes are part of the search text, so replacing '_nvr_arg1' cannot touch the
        // beginning of '_nvr_arg10'.
        translated.replace(QLatin1Char('\'') + p + QLatin1Char('\''), p);
        translated.replace(QLatin1Char('"') + p + QLatin1Char('"'), p);
    }
    UiServices::debugLog(QStringLiteral("【CONSOLE】translation: %1").arg(translated));
    // An unchanged text is taken to mean that the translator has no Python form for this function;
    // false lets the caller try its next route or report it.
    if (translated == call)
        return false;
    // The order matters: bindings first, then the assignment that uses them, then del, then the
    // print. For output y and one argument the last lines are "del _nvr_arg0" and "print(f'y =
    // {y}')". Without arguments del is left out, since Python rejects it without a name.
    QStringList lines = bindings;
    lines << outputName + QStringLiteral(" = ") + translated;
    if (!placeholders.isEmpty())
        lines << QStringLiteral("del ") + placeholders.join(QStringLiteral(", "));
    lines << QStringLiteral("print(f'") + outputName + QStringLiteral(" = {") + outputName + QStringLiteral("}')");
    QString code = lines.join(QLatin1Char('\n'));
    // The imports are worked out from the finished code and put in front of it, because they must
    // run before the lines that use them.
    const QStringList imports = m_engines->translator->requiredImports(code);
    if (!imports.isEmpty())
        code = imports.join(QLatin1Char('\n')) + QLatin1Char('\n') + code;
    QWidget* top = window();
    if (!top) {
        appendError(QStringLiteral("无法获取主窗口对象"));
        return false;
    }
    try {
        // The slot is looked up by name at run time, so renaming executePythonCode or changing its
        // QString parameter makes this return false instead of failing the build. The queued call
        // returns before the code runs, so Python errors cannot show up in this result.
        if (!QMetaObject::invokeMethod(top, "executePythonCode", Qt::QueuedConnection, Q_ARG(QString, code))) {
            appendError(QStringLiteral("无法调用Python执行方法"));
            return false;
        }
    } catch (const std::exception& e) {
        appendError(QStringLiteral("Python代码执行失败: %1").arg(QString::fromUtf8(e.what())));
        return false;
    } catch (...) {
        appendError(QStringLiteral("Python代码执行时发生未知错误"));
        return false;
    }
    UiServices::debugLog(QStringLiteral("【CONSOLE】queued Python code:\n%1").arg(code));
    return true;
}
