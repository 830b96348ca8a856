/*
 * Prints workspace variable names in columns that fit an 80-character line. The typed arguments
 * are parsed, checked for syntax errors and used as wildcard patterns on the store's names; what
 * is left is laid out as text and printed if there is any. The filter is static because whos calls
 * it too, so a change to its matching shows in both commands.
 */
#include "commands/utility/WhoCommand.h"

#include "commands/ConsoleAccess.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

constexpr int kLineWidth = 80;

QString namesInColumns(const QStringList& names)
{
    int longest = 0;
    for (const QString& n : names)
        longest = qMax(longest, int(n.size()));
    const int column = longest + 2;
    // A longest name of 8 gives columns of 10 and 8 names a line. One of 79 gives 81, and 80 / 81
    // is 0: without qMax the modulo below would divide by zero.
    const int perLine = qMax(1, kLineWidth / column);
    QStringList lines;
    QString current;
    for (int i = 0; i < names.size(); ++i) {
        current += names.at(i).leftJustified(column, QLatin1Char(' '));
        if ((i + 1) % perLine == 0 || i + 1 == names.size()) {
            lines << current.trimmed();
            current.clear();
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

WhoCommand::WhoCommand()
    : HelpCommand(QStringLiteral("who"), QCoreApplication::translate("WhoCommand", "List variables in workspace"))
{
}

bool WhoCommand::validateArgs(const QStringList&) const
{
    return true;
}

QString WhoCommand::getUsage() const
{
    return QCoreApplication::translate("WhoCommand", "Usage: who - List variables in workspace");
}

QString WhoCommand::listingText(const QStringList& names)
{
    if (names.isEmpty())
        return {};
    return QCoreApplication::translate("WhoCommand", "Your variables are:") + QStringLiteral("\n\n") + namesInColumns(names)
           + QStringLiteral("\n");
}

QStringList WhoCommand::selectedNames(const QStringList& names, const QStringList& patterns)
{
    if (patterns.isEmpty())
        return names;
    QList<QRegularExpression> wanted;
    for (QString pattern : patterns) {
        pattern = pattern.trimmed();
        // The length test comes first: front() needs a non-empty string, and a lone quote must not
        // count as both ends.
        const bool quoted = pattern.size() >= 2 && (pattern.front() == QLatin1Char('\'') || pattern.front() == QLatin1Char('"'))
                            && pattern.back() == pattern.front();
        if (quoted)
            pattern = pattern.mid(1, pattern.size() - 2);
        // The converted expression is anchored at both ends, so `a` matches only the name a, while
        // `a*` also matches ab.
        wanted << QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern));
    }
    QStringList kept;
    for (const QString& name : names) {
        // Names are the outer loop, so the result keeps their order, and the break adds a name
        // once even if two patterns match it.
        for (const QRegularExpression& re : wanted) {
            if (re.match(name).hasMatch()) {
                kept << name;
                break;
            }
        }
    }
    return kept;
}

bool WhoCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    if (reportSyntaxError(args, console))
        return false;
    const WorkspaceStore* ws = ConsoleAccess::workspace(console);
    const QString text = ws ? listingText(selectedNames(ws->getVariableNames(), args)) : QString();
    if (!text.isEmpty())
        outputText(text, console);
    return true;
}
