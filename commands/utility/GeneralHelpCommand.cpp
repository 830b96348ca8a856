/*
 * Answers help requests at three levels: an overview without an argument, a command list for a
 * category word, and description and usage for a single command. The word is lower-cased once and
 * looked up as a category first; only if that fails is it taken as a command name. Categories come
 * from a constant table, while the names shown under them are checked against the registry at the
 * time of the call. An unknown word ends in an error and a false result.
 */
#include "commands/utility/GeneralHelpCommand.h"

#include "commands/CommandRegistry.h"

#include <QCoreApplication>

namespace {

// One help category. The table is searched twice: by the words a user may type, which yields the
// key, and then by the key, which yields the header and names.
struct Category {
    const char* key;
    // Accepted spellings; they must be lower case, since the run lower-cases the word before
    // comparing.
    const char* words[2];
    // Marked here for the translation tools and translated only when shown, so it follows the
    // language in use at that moment.
    const char* header;
    // Names separated by single blanks; one that is not registered is left out of the help without
    // notice.
    const char* candidates;
};

const Category kCategories[] = {
    {"matrix", {"matrix", "matrices"}, QT_TRANSLATE_NOOP("GeneralHelpCommand", "Matrix Operations:"),
     "eye zeros ones rand diag magic pascal hilb transpose inv det rank trace size reshape tril "
     "triu flipud fliplr rot90 repmat cat"},
    {"math", {"math", "mathematics"}, QT_TRANSLATE_NOOP("GeneralHelpCommand", "Mathematical Functions:"),
     "sin cos tan exp log sqrt abs sind cosd tand asin acos atan atan2 round floor ceil fix mod "
     "rem sign pi e inf nan eps"},
    {"vector", {"vector", "vectors"}, QT_TRANSLATE_NOOP("GeneralHelpCommand", "Vector Operations:"),
     "linspace logspace dot cross normalize length sort unique mean std var sum prod min max"},
    {"linear", {"linear", "algebra"}, QT_TRANSLATE_NOOP("GeneralHelpCommand", "Linear Algebra:"),
     "eig svd qr lu chol norm cond pinv"},
};

const Category* findCategory(const QString& key)
{
    for (const Category& c : kCategories) {
        if (key == QLatin1String(c.key))
            return &c;
    }
    return nullptr;
}

} // namespace

GeneralHelpCommand::GeneralHelpCommand()
    : HelpCommand(QStringLiteral("help"), QCoreApplication::translate("GeneralHelpCommand", "Display help information"))
{
}

bool GeneralHelpCommand::validateArgs(const QStringList& args) const
{
    return args.size() <= 1;
}

QString GeneralHelpCommand::getUsage() const
{
    return QCoreApplication::translate("GeneralHelpCommand", "Usage: help [command/category] - Show help information");
}

// Both spellings lead to one key: algebra and linear give linear. An empty result sends the run on
// to the command lookup, so a command named like one of these words cannot be reached through
// help.
QString GeneralHelpCommand::categoryOf(const QString& word)
{
    for (const Category& c : kCategories) {
        if (word == QLatin1String(c.words[0]) || word == QLatin1String(c.words[1]))
            return QLatin1String(c.key);
    }
    return {};
}

QString GeneralHelpCommand::overviewText()
{
    return QCoreApplication::translate(
               "GeneralHelpCommand",
               "%1\n\nAvailable command categories:\n"
               "  matrix      - Matrix creation and manipulation\n"
               "  math        - Mathematical functions\n"
               "  vector      - Vector operations\n"
               "  linear      - Linear algebra functions\n"
               "  stats       - Statistical functions\n"
               "  help        - Help system\n"
               "\nCommon commands:\n"
               "  help [cmd]  - Get help for specific command\n"
               "  commands    - List all available commands\n"
               "  clear       - Remove variables (clear a b: only those)\n"
               "  clc         - Clear the command window\n"
               "  version     - Show version information\n"
               "  who/whos    - List variables\n"
               "\nExamples:\n"
               "  eye(3)           - Create 3x3 identity matrix\n"
               "  A = [1 2; 3 4]   - Create 2x2 matrix\n"
               "  det(A)           - Calculate determinant\n"
               "  eig(A)           - Find eigenvalues\n"
               "  help eye         - Get help for eye command\n"
               "\nFor more information, type 'help [category]' or 'help [command]'")
        .arg(titleLine());
}

bool GeneralHelpCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("GeneralHelpCommand", "%1: Invalid arguments").arg(getName()), console);
        return false;
    }
    if (args.isEmpty()) {
        outputText(overviewText(), console);
        return true;
    }
    const QString word = args.first().toLower();
    const QString category = categoryOf(word);
    if (category.isEmpty())
        return commandHelp(word, console);
    categoryHelp(category, console);
    return true;
}

void GeneralHelpCommand::categoryHelp(const QString& category, ConsoleOutput* console) const
{
    const Category* c = findCategory(category);
    if (!c)
        return;
    const QStringList registered = CommandRegistry::instance().getCommandNames();
    QStringList kept;
    // Walking the candidates rather than the registry keeps the order of the table.
    for (const QString& name : QString::fromLatin1(c->candidates).split(QLatin1Char(' '))) {
        if (registered.contains(name))
            kept << name;
    }
    outputText(QCoreApplication::translate("GeneralHelpCommand", c->header) + QLatin1Char('\n') + formatCommandList(kept),
               console);
}

bool GeneralHelpCommand::commandHelp(const QString& word, ConsoleOutput* console) const
{
    const std::unique_ptr<ICommand> command = CommandRegistry::instance().createCommand(word);
    if (!command) {
        reportError(QCoreApplication::translate("GeneralHelpCommand", "Unknown command: %1").arg(word), console);
        outputText(QCoreApplication::translate("GeneralHelpCommand", "Type 'commands' to see all available commands."), console);
        return false;
    }
    // The three-text form of arg fills the places in one pass, so a percent sign in a description
    // or usage is not taken for a place marker. For eye the first line begins with EYE.
    outputText(QStringLiteral("%1 - %2\n%3\n")
                   .arg(word.toUpper(), command->getDescription(), command->getUsage()),
               console);
    return true;
}
