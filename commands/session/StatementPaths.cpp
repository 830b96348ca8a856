// Execution paths of a classified statement and the Python route.
#include "commands/session/StatementPaths.h"

#include "base/DebugLog.h"
#include "commands/CommandRegistry.h"
#include "commands/session/ConsoleDisplay.h"
#include "commands/session/ConsoleSession.h"
#include "commands/session/ResultPrinter.h"
#include "core/EvaluatorScan.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"
#include "language/MatlabSyntaxParser.h"
#include "language/NVRMatlabEvaluator.h"
#include "python/MatlabToPythonTranslator.h"
#include "python/PythonLiteral.h"
#include "python/PythonNameChecker.h"

#include <QRegularExpression>
#include <QCoreApplication>

namespace {

QString sizeText(const NVRMatrixDouble& m)
{
    return QStringLiteral("%1×%2").arg(m.rows()).arg(m.cols());
}

} // namespace

StatementPaths::StatementPaths(ConsoleSession& session) : m_session(session) {}

quint64 StatementPaths::ansSerial() const
{
    WorkspaceStore* ws = m_session.store();
    return ws ? ws->snapshot().serials.value(QStringLiteral("ans"), 0) : 0;
}

// Gives name a copy of the "ans" a command has just written. An "ans" left
// over from an earlier line is never copied.
bool StatementPaths::copyAnsInto(const QString& name, quint64 ansSerialBefore)
{
    WorkspaceStore* ws = m_session.store();
    if (!ws)
        return true;
    if (!ws->hasVariable(QStringLiteral("ans")) || ansSerial() == ansSerialBefore) {
        m_session.appendError(tr("No new result to assign to %1").arg(name));
        return false;
    }
    const WorkspaceVariable ans = ws->getVariable(QStringLiteral("ans"));
    updateWorkspaceVariable(ws, name, ans.type, ans.data, ans.displayText);
    if (ans.type == MatrixType && ans.rows > 0)
        ws->setVariableDimensions(name, ans.rows, ans.cols);
    if (m_session.outputSuppressed())
        return true;
    m_session.appendOutput(QStringLiteral("%1 =").arg(name));
    if (ans.type != MatrixType) {
        m_session.appendOutput(QStringLiteral("  %1").arg(ResultPrinter::formatValue(ans.value, ans.data, ans.type)));
        return true;
    }
    NVRMatrixDouble m;
    if (ans.value.isMatrix())
        m_session.printValue(ans.value.toMatrix());
    else if (ans.data.userType() == nvrMatrixDoubleTypeId())
        m_session.printValue(ans.data.value<NVRMatrixDouble>());
    else
        m_session.appendOutput(QCoreApplication::translate("StatementPaths", "  <矩阵>"));
    return true;
}

void StatementPaths::executeAssignment(const QString& line, const ParseResult& parsed)
{
    if (!parsed.valid || parsed.outputs.isEmpty()) {
        m_session.appendError(tr("Invalid assignment expression: %1").arg(line));
        return;
    }
    const QString name = parsed.outputs.first();
    const QString rightSide = parsed.expression;
    m_failedCommand.clear();
    DebugLog::write(QStringLiteral("【ASSIGNMENT】尝试使用表达式求值器处理赋值: %1").arg(line));
    const EvaluationResult r = m_session.evaluator()->evaluate(line);
    if (r.status == Success) {
        DebugLog::write(QStringLiteral("【ASSIGNMENT】求值成功，调用 handleExpressionResult"));
        m_session.printer().handleExpressionResult(r);
        return;
    }
    DebugLog::write(QStringLiteral("【ASSIGNMENT】求值失败，错误信息: %1").arg(r.errorMessage));
    if (NVRExpressionEvaluator::isInterruptRequested()) {
        m_session.appendError(r.errorMessage);
        return;
    }
    const ParseResult right = m_session.classifier().parse(rightSide);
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
            if (right.arguments.size() == 1) {
                // The generated line keeps the statement's own ";".
                m_session.executeCommand(QStringLiteral("transpose_assign %1 %2%3")
                                   .arg(right.arguments.first(), name,
                                        m_session.outputSuppressed() ? QStringLiteral(";") : QString()));
                return;
            }
            break;
        case ParseResult::Expression: {
            static const QRegularExpression call(
                QStringLiteral("^\\s*([a-zA-Z_][a-zA-Z0-9_]*)\\s*\\(\\s*(.*)\\s*\\)\\s*$"));
            const QRegularExpressionMatch m = call.match(rightSide);
            if (m.hasMatch() && CommandRegistry::instance().hasCommand(m.captured(1))) {
                QStringList pieces;
                if (!m.captured(2).trimmed().isEmpty())
                    for (const QString& piece : m.captured(2).split(QLatin1Char(',')))
                        pieces << piece.trimmed();
                const quint64 before = ansSerial();
                const QString commandLine = m.captured(1) + QLatin1Char(' ') + pieces.join(QLatin1Char(' '));
                const ConsoleSession::CommandRun run = m_session.runCommand(m.captured(1), commandLine);
                if (run == ConsoleSession::CommandRun::Succeeded) {
                    copyAnsInto(name, before);
                    return;
                }
                if (run == ConsoleSession::CommandRun::Failed)
                    m_failedCommand = m.captured(1);
            }
            break;
        }
        default:
            break;
        }
    }
    m_session.appendError(tr("Cannot parse assignment expression: %1").arg(line));
    // A command of that name has reported its fault already; the evaluator's
    // "undefined" for the same name would contradict it.
    const bool contradicts = !m_failedCommand.isEmpty()
                             && r.errorMessage == NVRExpressionEvaluator::undefinedMessage(m_failedCommand);
    if (!r.errorMessage.isEmpty() && !contradicts)
        m_session.appendError(r.errorMessage);
}

bool StatementPaths::assignFunctionCall(const QString& name, const QString& rightSide,
                                          const QString& function, const QStringList& arguments)
{
    if (CommandRegistry::instance().hasCommand(function)) {
        const quint64 before = ansSerial();
        const QString commandLine = function + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        const ConsoleSession::CommandRun run = m_session.runCommand(function, commandLine);
        if (run == ConsoleSession::CommandRun::Succeeded) {
            copyAnsInto(name, before);
            return true;
        }
        if (run == ConsoleSession::CommandRun::Failed)
            m_failedCommand = function;
    }
    if (executeSciPyFunction(function, arguments, name))
        return true;
    DebugLog::write(QStringLiteral("【ASSIGNMENT】SciPy函数失败，尝试表达式求值器处理右侧: %1").arg(rightSide));
    const EvaluationResult r = m_session.evaluator()->evaluate(rightSide);
    if (r.status != Success)
        return false;
    if (r.valueType == MatrixType && r.nvrValue.isMatrix()) {
        const NVRMatrixDouble m = r.nvrValue.toMatrix();
        updateWorkspaceVariable(m_session.store(), name, MatrixType, QVariant::fromValue(m), sizeText(m));
        if (!m_session.outputSuppressed()) {
            m_session.appendOutput(QStringLiteral("%1 =").arg(name));
            m_session.printValue(m);
        }
        return true;
    }
    if (r.valueType == DoubleType) {
        double x = 0.0;
        if (!r.toDouble(&x))
            return false;
        updateWorkspaceVariable(m_session.store(), name, DoubleType, x, QStringLiteral("double"));
        if (!m_session.outputSuppressed())
            m_session.appendOutput(QStringLiteral("%1 = %2").arg(name, ResultPrinter::formatNumber(x)));
        return true;
    }
    return false;
}

// Builds the literal natively and stores the matrix it shows.
bool StatementPaths::executeMatrixAssignment(const QString& literal, const QString& name)
{
    const ParseResult parsed = m_session.classifier().parse(literal);
    if (!parsed.valid || parsed.kind != ParseResult::MatrixLiteral || parsed.elementRows.isEmpty())
        return false;
    const int rows = parsed.elementRows.size();
    const int cols = parsed.elementRows.first().size();
    NVRMatrixDouble m(rows, cols);
    for (int r = 0; r < rows; ++r) {
        if (parsed.elementRows.at(r).size() != cols)
            return false;
        for (int c = 0; c < cols; ++c) {
            // An element is an expression: "[a = 1, 2]" must not assign a.
            if (EvaluatorScan::topLevelAssignPos(parsed.elementRows.at(r).at(c)) >= 0)
                return false;
            const EvaluationResult e = m_session.evaluator()->evaluate(parsed.elementRows.at(r).at(c));
            double x = 0.0;
            if (e.status != Success || !e.toDouble(&x))
                return false;
            m(r, c) = x;
        }
    }
    updateWorkspaceVariable(m_session.store(), name, MatrixType, QVariant::fromValue(m), sizeText(m));
    if (m_session.outputSuppressed())
        return true;
    m_session.appendOutput(QCoreApplication::translate("StatementPaths", "创建 %1x%2 矩阵 '%3'").arg(rows).arg(cols).arg(name));
    for (int r = 0; r < rows; ++r) {
        QStringList elems;
        for (int c = 0; c < cols; ++c)
            elems << ResultPrinter::formatNumber(m(r, c));
        m_session.appendOutput(QStringLiteral("    ") + elems.join(QStringLiteral("  ")));
    }
    return true;
}

void StatementPaths::executeMatrixLiteral(const QString& line)
{
    const EvaluationResult r = m_session.evaluator()->evaluate(line);
    if (r.status == Success) {
        m_session.printer().handleExpressionResult(r);
        return;
    }
    const ParseResult parsed = m_session.classifier().parse(line);
    if (!parsed.valid) {
        m_session.appendError(tr("Invalid matrix literal: %1").arg(line));
        return;
    }
    if (!executeMatrixAssignment(line, QStringLiteral("ans"))) {
        m_session.appendError(tr("Cannot create matrix: %1").arg(line));
        if (!r.errorMessage.isEmpty())
            m_session.appendError(r.errorMessage);
    }
}

void StatementPaths::executeFunctionCall(const QString& line)
{
    const ParseResult parsed = m_session.classifier().parse(line);
    if (!parsed.valid) {
        m_session.appendError(tr("Invalid function call: %1").arg(line));
        return;
    }
    if (CommandRegistry::instance().hasCommand(parsed.functionName)) {
        const ConsoleSession::CommandRun run = m_session.runCommand(parsed.functionName, line);
        if (run == ConsoleSession::CommandRun::Succeeded)
            return;
        if (run == ConsoleSession::CommandRun::Failed) {
            m_session.display()->statementFailed();
            return;
        }
    }
    if (!executeSciPyFunction(parsed.functionName, parsed.arguments, QStringLiteral("ans")))
        m_session.appendError(tr("Unknown function: %1").arg(parsed.functionName));
}

void StatementPaths::executeMultiOutputAssignment(const QString& line)
{
    const ParseResult parsed = m_session.classifier().parse(line);
    if (!parsed.valid || parsed.outputs.isEmpty()) {
        m_session.appendError(tr("Invalid multiple return value assignment expression: %1").arg(line));
        return;
    }
    DebugLog::write(QStringLiteral("【MULTI_OUTPUT】尝试使用表达式求值器处理: %1").arg(line));
    const EvaluationResult r = m_session.evaluator()->evaluate(line);
    DebugLog::write(QStringLiteral("【MULTI_OUTPUT】求值状态: %1 【MULTI_OUTPUT】isMultiOutput: %2").arg(r.status).arg(r.isMultiOutput));
    if (r.status == Success) {
        m_session.printer().handleExpressionResult(r);
        return;
    }
    DebugLog::write(QStringLiteral("【MULTI_OUTPUT】错误信息: %1").arg(r.errorMessage));
    m_session.appendError(tr("Multiple return value assignment currently only supports specific SciPy functions: %1").arg(line));
    if (!r.errorMessage.isEmpty())
        m_session.appendError(r.errorMessage);
}

// Prints the value the grammar evaluator left: the fresh "ans" of the store,
// or the returned value when there is no store.
void StatementPaths::evaluateArithmetic(const QString& line)
{
    NVRMatlabEvaluator grammar;
    grammar.setWorkspace(m_session.store());
    const quint64 before = ansSerial();
    QVariant value;
    QString error;
    if (grammar.evaluate(line, value, error)) {
        DebugLog::write(QStringLiteral("ANTLR evaluation succeeded for: %1").arg(line));
        if (m_session.outputSuppressed() || !value.isValid())
            return;
        WorkspaceStore* ws = m_session.store();
        int type = valueTypeOf(value);
        NvrValue typed;
        if (ws && ws->hasVariable(QStringLiteral("ans")) && ansSerial() != before) {
            const WorkspaceVariable ans = ws->getVariable(QStringLiteral("ans"));
            value = ans.data;
            type = ans.type;
            typed = ans.value;
        }
        NVRMatrixDouble m;
        if (type == MatrixType && value.userType() == nvrMatrixDoubleTypeId())
            m_session.printValue(value.value<NVRMatrixDouble>());
        else if (type == MatrixType && typed.isMatrix())
            m_session.printValue(typed.toMatrix());
        else
            m_session.appendOutput(QStringLiteral("ans = %1").arg(ResultPrinter::formatValue(typed, value, type)));
        return;
    }
    DebugLog::write(QStringLiteral("ANTLR evaluation failed: %1").arg(error));
    if (NVRExpressionEvaluator::isInterruptRequested()) {
        m_session.appendError(error.isEmpty() ? NVRExpressionEvaluator::interruptedMessage() : error);
        return;
    }
    const EvaluationResult r = m_session.evaluator()->evaluate(line);
    if (r.status == Success) {
        m_session.printer().handleExpressionResult(r);
        return;
    }
    m_session.appendError(r.errorMessage.isEmpty() ? tr("Cannot evaluate arithmetic expression: %1").arg(line) : r.errorMessage);
}

// Arguments are evaluated here and reach Python as literals bound to fixed
// names; only the translator's own code and checked names become source.
bool StatementPaths::executeSciPyFunction(const QString& functionName, const QStringList& arguments,
                                            const QString& outputName)
{
    DebugLog::write(QStringLiteral("【CONSOLE】Python route: %1 %2 -> %3")
                             .arg(functionName, arguments.join(QStringLiteral(", ")), outputName));
    if (!m_session.translator() || !PythonNameChecker::isIdentifier(functionName)
        || !PythonNameChecker::isIdentifier(outputName))
        return false;
    QStringList placeholders;
    QStringList bindings;
    for (int i = 0; i < arguments.size(); ++i) {
        const EvaluationResult value = m_session.evaluator()->evaluate(arguments.at(i));
        QString literal;
        QString error;
        if (value.status != Success || !PythonLiteral::fromVariant(value.value, &literal, &error)) {
            m_session.appendError(tr("Python代码执行失败: %1")
                            .arg(tr("cannot evaluate argument %1: %2")
                                     .arg(arguments.at(i), value.status != Success ? value.errorMessage : error)));
            return false;
        }
        const QString placeholder = QStringLiteral("_nvr_arg%1").arg(i);
        placeholders << placeholder;
        bindings << placeholder + QStringLiteral(" = ") + literal;
    }
    const QString call = functionName + QLatin1Char('(') + placeholders.join(QStringLiteral(", ")) + QLatin1Char(')');
    QString translated = m_session.translator()->translate(call);
    // The translator may quote bare names meant as plot labels; the
    // placeholders are our own names and always stand for the values.
    for (const QString& p : placeholders) {
        translated.replace(QLatin1Char('\'') + p + QLatin1Char('\''), p);
        translated.replace(QLatin1Char('"') + p + QLatin1Char('"'), p);
    }
    DebugLog::write(QStringLiteral("【CONSOLE】translation: %1").arg(translated));
    if (translated == call)
        return false;
    QStringList lines = bindings;
    lines << outputName + QStringLiteral(" = ") + translated;
    if (!placeholders.isEmpty())
        lines << QStringLiteral("del ") + placeholders.join(QStringLiteral(", "));
    lines << QStringLiteral("print(f'") + outputName + QStringLiteral(" = {") + outputName + QStringLiteral("}')");
    QString code = lines.join(QLatin1Char('\n'));
    const QStringList imports = m_session.translator()->requiredImports(code);
    if (!imports.isEmpty())
        code = imports.join(QLatin1Char('\n')) + QLatin1Char('\n') + code;
    if (!m_session.display()->requestPython(code))
        return false;
    DebugLog::write(QStringLiteral("【CONSOLE】queued Python code:\n%1").arg(code));
    return true;
}
