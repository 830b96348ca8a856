/*
 * Gives commands their shared way of cutting a line into argument texts, reading number lists and
 * writing text or errors to the console. parseArguments may return a marked refusal in place of
 * arguments, so the list should go through reportSyntaxError before it is used, and a true answer
 * means there is nothing to run on.
 */
#include "commands/AbstractCommand.h"

#include "commands/ArgumentSplitter.h"
#include "commands/CommandGuard.h"
#include "commands/ConsoleAccess.h"
#include "core/ValueFormatter.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>

AbstractCommand::AbstractCommand(const QString& name, const QString& description)
    : GuardedCommand(name, description)
{
}

AbstractCommand::~AbstractCommand() = default;

QString AbstractCommand::getUsage() const
{
    return QCoreApplication::translate("AbstractCommand", "Usage: %1 [arguments]").arg(commandName());
}

QStringList AbstractCommand::parseArguments(const QString& line) const
{
    return ArgumentSplitter::split(line, commandName());
}

// Brackets are split at commas and spaces: "[1, 2 3]" gives 1, 2, 3 and "[]" adds nothing. An
// argument without brackets must be a single number, so "1,2" fails. After a false answer, out
// still holds the numbers read before the bad piece.
bool AbstractCommand::parseNumberList(const QStringList& args, QList<double>& out)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    out.clear();
    for (const QString& raw : args) {
        const QString arg = raw.trimmed();
        QStringList pieces;
        if (arg.startsWith(QLatin1Char('[')) && arg.endsWith(QLatin1Char(']')) && arg.size() >= 2)
            pieces = arg.mid(1, arg.size() - 2).split(separators, Qt::SkipEmptyParts);
        else
            pieces << arg;
        for (const QString& piece : pieces) {
            bool ok = false;
            const double value = piece.trimmed().toDouble(&ok);
            if (!ok)
                return false;
            out.append(value);
        }
    }
    return true;
}

bool AbstractCommand::reportSyntaxError(const QStringList& args, ConsoleOutput* console) const
{
    const QString& marker = ArgumentSplitter::syntaxErrorMarker();
    // Looking at the first text is enough, because the splitter returns a refusal as a list of
    // one.
    if (args.isEmpty() || !args.first().startsWith(marker))
        return false;
    reportError(args.first().mid(marker.size()), console);
    return true;
}

void AbstractCommand::reportError(const QString& message, ConsoleOutput* console) const
{
    ConsoleAccess::appendError(console, CommandGuard::errorLine(commandName(), message));
}

void AbstractCommand::outputText(const QString& text, ConsoleOutput* console) const
{
    ConsoleAccess::appendOutput(console, text);
}

QString AbstractCommand::scalarResultText(double value)
{
    return ValueFormatter::scalar(value);
}
