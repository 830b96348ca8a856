// A command writes no variable but its answer: every command of the
// catalogue, run by the lines the other test tables type for it (command
// syntax or a call only the command serves) in a fresh workspace holding a
// few variables, adds or changes no name but "ans". The lines are harvested
// from the string literals of the test sources, so a new command or a new
// row joins by itself; a command with no harvested line runs with a small
// matrix. Commands that exist to write variables are listed with the reason.
#include "commands/CommandCatalogue.h"
#include "tests/support/ErrorKeepingDisplay.h"
#include "commands/CommandRegistry.h"
#include "commands/session/ConsoleDisplay.h"
#include "commands/session/ConsoleSession.h"
#include "core/BuiltinTable.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "tests/support/ParamNames.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// Commands whose work is to write, remove or name variables, or to act on
// the session, the program or the files rather than compute.
const QMap<QString, const char*>& writers()
{
    static const QMap<QString, const char*> names{
        {QStringLiteral("load"), "reads variables from a file"},
        {QStringLiteral("spload"), "reads a matrix into the named variable"},
        {QStringLiteral("transpose_assign"), "writes the transpose into the named variable"},
        {QStringLiteral("syms"), "declares symbolic variables"},
        {QStringLiteral("define"), "declares a symbolic variable"},
        {QStringLiteral("clear"), "removes variables"},
        {QStringLiteral("clearvars"), "removes variables"},
        {QStringLiteral("install"), "installs packages"},
        {QStringLiteral("pip"), "installs packages"},
        {QStringLiteral("pkg"), "installs packages"},
        {QStringLiteral("pysetup"), "installs packages"},
        {QStringLiteral("science"), "installs packages"},
    };
    return names;
}

// Commands whose job is to keep their factors under fixed names: "ldl S"
// stores L, D and P. A command listed here may write these and nothing else.
const QMap<QString, QStringList>& stillWriting()
{
    static const QMap<QString, QStringList> names{
        {QStringLiteral("ldl"), {QStringLiteral("D"), QStringLiteral("L"), QStringLiteral("P")}},
    };
    return names;
}

struct Line {
    QString command;
    QString text;
};

void PrintTo(const Line& l, std::ostream* os) { *os << l.text.toStdString(); }

QStringList stringLiterals(const QString& source)
{
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QStringList out;
    auto it = literal.globalMatch(source);
    while (it.hasNext()) {
        QString t = it.next().captured(1);
        t.replace(QLatin1String("\\\""), QLatin1String("\""));
        if (!t.contains(QLatin1String("\\")))
            out << t.trimmed();
    }
    return out;
}

// The command a literal runs when typed alone: a command name followed by
// a blank and words (command syntax), or a call of a name no built-in has.
QString commandOf(const QString& text, const QSet<QString>& commands, const QSet<QString>& builtins)
{
    static const QRegularExpression start(QStringLiteral("^([a-z][A-Za-z0-9_]*)( +[^=(][^=]*|\\(.*\\))?;?$"));
    const QRegularExpressionMatch m = start.match(text);
    if (!m.hasMatch() || text.contains(QLatin1Char('\n')))
        return QString();
    const QString name = m.captured(1);
    const QString rest = m.captured(2);
    if (!commands.contains(name) || rest.isEmpty())
        return QString();
    if (rest.startsWith(QLatin1Char('(')) && builtins.contains(name))
        return QString();
    return name;
}

std::vector<Line> harvest()
{
    CommandRegistry::instance().initialize();
    QSet<QString> commands;
    for (const QString& n : CommandCatalogue::allNames())
        if (CommandRegistry::instance().hasCommand(n) && !writers().contains(n))
            commands.insert(n);
    QSet<QString> builtins;
    for (const QString& n : BuiltinTable::names() + BuiltinTable::fallbackNames())
        builtins.insert(n);
    QDir tests(nvrtest::dataDir());
    tests.cdUp();
    QStringList paths;
    QDirIterator files(tests.path(), {QStringLiteral("*_test.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        paths << files.next();
    paths.sort();
    QMap<QString, QStringList> found;
    for (const QString& path : paths) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(f.readAll());
        if (source.contains(QLatin1String("harvest: runs until stopped")))
            continue;
        for (const QString& text : stringLiterals(source)) {
            const QString name = commandOf(text, commands, builtins);
            if (!name.isEmpty() && found.value(name).size() < 2 && !found.value(name).contains(text))
                found[name] << text;
        }
    }
    std::vector<Line> out;
    QStringList names(commands.begin(), commands.end());
    names.sort();
    for (const QString& name : names) {
        const QStringList lines = found.value(name);
        if (lines.isEmpty())
            out.push_back({name, name + QStringLiteral(" [4 1; 1 3]")});
        for (const QString& text : lines)
            out.push_back({name, text});
    }
    return out;
}

const std::vector<Line>& allLines()
{
    static const std::vector<Line> lines = harvest();
    return lines;
}

std::string lineName(const ::testing::TestParamInfo<Line>& info)
{
    return nvrtest::caseName(info.index, info.param.text.toUtf8().constData());
}

class CommandWrites : public ::testing::TestWithParam<Line>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_previous = QDir::currentPath();
        // Lines that write files write them here.
        QDir::setCurrent(m_folder.path());
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

TEST_P(CommandWrites, NoNameButAns)
{
    const Line& l = GetParam();
    nvrtest::ErrorKeepingDisplay display;
    WorkspaceStore store;
    ConsoleSession session(&display);
    session.setWorkspace(&store);
    session.runTypedLine(QStringLiteral("A = [4 1; 1 3]; B = [2 0; 0 1]; b = [1; 2]; x = [1 2 3 4]; y = [2 4 6 8];"));
    ASSERT_TRUE(display.errors.isEmpty()) << display.errors.join(u' ').toStdString();
    QSet<QString> written;
    QObject::connect(&store, &WorkspaceStore::variableAdded, [&written](const QString& n) { written.insert(n); });
    QObject::connect(&store, &WorkspaceStore::variableChanged, [&written](const QString& n) { written.insert(n); });
    session.runTypedLine(l.text + QLatin1Char(';'));
    written.remove(QStringLiteral("ans"));
    QStringList names(written.begin(), written.end());
    names.sort();
    // Command syntax of values reaches the built-in, which writes none of them.
    if (stillWriting().contains(l.command)) {
        for (const QString& n : names)
            EXPECT_TRUE(stillWriting().value(l.command).contains(n)) << l.text.toStdString() << " wrote " << n.toStdString();
        return;
    }
    EXPECT_TRUE(names.isEmpty()) << l.text.toStdString() << " wrote " << names.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CommandWrites, ::testing::ValuesIn(allLines()), lineName);

// Every listed writer is a command of the catalogue, so the list stays true.
TEST(CommandWritersList, NamesCommandsOfTheCatalogue)
{
    const QStringList all = CommandCatalogue::allNames();
    for (auto it = writers().cbegin(); it != writers().cend(); ++it)
        EXPECT_TRUE(all.contains(it.key())) << it.key().toStdString() << " (" << it.value() << ") is no command";
}

// sparse_gen, once the one example of a command writing "A" besides "ans".
TEST(SparseGenWrites, OnlyAns)
{
    CommandRegistry::instance().initialize();
    nvrtest::ErrorKeepingDisplay display;
    WorkspaceStore store;
    ConsoleSession session(&display);
    session.setWorkspace(&store);
    session.runTypedLine(QStringLiteral("sparse_gen laplacian 3"));
    EXPECT_EQ(store.getVariableNames(), QStringList{QStringLiteral("ans")});
    session.runTypedLine(QStringLiteral("sparse_gen rand 4 5 0.5;"));
    EXPECT_EQ(store.getVariableNames(), QStringList{QStringLiteral("ans")});
    EXPECT_EQ(store.getVariable(QStringLiteral("ans")).data.value<NVRMatrixDouble>().rows(), 4);
}

}  // namespace
