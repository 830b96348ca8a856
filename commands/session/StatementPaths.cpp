// Execution paths of a classified statement and the Python route.
#include "commands/session/StatementPaths.h"

#include "base/DebugLog.h"
#include "commands/CommandRegistry.h"
#include "commands/session/ConsoleDisplay.h"
#include "commands/session/ConsoleSession.h"
#include "core/SyntaxReader.h"
#include "core/NVRExpressionEvaluator.h"
#include "python/MatlabToPythonTranslator.h"
#include "python/PythonLiteral.h"
#include "python/PythonNameChecker.h"

#include <QCoreApplication>

StatementPaths::StatementPaths(ConsoleSession& session) : m_session(session) {}

namespace {

// A statement `name(args)` or `out = name(args)` as the reader reads it: the
// called name, its arguments as typed and the output's name ("ans" when
// none); false for any other statement.
bool readCall(const QString& line, QString* name, QStringList* arguments, QString* output)
{
    const SyntaxReading reading = SyntaxReader::readLine(line);
    if (!reading.ok())
        return false;
    const SyntaxTree& tree = reading.tree;
    const int statement = tree.node(tree.root()).first;
    if (statement < 0 || tree.node(statement).next >= 0)
        return false;
    const SyntaxNode& s = tree.node(statement);
    int call = -1;
    *output = QStringLiteral("ans");
    if (s.kind == SyntaxKind::ExpressionStatement) {
        call = s.first;
    } else if (s.kind == SyntaxKind::Assignment && tree.node(s.first).kind == SyntaxKind::Name) {
        *output = tree.text(s.first).toString();
        call = tree.node(s.first).next;
    }
    if (call < 0 || tree.node(call).kind != SyntaxKind::Index)
        return false;
    const int callee = tree.node(call).first;
    if (tree.node(callee).kind != SyntaxKind::Name)
        return false;
    *name = tree.text(callee).toString();
    arguments->clear();
    for (int a = tree.node(callee).next; a >= 0; a = tree.node(a).next)
        *arguments << tree.typed(a).toString();
    return true;
}

}  // namespace

bool StatementPaths::runOnPython(const QString& line, const EvaluationResult& failed)
{
    QString name;
    QStringList arguments;
    QString output;
    if (!readCall(line, &name, &arguments, &output))
        return false;
    // The translator knows its functions by their lower-case names; a name
    // written otherwise (Sum, FFT) is no function of it: names keep their case.
    if (failed.errorMessage != NVRExpressionEvaluator::undefinedMessage(name)
        || CommandRegistry::instance().hasCommand(name) || name != name.toLower())
        return false;
    return executeSciPyFunction(name, arguments, output);
}

// Arguments are evaluated here and reach Python as literals bound to fixed
// names; only the translator's own code and checked names become source.
bool StatementPaths::executeSciPyFunction(const QString& functionName, const QStringList& arguments,
                                            const QString& outputName)
{
    DebugLog::write(QStringLiteral("[CONSOLE] Python route: %1 %2 -> %3")
                             .arg(functionName, arguments.join(QStringLiteral(", ")), outputName));
    if (!m_session.translator() || !PythonNameChecker::isIdentifier(functionName)
        || !PythonNameChecker::isIdentifier(outputName))
        return false;
    // The call is translated over placeholders first: a name the translator
    // does not know is refused before its arguments are computed, so an
    // unknown name typed with a huge range answers at once.
    QStringList placeholders;
    for (int i = 0; i < arguments.size(); ++i)
        placeholders << QStringLiteral("_nvr_arg%1").arg(i);
    const QString call = functionName + QLatin1Char('(') + placeholders.join(QStringLiteral(", ")) + QLatin1Char(')');
    const QString translated = m_session.translator()->translate(call);
    DebugLog::write(QStringLiteral("[CONSOLE] translation: %1").arg(translated));
    if (translated == call)
        return false;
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
        bindings << placeholders.at(i) + QStringLiteral(" = ") + literal;
    }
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
    DebugLog::write(QStringLiteral("[CONSOLE] queued Python code:\n%1").arg(code));
    return true;
}
