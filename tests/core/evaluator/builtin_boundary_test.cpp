// The dispatcher is the one place a built-in's exception becomes a result:
// a function registered to throw answers in the wording registered with it,
// on each route the dispatcher has (the name table, the element-wise
// fallback, the signal-processing library).
#include "EvaluatorTestSupport.h"

#include "core/BuiltinTable.h"
#include "core/CallArguments.h"
#include "core/InterruptPoll.h"

#include <functional>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace {

using Raise = std::function<void()>;

// Puts a throwing function and a wording on a name of one route for the
// length of a test, then gives the name back what it had.
class Swapped {
public:
    // The name must exist on some route. The old wording is saved before anything is replaced, and
    // the route found here decides what the destructor puts back.
    Swapped(const QString& name, const Raise& raise, const BuiltinTable::Failure& failure) : m_name(name)
    {
        BuiltinTable& table = BuiltinTable::instance();
        // Copied, since the pointer leads into the table that is about to change. Null leaves the
        // member empty, meaning the name had no wording.
        if (const BuiltinTable::Failure* before = table.failureOf(name))
            m_failure = *before;
        const BuiltinTable::Entry* entry = table.find(name);
        if (entry && entry->signal) {
            m_signal = table.signalLibrary();
            // Signal names share one library function, so this replaces it for all of them while
            // the object lives. The lambda holds its own copy of raise because it outlives the
            // constructor call.
            table.setSignalLibrary([raise](NVRExpressionEvaluator&, const QString&, const CallArguments&) {
                raise();
                return makeResult(Success, QString());
            });
            table.setSignalFailure(name, failure);
            return;
        }
        // Without a table entry the name has to be a fallback, as the result is dereferenced
        // unchecked. The entry is copied so that the original function survives the add below.
        m_entry = entry ? *entry : *table.findFallback(name);
        table.add(name,
                  [raise](NVRExpressionEvaluator&, const CallArguments&) {
                      raise();
                      return makeResult(Success, QString());
                  },
                  failure);
    }
    // A saved library function marks the signal route; otherwise the saved entry goes back. A name
    // that had no wording gets a default Failure, which the table reports as none.
    ~Swapped()
    {
        BuiltinTable& table = BuiltinTable::instance();
        const BuiltinTable::Failure failure = m_failure.value_or(BuiltinTable::Failure());
        if (m_signal) {
            table.setSignalLibrary(m_signal);
            table.setSignalFailure(m_name, failure);
        } else {
            table.add(m_name, m_entry.function, failure);
        }
    }
    // A copy would restore the name a second time, perhaps over a later swap.
    Swapped(const Swapped&) = delete;
    Swapped& operator=(const Swapped&) = delete;

private:
    QString m_name;
    // Filled only on the table and fallback routes; on the signal route it stays default and is
    // not read.
    BuiltinTable::Entry m_entry;
    BuiltinTable::SignalFunction m_signal;
    std::optional<BuiltinTable::Failure> m_failure;
};

struct ThrowCase {
    const char* label;
    Raise raise;
    BuiltinTable::Failure failure;
    int status;
    // %1: the name as called; the interrupted message when null.
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw bytes
// of the struct.
inline void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.label; }

void raiseText() { throw std::runtime_error("kernel refused"); }

const char* const kContext = "BuiltinBoundaryTest";

// With no name in the wording, %1 takes the exception's text; with one, %1 is that name and %2 the
// text. BuiltWording makes its pattern by a call: filling "probe: %1" with "inner: %1" leaves one
// marker, which then takes "kernel refused". The last two cases register "probe failed: %1" to
// show that an interrupt and exhausted memory ignore it.
const ThrowCase kCases[] = {
    {"Worded", &raiseText, {kContext, "probe failed: %1"}, ComputationError, "probe failed: kernel refused"},
    {"WordedWithName", &raiseText, {kContext, "%1 failed: %2", QStringLiteral("PROBE")}, ComputationError,
     "PROBE failed: kernel refused"},
    {"OwnStatus", &raiseText, {kContext, "probe refused: %1", QString(), ArgumentError}, ArgumentError,
     "probe refused: kernel refused"},
    {"BuiltWording",
     &raiseText,
     BuiltinTable::Failure([] { return QStringLiteral("probe: %1").arg(QStringLiteral("inner: %1")); }),
     ComputationError,
     "probe: inner: kernel refused"},
    {"Bare", &raiseText, BuiltinTable::Failure(), ComputationError, "kernel refused"},
    {"Interrupted", [] { throw InterruptPoll::Stopped(); }, {kContext, "probe failed: %1"}, GeneralError, nullptr},
    {"OutOfMemory", [] { throw std::bad_alloc(); }, {kContext, "probe failed: %1"}, ComputationError,
     "Out of memory in %1"},
};

// One name of each route of the dispatcher.
const char* const kRoutes[] = {"fminimax", "acoth", "hann"};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BuiltinBoundary : public EvaluatorFixture, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(BuiltinBoundary, AnswersInTheRegisteredWording)
{
    const ThrowCase& c = GetParam();
    for (const char* route : kRoutes) {
        const QString name = QString::fromLatin1(route);
        // Lives for one pass of the loop, so each route is restored before the next is swapped.
        const Swapped swapped(name, c.raise, c.failure);
        const EvaluationResult r = ev.evaluateFunction(name, {QStringLiteral("1")});
        // The called name fills %1 where the message has it: OutOfMemory on hann expects "Out of
        // memory in hann". Other messages come through unchanged.
        const QString expected =
            c.message ? QString::fromUtf8(c.message).arg(name) : NVRExpressionEvaluator::interruptedMessage();
        EXPECT_EQ(r.status, c.status) << route;
        EXPECT_EQ(r.errorMessage, expected) << route;
    }
}

// The label becomes part of the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Exceptions, BuiltinBoundary, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ThrowCase>& info) { return std::string(info.param.label); });

// The table is one shared instance, so a swap left in place would reach later tests in the same
// process.
TEST(BuiltinBoundaryTable, ASwappedNameGetsItsWordingBack)
{
    BuiltinTable& table = BuiltinTable::instance();
    ASSERT_NE(table.failureOf(QStringLiteral("svd")), nullptr);
    // The pattern is taken as a string now, since the swap replaces the wording it is read from.
    const QString before = table.failureOf(QStringLiteral("svd"))->pattern();
    {
        const Swapped swapped(QStringLiteral("svd"), &raiseText, BuiltinTable::Failure());
        // Registering a default Failure clears the wording, so the later check cannot pass merely
        // because the swap left it alone.
        EXPECT_EQ(table.failureOf(QStringLiteral("svd")), nullptr);
    }
    ASSERT_NE(table.failureOf(QStringLiteral("svd")), nullptr);
    EXPECT_EQ(table.failureOf(QStringLiteral("svd"))->pattern(), before);
    // A signal wording goes on a signal name only.
    EXPECT_FALSE(table.setSignalFailure(QStringLiteral("svd"), {kContext, "probe failed: %1"}));
}

}  // namespace
