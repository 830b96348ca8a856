// Calls take values: whatever a callee answers (a value or a refusal), each
// argument of its call is evaluated exactly once, left to right, before it
// runs. Generated over every name a user can call as a function: the
// built-in table, the element-wise and signal names and the Python
// fallback's names, each with one to three arguments that print a marker
// when they are evaluated.
#include "commands/CommandRegistry.h"
#include "commands/session/ConsoleDisplay.h"
#include "commands/session/ConsoleSession.h"
#include "core/BuiltinTable.h"
#include "core/SyntaxNames.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <string>
#include <vector>

namespace {

// Keeps everything printed, in order, as one stream.
class PrintedStream : public ConsoleDisplay
{
public:
    void appendOutput(const QString& text) override { printed += text; }
    void appendColoredText(const QString& text, const QColor&, int) override { printed += text; }
    void appendError(const QString& text) override { errors << text; }
    void clearOutput() override {}
    int lineCount() const override { return 0; }
    bool requestPython(const QString&) override { return false; }

    QString printed;
    QStringList errors;
};

struct Call {
    QString name;
    int arguments = 1;
};

void PrintTo(const Call& c, std::ostream* os) { *os << c.name.toStdString() << "/" << c.arguments; }

// Names whose call waits on the user or the clock for as long as a marker's
// value says (a marker is worth a few seconds to pause).
bool waits(const QString& name)
{
    static const QSet<QString> names{QStringLiteral("pause"), QStringLiteral("input"), QStringLiteral("keyboard"),
                                      QStringLiteral("waitforbuttonpress"), QStringLiteral("ginput")};
    return names.contains(name);
}

std::vector<Call> calls()
{
    QStringList names = BuiltinTable::names();
    names << BuiltinTable::fallbackNames() << BuiltinTable::signalNames()
          << NVRExpressionEvaluator::pythonFunctionNames();
    std::vector<Call> out;
    QSet<QString> seen;
    for (const QString& name : names) {
        if (seen.contains(name) || !SyntaxNames::isName(name) || waits(name))
            continue;
        seen.insert(name);
        for (int n = 1; n <= 3; ++n)
            out.push_back({name, n});
    }
    return out;
}

std::string callName(const ::testing::TestParamInfo<Call>& info)
{
    return nvrtest::caseName(info.index, (info.param.name + QString::number(info.param.arguments)).toUtf8().constData());
}

// The markers printed, in the order they were printed.
QStringList markersIn(const QString& printed)
{
    static const QRegularExpression marker(QStringLiteral("<a(\\d)>"));
    QStringList out;
    auto it = marker.globalMatch(printed);
    while (it.hasNext())
        out << it.next().captured(1);
    return out;
}

class ArgumentsOnce : public ::testing::TestWithParam<Call>
{
protected:
    static void SetUpTestSuite() { CommandRegistry::instance().initialize(); }
};

TEST_P(ArgumentsOnce, EachEvaluatedOnceInOrder)
{
    const Call& c = GetParam();
    QStringList arguments;
    QStringList expected;
    for (int k = 1; k <= c.arguments; ++k) {
        // fprintf's value is the count of bytes it wrote: 4, a small whole number.
        arguments << QStringLiteral("fprintf('<a%1>')").arg(k);
        expected << QString::number(k);
    }
    PrintedStream display;
    WorkspaceStore store;
    ConsoleSession session(&display);
    session.setWorkspace(&store);
    const QString line = QStringLiteral("r = %1(%2);").arg(c.name, arguments.join(QStringLiteral(", ")));
    session.runTypedLine(line);
    EXPECT_EQ(markersIn(display.printed), expected)
        << line.toStdString() << " printed «" << display.printed.toStdString() << "»"
        << (display.errors.isEmpty() ? std::string() : " and answered: " + display.errors.join(u' ').toStdString());
}

INSTANTIATE_TEST_SUITE_P(EveryName, ArgumentsOnce, ::testing::ValuesIn(calls()), callName);

} // namespace
