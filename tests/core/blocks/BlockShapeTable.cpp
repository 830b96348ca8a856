/*
 * Supplies the block programs that the parameterised tests run, and a route that lets BlockRunner
 * run them without a window. The route evaluates each statement's text against its own store and
 * passes a failed result's message to showError. Between beginCatching and endCatching that
 * message goes to a single caught slot, and at other times it joins the errors list, so a test can
 * tell an error that was shown from one a try took. After a run, scalar reads back what the
 * statements left in the same store.
 */
#include "BlockShapeTable.h"
#include "core/CaughtError.h"


#include <cmath>

namespace blocktest {

using Flow = BlockRunner::Flow;

// The table is built on the first call and the same one is returned from then on. Row names become
// part of the generated test names, so each must be unique and hold only letters, digits and
// underscores.
const std::vector<Shape>& shapes()
{
    // The expected values follow from the passes. ForStepDown adds 10 + 7 + 4 + 1 = 22 and leaves
    // i at 1, and ForMatrixColumns takes a column per pass, 1*3 + 2*4 = 11. BreakContinue skips 3
    // and stops at 6, so 1 + 2 + 4 + 5 = 12. ReturnInForInWhileInsideTry counts four inner passes
    // for k = 1 and two for k = 2, giving 6. A null error on a Failed row leaves the wording
    // unchecked here.
    static const std::vector<Shape> table = {
        {"IfElseifElse", "x = 1;\nif x > 2\n y = 1;\nelseif x > 0\n y = 2;\nelse\n y = 3;\nend", Flow::Next, {{"y", 2}},
         nullptr},
        {"IfElseTaken", "x = -1;\nif x > 2\n y = 1;\nelseif x > 0\n y = 2;\nelse\n y = 3;\nend", Flow::Next,
         {{"y", 3}}, nullptr},
        {"IfNoBranch", "y = 5;\nif 0\n y = 1;\nend", Flow::Next, {{"y", 5}}, nullptr},
        {"While", "k = 0; s = 0;\nwhile k < 5\n k = k + 1;\n s = s + k;\nend", Flow::Next, {{"k", 5}, {"s", 15}},
         nullptr},
        {"ForRange", "s = 0;\nfor i = 1:4\n s = s + i;\nend", Flow::Next, {{"s", 10}, {"i", 4}}, nullptr},
        {"ForStepDown", "s = 0;\nfor i = 10:-3:1\n s = s + i;\nend", Flow::Next, {{"s", 22}, {"i", 1}}, nullptr},
        {"ForEmptyRange", "s = 7;\nfor i = 3:1\n s = 0;\nend", Flow::Next, {{"s", 7}}, nullptr},
        {"ForMatrixColumns", "s = 0;\nfor c = [1 2; 3 4]\n s = s + c(1) * c(2);\nend", Flow::Next, {{"s", 11}},
         nullptr},
        {"ForRowOfValues", "s = 0;\nfor v = [2 5 9]\n s = s * 10 + v;\nend", Flow::Next, {{"s", 259}}, nullptr},
        {"ForText", "n = 0;\nfor ch = 'abc'\n n = n + 1;\nend", Flow::Next, {{"n", 3}}, nullptr},
        {"SwitchNumber", "v = 3;\nswitch v\ncase 1\n r = 10;\ncase {2, 3}\n r = 20;\notherwise\n r = 30;\nend",
         Flow::Next, {{"r", 20}}, nullptr},
        {"SwitchOtherwise", "v = 7;\nswitch v\ncase 1\n r = 10;\notherwise\n r = 30;\nend", Flow::Next, {{"r", 30}},
         nullptr},
        {"SwitchText", "t = 'bb';\nswitch t\ncase 'a'\n r = 1;\ncase 'bb'\n r = 2;\nend", Flow::Next, {{"r", 2}},
         nullptr},
        {"TryCatch", "r = 0;\ntry\n q = noSuchName + 1;\n r = 5;\ncatch e\n r = 1;\nend", Flow::Next, {{"r", 1}},
         nullptr},
        {"TryWithoutError", "r = 0;\ntry\n r = 5;\ncatch e\n r = 1;\nend", Flow::Next, {{"r", 5}}, nullptr},
        {"TryWithoutVariable", "r = 0;\ntry\n q = noSuchName;\ncatch\n r = 2;\nend", Flow::Next, {{"r", 2}},
         nullptr},
        {"TryMessageReadAfter", "try\n error('boom %d', 4);\ncatch err\nend\nm = numel(err.message);", Flow::Next,
         {{"m", 6}}, nullptr},
        {"BreakContinue",
         "s = 0;\nfor i = 1:10\n if i == 3\n  continue;\n end\n if i > 5\n  break;\n end\n s = s + i;\nend",
         Flow::Next, {{"s", 12}, {"i", 6}}, nullptr},
        {"WhileBreak", "k = 0;\nwhile 1\n k = k + 1;\n if k >= 4\n  break;\n end\nend", Flow::Next, {{"k", 4}},
         nullptr},
        {"WhileContinue", "k = 0; s = 0;\nwhile k < 6\n k = k + 1;\n if mod(k, 2) == 0\n  continue;\n end\n s = s + k;\nend",
         Flow::Next, {{"k", 6}, {"s", 9}}, nullptr},
        {"ReturnEndsList", "r = 1;\nif 1\n return;\nend\nr = 2;", Flow::Return, {{"r", 1}}, nullptr},
        {"ReturnInLoop", "s = 0;\nfor i = 1:5\n s = s + i;\n if i == 2\n  return;\n end\nend\ns = 100;", Flow::Return,
         {{"s", 3}}, nullptr},
        {"ReturnInForInsideTry",
         "s = 0;\ntry\n for i = 1:5\n  s = s + i;\n  if i == 2\n   return;\n  end\n end\ncatch e\n s = -1;\nend\ns = 100;",
         Flow::Return, {{"s", 3}, {"i", 2}}, nullptr},
        {"ReturnInForInWhileInsideTry",
         "s = 0; k = 0;\ntry\n while k < 3\n  k = k + 1;\n  for i = 1:4\n   s = s + 1;\n   if i == 2 && k == 2\n    return;\n"
         "   end\n  end\n end\ncatch e\n s = -1;\nend\ns = 100;",
         Flow::Return, {{"s", 6}, {"k", 2}}, nullptr},
        {"CatchKeepsIdentifier",
         "try\n error('my:own', 'boom %d', 4);\ncatch err\nend\nn = numel(err.identifier);", Flow::Next,
         {{"n", 6}}, nullptr},
        {"NestedForWhile", "s = 0;\nfor i = 1:3\n j = 0;\n while j < i\n  j = j + 1;\n  s = s + j;\n end\nend",
         Flow::Next, {{"s", 10}}, nullptr},
        {"NestedBreakLeavesInner",
         "s = 0;\nfor i = 1:3\n for j = 1:3\n  if j == 2\n   break;\n  end\n  s = s + 10 * i + j;\n end\nend", Flow::Next,
         {{"s", 63}}, nullptr},
        {"NestedSwitchIfInWhile",
         "k = 0; s = 0;\nwhile k < 4\n k = k + 1;\n switch k\n case {1, 3}\n  if k == 1\n   s = s + 1;\n  else\n   s = s + 3;\n"
         "  end\n otherwise\n  s = s + 10;\n end\nend",
         Flow::Next, {{"k", 4}, {"s", 24}}, nullptr},
        {"TryInsideFor",
         "s = 0;\nfor i = 1:3\n try\n  if i == 2\n   error('two');\n  end\n  s = s + i;\n catch e\n  s = s + 100;\n end\nend",
         Flow::Next, {{"s", 104}, {"i", 3}}, nullptr},
        {"ForInsideIfBreaks", "s = 0;\nif 1\n for i = 1:5\n  if i > 3\n   break;\n  end\n  s = s + i;\n end\nend",
         Flow::Next, {{"s", 6}, {"i", 4}}, nullptr},
        {"BreakOutsideLoop", "r = 1;\nbreak\nr = 2;", Flow::Failed, {{"r", 1}},
         "'break' can only be used inside a for or while loop"},
        {"FailedStatementEndsLoop", "s = 0;\nfor i = 1:3\n s = s + i;\n q = noSuchName;\nend", Flow::Failed,
         {{"s", 1}, {"i", 1}}, nullptr},
        {"FailedInsideIfInsideWhile", "k = 0;\nwhile k < 3\n k = k + 1;\n if k == 2\n  q = noSuchName;\n end\nend",
         Flow::Failed, {{"k", 2}}, nullptr},
        {"FailedCondition", "x = 1;\nif noSuchName > 1\n x = 2;\nend", Flow::Failed, {{"x", 1}}, nullptr},
        {"FailedSwitchCase", "v = 1;\nswitch v\ncase noSuchName\n v = 2;\nend", Flow::Failed, {{"v", 1}}, nullptr},
    };
    return table;
}

// The evaluator keeps working on the address it is given here, so m_store must stay declared
// before m_ev: members are built in declaration order and destroyed in reverse.
RecordingRoute::RecordingRoute() : m_ev(&m_store) {}

bool RecordingRoute::runStatement(const TypedStatement& s)
{
    const EvaluationResult r = m_ev.evaluate(s.text);
    if (r.status == Success)
        return true;
    // Goes through showError rather than straight to the errors list, so that a statement failing
    // inside a try is caught.
    showError(r.errorMessage);
    return false;
}

// Hands the result back whole and reports nothing, so a failure here leaves errors and the caught
// message as they were.
EvaluationResult RecordingRoute::evaluate(const QString& text)
{
    return m_ev.evaluate(text);
}

void RecordingRoute::showError(const QString& message)
{
    // While catching, a later message replaces an earlier one. Outside a try, messages pile up in
    // the order shown.
    if (m_catching)
        m_caught = message;
    else
        errors << message;
}

bool RecordingRoute::interrupted()
{
    EvaluationResult r;
    // The result carries a message to show only when the check answers true.
    if (!m_ev.checkInterrupt(&r))
        return false;
    showError(r.errorMessage);
    return true;
}

void RecordingRoute::noteFailedLine(int line, const QString&)
{
    failedLines.push_back(line);
}

void RecordingRoute::beginCatching()
{
    m_catching = true;
    // endCatching leaves the old message in place, so without this a try that runs cleanly would
    // report the error of the one before it.
    m_caught.clear();
}

bool RecordingRoute::endCatching(QString* message)
{
    m_catching = false;
    *message = m_caught;
    // The text itself is the sign that something was caught, so an empty message counts as no
    // error.
    return !m_caught.isEmpty();
}

void RecordingRoute::bindCaught(const QString& variable, const QString& message)
{
    caughtAs = variable;
    caughtMessage = message;
    // Stored as a struct so that later statements can read its fields: in TryMessageReadAfter
    // err.message is 'boom 4', whose length is the expected 6.
    m_store.setVariable(variable, StructType, CaughtError::fields(message), QString());
}

NVRExpressionEvaluator* RecordingRoute::evaluator() const
{
    // Both members are mutable so that these const accessors can hand out plain pointers. The
    // route still owns them, and the pointers last only as long as it does.
    return &m_ev;
}

WorkspaceStore* RecordingRoute::store() const
{
    return &m_store;
}

double RecordingRoute::scalar(const char* name) const
{
    // NaN equals nothing, itself included, so a name that yields no number cannot pass an equality
    // check by accident.
    double x = std::nan("");
    m_ev.evaluate(QString::fromUtf8(name)).toDouble(&x);
    return x;
}

} // namespace blocktest
