#include "commands/utility/WhoCommand.h"

#include "commands/ConsoleAccess.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>

namespace {

constexpr int kLineWidth = 80;

QString namesInColumns(const QStringList& names)
{
    int longest = 0;
    for (const QString& n : names)
        longest = qMax(longest, int(n.size()));
    const int column = longest + 2;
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

bool WhoCommand::validateArgs(const QStringList& args) const
{
    return args.isEmpty();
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

bool WhoCommand::run(const QString&, ConsoleOutput* console)
{
    const WorkspaceStore* ws = ConsoleAccess::workspace(console);
    const QString text = ws ? listingText(ws->getVariableNames()) : QString();
    if (!text.isEmpty())
        outputText(text, console);
    return true;
}
