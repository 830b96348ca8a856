// The commands layer's one catch: whatever a command's run() throws becomes
// its failure message, worded by the step it broke in and shown on the
// command's own channel, and a false result.
#include "commands/GuardedCommand.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "tests/support/CommandTestSupport.h"

#include <gtest/gtest.h>

#include <new>
#include <ostream>
#include <stdexcept>

namespace {

enum class Thrown { Runtime, Memory, Interrupt, Other };

[[noreturn]] void throwOne(Thrown thrown)
{
    switch (thrown) {
    case Thrown::Runtime: throw std::runtime_error("probe broke");
    case Thrown::Memory: throw std::bad_alloc();
    case Thrown::Interrupt: throw InterruptPoll::Stopped();
    case Thrown::Other: break;
    }
    throw 7;
}

// Where the throw happens: outside any step, inside a worded step (framed,
// bare or as output), after a worded step ended, inside nested steps.
enum class Step { None, Framed, Bare, Output, Ended, Nested };

class ThrowingCommand : public GuardedCommand
{
public:
    ThrowingCommand(Thrown thrown, Step step)
        : GuardedCommand(QStringLiteral("probe"), QStringLiteral("throws")), thrown(thrown), step(step)
    {
    }
    bool validateArgs(const QStringList&) const override { return true; }
    QString getUsage() const override { return QString(); }

protected:
    bool run(const QString&, ConsoleOutput*) override
    {
        const QString pattern = QStringLiteral("Probe step failed: %1");
        switch (step) {
        case Step::None: throwOne(thrown);
        case Step::Framed: {
            const FailureScope wording(this, pattern);
            throwOne(thrown);
        }
        case Step::Bare: {
            const FailureScope wording(this, pattern, Line::Bare);
            throwOne(thrown);
        }
        case Step::Output: {
            const FailureScope wording(this, pattern, Line::Output);
            throwOne(thrown);
        }
        case Step::Ended: {
            const FailureScope wording(this, pattern, Line::Bare);
        }
            throwOne(thrown);
        case Step::Nested: {
            const FailureScope outer(this, QStringLiteral("Outer: %1"));
            {
                const FailureScope inner(this, QStringLiteral("Inner: %1"));
            }
            throwOne(thrown);
        }
        }
        return true;
    }

public:
    Thrown thrown;
    Step step;
};

struct Row {
    const char* name;
    Thrown thrown;
    Step step;
    const char* error;  // the error line; "@" stands for the interruption's message
    const char* output; // the output line instead, for a step shown as output
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

QString expected(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('@'), NVRExpressionEvaluator::interruptedMessage());
}

const Row kRows[] = {
    {"RuntimeError", Thrown::Runtime, Step::None, "Error in probe: probe broke", nullptr},
    {"OutOfMemory", Thrown::Memory, Step::None, "Error in probe: Out of memory", nullptr},
    {"Interrupted", Thrown::Interrupt, Step::None, "Error in probe: @", nullptr},
    {"NoStdException", Thrown::Other, Step::None, "Error in probe: Unknown error", nullptr},
    {"RuntimeErrorInStep", Thrown::Runtime, Step::Framed, "Error in probe: Probe step failed: probe broke", nullptr},
    {"OutOfMemoryInStep", Thrown::Memory, Step::Framed, "Error in probe: Probe step failed: Out of memory", nullptr},
    // Ctrl+C is no failure of the step: its message stands alone.
    {"InterruptedInStep", Thrown::Interrupt, Step::Framed, "Error in probe: @", nullptr},
    {"RuntimeErrorInBareStep", Thrown::Runtime, Step::Bare, "Probe step failed: probe broke", nullptr},
    {"InterruptedInBareStep", Thrown::Interrupt, Step::Bare, "@", nullptr},
    {"RuntimeErrorInOutputStep", Thrown::Runtime, Step::Output, nullptr, "Probe step failed: probe broke"},
    {"InterruptedInOutputStep", Thrown::Interrupt, Step::Output, nullptr, "@"},
    {"RuntimeErrorAfterStep", Thrown::Runtime, Step::Ended, "Error in probe: probe broke", nullptr},
    {"RuntimeErrorAfterInnerStep", Thrown::Runtime, Step::Nested, "Error in probe: Outer: probe broke", nullptr},
};

class CommandBoundary : public ::testing::TestWithParam<Row>
{
};

TEST_P(CommandBoundary, GivesTheFailureOnTheCommandsChannel)
{
    const Row& row = GetParam();
    commandtest::RecordingConsole console;
    ThrowingCommand command(row.thrown, row.step);
    EXPECT_FALSE(command.execute(QStringLiteral("probe"), &console));
    const QStringList errors = row.error ? QStringList{expected(row.error)} : QStringList{};
    const QStringList lines = row.output ? QStringList{expected(row.output)} : QStringList{};
    EXPECT_EQ(console.errors, errors);
    EXPECT_EQ(console.lines, lines);
}

// Without a console nothing is shown and nothing escapes.
TEST_P(CommandBoundary, SilentRunStillFails)
{
    ThrowingCommand command(GetParam().thrown, GetParam().step);
    EXPECT_FALSE(command.execute(QStringLiteral("probe"), nullptr));
}

INSTANTIATE_TEST_SUITE_P(Rows, CommandBoundary, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// A command object run again: the step that failed last time does not word
// this run's failures.
TEST(CommandBoundaryRuns, EachRunStartsUnworded)
{
    commandtest::RecordingConsole console;
    ThrowingCommand command(Thrown::Runtime, Step::Bare);
    EXPECT_FALSE(command.execute(QStringLiteral("probe"), &console));
    command.step = Step::None;
    EXPECT_FALSE(command.execute(QStringLiteral("probe"), &console));
    EXPECT_EQ(console.errors, (QStringList{QStringLiteral("Probe step failed: probe broke"),
                                           QStringLiteral("Error in probe: probe broke")}));
}

} // namespace
