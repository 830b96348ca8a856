// An option held in a variable is the option typed. The call forms are
// harvested from the project's own tests: every call of a name of the
// built-in table, written with literal arguments only, that has a quoted
// argument. Each runs as written and again with every quoted argument first
// stored in a variable; the two must print the same.
#include "commands/CommandRegistry.h"
#include "commands/session/ConsoleDisplay.h"
#include "commands/session/ConsoleSession.h"
#include "core/BuiltinTable.h"
#include "core/WorkspaceStore.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <string>
#include <vector>

namespace {

class Transcript : public ConsoleDisplay
{
public:
    void appendOutput(const QString& text) override { shown << text; }
    void appendColoredText(const QString& text, const QColor&, int) override { shown << text; }
    void appendError(const QString& text) override { shown << QStringLiteral("error: ") + text; }
    void clearOutput() override {}
    int lineCount() const override { return 0; }
    bool requestPython(const QString&) override { return false; }

    QStringList shown;
};

struct OptionCall {
    QString literal;      // the call as harvested
    QString assignments;  // the quoted arguments stored in variables
    QString held;         // the call reading those variables
    QList<std::pair<QString, QString>> variables;  // each variable and the literal it holds
};

void PrintTo(const OptionCall& c, std::ostream* os) { *os << c.literal.toStdString(); }

// The top-level arguments of the call whose "(" is at open, and the index of
// its ")"; false when the text ends first.
bool splitCall(const QString& text, int open, QStringList* args, int* close)
{
    int depth = 0;
    bool quoted = false;
    int start = open + 1;
    for (int k = open; k < text.size(); ++k) {
        const QChar c = text.at(k);
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if (c == u')' || c == u']' || c == u'}') {
            if (--depth == 0) {
                *args << text.mid(start, k - start).trimmed();
                *close = k;
                return true;
            }
        } else if (c == u',' && depth == 1) {
            *args << text.mid(start, k - start).trimmed();
            start = k + 1;
        }
    }
    return false;
}

// Names that wait on the user, and the listings of the workspace (which
// holds the option variables too).
bool waits(const QString& name)
{
    static const QSet<QString> names{QStringLiteral("pause"), QStringLiteral("input"), QStringLiteral("keyboard"),
                                      QStringLiteral("waitforbuttonpress"), QStringLiteral("ginput"),
                                      QStringLiteral("who"), QStringLiteral("whos")};
    return names.contains(name);
}

bool isOptionLiteral(const QString& arg)
{
    static const QRegularExpression word(QStringLiteral("^'[A-Za-z][A-Za-z0-9 _.-]*'$"));
    return word.match(arg).hasMatch();
}

// Arguments made of numbers, brackets, operators and quoted words only: the
// call needs no variable of its test.
bool literalOnly(const QStringList& args)
{
    static const QRegularExpression name(QStringLiteral("(?<!['A-Za-z0-9_])[A-Za-z_]\\w*"));
    for (const QString& a : args) {
        QString outsideQuotes = a;
        outsideQuotes.replace(QRegularExpression(QStringLiteral("'[^']*'")), QStringLiteral("''"));
        auto it = name.globalMatch(outsideQuotes);
        while (it.hasNext()) {
            const QString n = it.next().captured();
            if (n != QLatin1String("pi") && n != QLatin1String("e") && n != QLatin1String("Inf")
                && n != QLatin1String("NaN") && n != QLatin1String("inf") && n != QLatin1String("nan"))
                return false;
        }
    }
    return true;
}

void harvestText(const QString& text, const QSet<QString>& names, QSet<QString>* seen, std::vector<OptionCall>* out)
{
    static const QRegularExpression callee(QStringLiteral("(?<![A-Za-z0-9_.])([A-Za-z_]\\w*)\\("));
    auto it = callee.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!names.contains(m.captured(1)) || waits(m.captured(1)))
            continue;
        QStringList args;
        int close = 0;
        if (!splitCall(text, m.capturedEnd() - 1, &args, &close) || !literalOnly(args))
            continue;
        OptionCall c;
        c.literal = text.mid(m.capturedStart(), close + 1 - m.capturedStart());
        if (seen->contains(c.literal))
            continue;
        QStringList held = args;
        for (int k = 0; k < args.size(); ++k) {
            if (!isOptionLiteral(args.at(k)))
                continue;
            const QString variable = QStringLiteral("opt%1").arg(k + 1);
            c.assignments += QStringLiteral("%1 = %2; ").arg(variable, args.at(k));
            c.variables.append({variable, args.at(k)});
            held[k] = variable;
        }
        if (c.assignments.isEmpty())
            continue;
        seen->insert(c.literal);
        c.held = m.captured(1) + QLatin1Char('(') + held.join(QStringLiteral(", ")) + QLatin1Char(')');
        out->push_back(c);
    }
}

std::vector<OptionCall> harvested()
{
    const QStringList table = BuiltinTable::names();
    const QSet<QString> names(table.begin(), table.end());
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    std::vector<OptionCall> out;
    QSet<QString> seen;
    QDirIterator files(QStringLiteral(NUVREL_TESTS_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(f.readAll());
        auto it = literal.globalMatch(source);
        while (it.hasNext()) {
            QString text = it.next().captured(1);
            text.replace(QStringLiteral("\\\""), QStringLiteral("\"")).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
            harvestText(text, names, &seen, &out);
        }
    }
    return out;
}

std::string callName(const ::testing::TestParamInfo<OptionCall>& info)
{
    return nvrtest::caseName(info.index, info.param.literal.toUtf8().constData());
}

QStringList shownBy(const QString& line)
{
    Transcript display;
    WorkspaceStore store;
    ConsoleSession session(&display);
    session.setWorkspace(&store);
    session.runTypedLine(line);
    return display.shown;
}

class OptionsInVariables : public ::testing::TestWithParam<OptionCall>
{
protected:
    static void SetUpTestSuite() { CommandRegistry::instance().initialize(); }
};

TEST_P(OptionsInVariables, HeldOptionIsTheTypedOption)
{
    const OptionCall& c = GetParam();
    const QString typed = QStringLiteral("r = ") + c.literal;
    const QStringList first = shownBy(typed);
    // Random draws and clocks answer anew each time: nothing to compare.
    if (first != shownBy(typed))
        GTEST_SKIP() << "answers differ from run to run";
    const QString viaVariables = c.assignments + QStringLiteral("r = ") + c.held;
    // A message naming an argument as typed names the variable.
    QString shown = shownBy(viaVariables).join(u'\n');
    for (const auto& [variable, literal] : c.variables)
        shown.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(variable)), literal);
    // A syntax error names its column, which the assignments before it move.
    static const QRegularExpression column(QStringLiteral("^(error: Parse error at line \\d+), column \\d+:"),
                                                QRegularExpression::MultilineOption);
    shown.replace(column, QStringLiteral("\\1:"));
    QString typedShown = first.join(u'\n');
    typedShown.replace(column, QStringLiteral("\\1:"));
    EXPECT_EQ(shown.toStdString(), typedShown.toStdString()) << viaVariables.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Harvested, OptionsInVariables, ::testing::ValuesIn(harvested()), callName);

} // namespace
