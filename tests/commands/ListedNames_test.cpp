// Every name the program lists as something a user can call — the built-in
// table and its signal and element-wise lists, the signal library, the
// Python fallback's names, the command catalogue and the names with command
// help texts — is callable: a
// registered command (reached by command syntax), or a call that answers
// anything but "undefined". The lists are read from the program, so a name
// added to one of them joins by itself.
#include "builtins/signal/SignalLibrary.h"
#include "tests/support/ErrorKeepingDisplay.h"
#include "commands/CommandCatalogue.h"
#include "commands/CommandRegistry.h"
#include "commands/session/ConsoleDisplay.h"
#include "commands/session/ConsoleSession.h"
#include "commands/signal/SignalCommandTexts.h"
#include "core/BuiltinTable.h"
#include "core/SyntaxNames.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <QSet>

#include <string>
#include <vector>

namespace {

struct Listed {
    QString name;
    QString list; // where the program lists it
};

void PrintTo(const Listed& l, std::ostream* os) { *os << l.name.toStdString() << " (" << l.list.toStdString() << ")"; }

std::vector<Listed> listedNames()
{
    const QList<std::pair<const char*, QStringList>> lists = {
        {"built-in table", BuiltinTable::names()},
        {"signal names", BuiltinTable::signalNames()},
        {"element-wise names", BuiltinTable::fallbackNames()},
        {"signal library", SignalLibrary::names()},
        {"Python fallback", NVRExpressionEvaluator::pythonFunctionNames()},
        {"command catalogue", CommandCatalogue::allNames()},
        {"command help texts", SignalCommandTexts::names()},
    };
    std::vector<Listed> out;
    QSet<QString> seen;
    for (const auto& [list, names] : lists) {
        for (const QString& name : names) {
            if (seen.contains(name) || !SyntaxNames::isName(name))
                continue;
            seen.insert(name);
            out.push_back({name, QString::fromLatin1(list)});
        }
    }
    return out;
}

std::string listedName(const ::testing::TestParamInfo<Listed>& info)
{
    return nvrtest::caseName(info.index, info.param.name.toUtf8().constData());
}

bool undefined(const QString& error, const QString& name)
{
    return error.contains(NVRExpressionEvaluator::tr("Undefined function or variable '%1'").arg(name))
           || error.contains(NVRExpressionEvaluator::tr("Unknown function: %1").arg(name));
}

class ListedName : public ::testing::TestWithParam<Listed>
{
protected:
    static void SetUpTestSuite() { CommandRegistry::instance().initialize(); }
};

TEST_P(ListedName, IsCallable)
{
    const Listed& l = GetParam();
    // A command is reached by command syntax; its call needs no trial here
    // (some draw, change folder or install packages).
    if (CommandRegistry::instance().hasCommand(l.name))
        return;
    nvrtest::ErrorKeepingDisplay display;
    WorkspaceStore store;
    ConsoleSession session(&display);
    session.setWorkspace(&store);
    const QString line = l.name + QStringLiteral("(3)");
    session.runTypedLine(line);
    for (const QString& e : display.errors)
        EXPECT_FALSE(undefined(e, l.name)) << l.name.toStdString() << " is listed in the " << l.list.toStdString()
                                           << " but " << line.toStdString() << " answers: " << e.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lists, ListedName, ::testing::ValuesIn(listedNames()), listedName);

} // namespace
