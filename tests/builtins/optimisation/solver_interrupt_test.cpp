// Ctrl+C (the interrupt flag) stops the solvers with the interruption:
// set before the call, at the first poll; set while the call runs (through
// the event loop, as the key press arrives), at the next poll.
#include "../../core/evaluator/EvaluatorTestSupport.h"
#include "tests/support/ParamNames.h"

#include <QTimer>

#include <vector>

namespace {

struct InterruptCase {
    const char* text;
};

void PrintTo(const InterruptCase& c, std::ostream* os) { *os << c.text; }

class SolverInterrupt : public EvaluatorFixture, public ::testing::WithParamInterface<InterruptCase> {
protected:
    void TearDown() override { NVRExpressionEvaluator::clearInterrupt(); }

    void expectInterrupted(const EvaluationResult& r)
    {
        EXPECT_NE(r.status, Success) << GetParam().text;
        EXPECT_EQ(r.errorMessage, NVRExpressionEvaluator::interruptedMessage()) << GetParam().text;
    }
};

TEST_P(SolverInterrupt, StopsWhenInterruptedBefore)
{
    NVRExpressionEvaluator::requestInterrupt();
    const EvaluationResult r = run(QString::fromUtf8(GetParam().text));
    NVRExpressionEvaluator::clearInterrupt();
    expectInterrupted(r);
}

// Each of these runs for seconds: the flag set at the first events the
// call lets in must end it.
TEST_P(SolverInterrupt, StopsWhenInterruptedWhileRunning)
{
    QTimer::singleShot(0, [] { NVRExpressionEvaluator::requestInterrupt(); });
    const EvaluationResult r = run(QString::fromUtf8(GetParam().text));
    NVRExpressionEvaluator::clearInterrupt();
    expectInterrupted(r);
}

INSTANTIATE_TEST_SUITE_P(Calls, SolverInterrupt,
                         ::testing::ValuesIn(std::vector<InterruptCase>{
                             {"fminimax(@(x) x.^2 - 2, 1:101)"},
                             {"fgoalattain(@(x) x.^2 - 2, 1:101, zeros(1, 101), ones(1, 101))"},
                             {"fminimax('x.^2 - 2', 1:101)"},
                         }),
                         nvrtest::namedBy(&InterruptCase::text));

}  // namespace
