/*
 * Drives a WorkspaceStore through its public calls and compares the signals it sends and the
 * records it holds with exact expectations. Most tests attach a SignalLog, change the store and
 * drain the log, so events left undrained would spill into the next comparison. Quiet and undo
 * scopes sit in braces of their own because they act when they are destroyed: the checks after the
 * closing brace see the result. The undo cases share one parameterised test, which runs each case
 * once announced and once inside a quiet scope.
 */
#include "base/LargeBlockCache.h"
#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace {

// Records every signal of a store as "signal:name".
struct SignalLog {
    // Grows until take() empties it. Checks for silence inside a scope read it directly, which
    // leaves its content in place.
    QStringList events;

    // The lambdas capture this and the connections have no context object, so they last as long as
    // the store does. The log must therefore stay at one address, and the store must not signal
    // once the log is gone.
    explicit SignalLog(WorkspaceStore& store)
    {
        QObject::connect(&store, &WorkspaceStore::variableAdded,
                         [this](const QString& n) { events << "added:" + n; });
        QObject::connect(&store, &WorkspaceStore::variableChanged,
                         [this](const QString& n) { events << "changed:" + n; });
        QObject::connect(&store, &WorkspaceStore::variableRemoved,
                         [this](const QString& n) { events << "removed:" + n; });
        QObject::connect(&store, &WorkspaceStore::variableOverwritten,
                         [this](const QString& n) { events << "overwritten:" + n; });
        QObject::connect(&store, &WorkspaceStore::cleared, [this] { events << "cleared"; });
    }

    // Hands over the events since the previous call and empties the log, so each comparison covers
    // only the steps between two calls. Called without using the result, it discards the events of
    // a preparation step.
    QStringList take()
    {
        QStringList out = events;
        events.clear();
        return out;
    }
};

} // namespace

TEST(WorkspaceStoreOps, WritesNotifyPerVariable)
{
    WorkspaceStore store;
    SignalLog log(store);
    store.addScalarVariable("x", 1.0);
    EXPECT_EQ(log.take(), (QStringList{"added:x"}));
    store.addScalarVariable("y", 2.0);
    EXPECT_EQ(log.take(), (QStringList{"added:y"}));
    // x exists by now, so the same call sends two events. The list is compared unsorted, which
    // fixes their order: the overwrite first, then the change.
    store.addScalarVariable("x", 3.0);
    EXPECT_EQ(log.take(), (QStringList{"overwritten:x", "changed:x"}));
    EXPECT_EQ(store.getVariable("x").value.toDouble(), 3.0);

    // New dimensions count as a change but not as an overwrite.
    store.setVariableDimensions("x", 4, 5);
    EXPECT_EQ(log.take(), (QStringList{"changed:x"}));
    // Resizing or removing a name the store does not hold must be silent, and the resize must not
    // create an entry on the way.
    store.setVariableDimensions("missing", 4, 5);
    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_FALSE(store.hasVariable("missing"));

    store.removeVariable("missing");
    EXPECT_TRUE(log.take().isEmpty());
    store.removeVariable("y");
    EXPECT_EQ(log.take(), (QStringList{"removed:y"}));
    // x is still in the store here, yet the clear sends a single event and no removed:x.
    store.clearVariables();
    EXPECT_EQ(log.take(), (QStringList{"cleared"}));
    EXPECT_EQ(store.count(), 0);
}

TEST(WorkspaceStoreOps, RecordsAndOrder)
{
    WorkspaceStore store;
    // An unknown name gives back a blank record instead of a failure, and its empty name is what
    // tells a caller that nothing was found.
    WorkspaceVariable missing = store.getVariable("nope");
    EXPECT_TRUE(missing.name.isEmpty());
    EXPECT_EQ(missing.type, 0);
    EXPECT_TRUE(missing.value.isNull());
    EXPECT_FALSE(missing.data.isValid());

    // Added out of order on purpose. The expected listing goes by character code, where B (66)
    // comes before a (97) and b (98), so neither insertion order nor a caseless sort would pass.
    store.addScalarVariable("b", 1);
    store.addScalarVariable("a", 1);
    store.addScalarVariable("B", 1);
    EXPECT_EQ(store.getVariableNames(), (QStringList{"B", "a", "b"}));

    // Text written this way is found in data alone while value stays null, so a reader of strings
    // has to go through data.
    store.setVariable("s", StringType, QVariant(QStringLiteral("hello")), QString());
    WorkspaceVariable s = store.getVariable("s");
    EXPECT_TRUE(s.value.isNull());
    EXPECT_EQ(s.data.toString(), QStringLiteral("hello"));
    EXPECT_TRUE(s.displayText.isEmpty());
    EXPECT_EQ(s.rows, 0);

    // Unlike the string above, a number can be read through value and data alike.
    store.setVariable("d", DoubleType, QVariant(2.5), QStringLiteral("Scalar"));
    EXPECT_EQ(store.getVariable("d").value.toDouble(), 2.5);
    EXPECT_EQ(store.getVariable("d").data.toDouble(), 2.5);

    store.addMatrixVariable("m", NVRMatrixDouble(3, 4));
    WorkspaceVariable m = store.getVariable("m");
    EXPECT_EQ(m.displayText, QStringLiteral("3x4 matrix"));
    EXPECT_EQ(m.rows, 3);
    EXPECT_EQ(m.cols, 4);
    EXPECT_STREQ(m.data.typeName(), "NVRMatrixDouble");

    // Built as 2 by 12, then shaped 2x3x4, which is the same 24 elements. The record must take
    // rows and cols from the first two dimensions of the shape, 2 and 3, and not report 12
    // columns.
    NVRMatrixDouble nd(2, 12);
    nd.setShape({2, 3, 4});
    store.addVariable("nd", MatrixType, NvrValue(nd), QString());
    EXPECT_EQ(store.getVariable("nd").rows, 2);
    EXPECT_EQ(store.getVariable("nd").cols, 3);
    EXPECT_EQ(store.getVariable("nd").displayText, QStringLiteral("2x3x4 array"));
    // A display text given by the caller wins over the generated one.
    store.addVariable("nd", MatrixType, NvrValue(nd), QStringLiteral("mine"));
    EXPECT_EQ(store.getVariable("nd").displayText, QStringLiteral("mine"));

    // A complex scalar is recorded as 1 by 1, whereas the real scalar k, written through the same
    // call, keeps 0 rows.
    store.addVariable("z", ComplexType, NvrValue(NVRComplex{1, 2}), QString());
    EXPECT_EQ(store.getVariable("z").rows, 1);
    EXPECT_EQ(store.getVariable("z").cols, 1);
    store.addVariable("k", DoubleType, NvrValue(1.0), QString());
    EXPECT_EQ(store.getVariable("k").rows, 0);

    // The types are compared with plain numbers here, so renumbering the type constants makes
    // these checks fail.
    store.addBooleanVariable("t", true);
    EXPECT_EQ(store.getVariable("t").type, 4);
    EXPECT_TRUE(store.getVariable("t").value.toBool());
    store.addStringVariable("str", QStringLiteral("文本"));
    EXPECT_EQ(store.getVariable("str").data.toString(), QStringLiteral("文本"));
    EXPECT_EQ(store.getVariable("str").type, 2);
}

// hasVariable answers from the store's own names after every kind of change.
TEST(WorkspaceStoreOps, HasVariableFollowsEveryChange)
{
    WorkspaceStore store;
    // Taken before anything is added, so that the last step can bring the store back to holding no
    // names.
    WorkspaceStore::Snapshot empty = store.snapshot();
    // Filled by the "snapshot" step and read by the "restore" step. The lambdas capture it by
    // reference and run only in the loop below, so those two steps must keep their order.
    WorkspaceStore::Snapshot withA;
    struct Step {
        const char* what;
        std::function<void()> change;
        // Must be written in the order getVariableNames gives, since the loop compares the whole
        // list and not just membership.
        QStringList present;
    };
    // All steps act on the same store, each starting where the one before it stopped. Releasing
    // the value of b keeps its name, and the two steps on a missing name must leave the list as it
    // was.
    const std::vector<Step> steps = {
        {"add a", [&] { store.addScalarVariable("a", 1.0); }, {"a"}},
        {"add b", [&] { store.addMatrixVariable("b", NVRMatrixDouble(2, 2)); }, {"a", "b"}},
        {"snapshot", [&] { withA = store.snapshot(); }, {"a", "b"}},
        {"resize b", [&] { store.setVariableDimensions("b", 1, 4); }, {"a", "b"}},
        {"resize missing", [&] { store.setVariableDimensions("c", 1, 4); }, {"a", "b"}},
        {"release b", [&] { store.releaseValue("b"); }, {"a", "b"}},
        {"remove a", [&] { store.removeVariable("a"); }, {"b"}},
        {"remove missing", [&] { store.removeVariable("a"); }, {"b"}},
        {"restore", [&] { store.restoreSnapshot(withA); }, {"a", "b"}},
        {"clear", [&] { store.clearVariables(); }, {}},
        {"add c", [&] { store.addScalarVariable("c", 2.0); }, {"c"}},
        {"restore empty", [&] { store.restoreSnapshot(empty); }, {}},
    };
    for (const Step& step : steps) {
        step.change();
        // Probing all three names at each step catches a name that lingers as well as one that got
        // lost. The list comparison afterwards also catches names outside these three.
        for (const char* name : {"a", "b", "c"})
            EXPECT_EQ(store.hasVariable(name), step.present.contains(name)) << step.what << ": " << name;
        EXPECT_EQ(store.getVariableNames(), step.present) << step.what;
    }
}

// Judges the function by what it leaves in the store: text in data only, a number readable through
// value, a nested map intact, and an integer that keeps type 1.
TEST(WorkspaceStoreOps, UpdateWorkspaceVariableChoosesTheWriter)
{
    updateWorkspaceVariable(nullptr, "x", DoubleType, QVariant(1.0), QString()); // no store: no effect
    WorkspaceStore store;
    updateWorkspaceVariable(&store, "s", StringType, QVariant(QStringLiteral("abc")), "String");
    EXPECT_TRUE(store.getVariable("s").value.isNull());
    EXPECT_EQ(store.getVariable("s").data.toString(), QStringLiteral("abc"));
    updateWorkspaceVariable(&store, "x", DoubleType, QVariant(1.5), "Scalar");
    EXPECT_EQ(store.getVariable("x").value.toDouble(), 1.5);
    // A map within a map shows that the inner level survives the write too; reading h back passes
    // through both.
    const QVariantMap st{{"f", 1.0}, {"g", QVariantMap{{"h", QStringLiteral("deep")}}}};
    updateWorkspaceVariable(&store, "st", StructType, st, QString());
    EXPECT_EQ(store.getVariable("st").data.toMap().value("g").toMap().value("h").toString(),
              QStringLiteral("deep"));
    updateWorkspaceVariable(&store, "i", IntType, QVariant(7), QString());
    EXPECT_EQ(store.getVariable("i").data.toInt(), 7);
    EXPECT_EQ(store.getVariable("i").type, 1);
}

// The restore has to happen before the quiet scope closes. At its end the scope then finds x, tmp
// and keep just as they were at its start and has nothing to report.
TEST(WorkspaceStoreOps, QuietScopeWithSnapshotLeavesNoTrace)
{
    WorkspaceStore store;
    store.addScalarVariable("x", 10);
    store.addScalarVariable("keep", 1);
    SignalLog log(store);
    {
        WorkspaceStore::QuietScope quiet(&store);
        // Taken before the first write in the scope, so it still holds x = 10 and keep.
        const WorkspaceStore::Snapshot before = store.snapshot();
        store.addScalarVariable("x", 2);     // a bound parameter
        store.addScalarVariable("tmp", 3);   // a variable the body creates
        store.removeVariable("keep");
        EXPECT_TRUE(log.events.isEmpty());
        store.restoreSnapshot(before);
    }
    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_EQ(store.getVariableNames(), (QStringList{"keep", "x"}));
    EXPECT_EQ(store.getVariable("x").value.toDouble(), 10);
}

TEST(WorkspaceStoreOps, QuietScopeAnnouncesWhatChanged)
{
    WorkspaceStore store;
    store.addScalarVariable("a", 1);
    store.addScalarVariable("b", 1);
    SignalLog log(store);
    {
        WorkspaceStore::QuietScope outer(&store);
        {
            // Nested quiet scopes behave as one. Closing the inner one sends nothing because the
            // outer one still holds the signals back; the report for both comes when the outer one
            // ends.
            WorkspaceStore::QuietScope inner(&store);
            store.addScalarVariable("a", 2);
            store.addScalarVariable("c", 3);
        }
        EXPECT_TRUE(log.events.isEmpty());
        store.removeVariable("b");
    }
    QStringList events = log.take();
    // Sorted so that the comparison does not depend on the order in which the scope reports its
    // names.
    events.sort();
    // a existed before the scope and was written in it: overwritten once.
    EXPECT_EQ(events, (QStringList{"added:c", "changed:a", "overwritten:a", "removed:b"}));

    // Restoring outside a quiet scope announces each difference.
    const WorkspaceStore::Snapshot snap = store.snapshot();
    store.addScalarVariable("d", 4);
    // Drops added:d, so that the comparison below sees the events of the restore alone.
    log.take();
    store.restoreSnapshot(snap);
    EXPECT_EQ(log.take(), (QStringList{"removed:d"}));
}

// The warning depends on whether a name existed when the scope began, not on how often it was
// written. A name that starts its life in the scope is reported as added and nothing else.
TEST(WorkspaceStoreOps, QuietScopeWarnsOnceForEachReallyOverwrittenVariable)
{
    WorkspaceStore store;
    store.addScalarVariable("s", 0);
    store.addScalarVariable("same", 5);
    SignalLog log(store);
    {
        WorkspaceStore::QuietScope loop(&store);
        for (int i = 1; i <= 100; ++i) {
            store.addScalarVariable("s", i);      // existed before: one warning
            store.addScalarVariable("fresh", i);  // new in this statement: never
        }
        // Created and removed within one scope, so it must leave no event of either kind. The
        // variable same is not written at all and must stay out of the report as well.
        store.addScalarVariable("gone", 1);
        store.removeVariable("gone");
    }
    QStringList events = log.take();
    events.sort();
    EXPECT_EQ(events, (QStringList{"added:fresh", "changed:s", "overwritten:s"}));
    {
        // A second scope judges afresh: fresh was new to the first one but exists when this one
        // starts, so a single write now brings the warning.
        WorkspaceStore::QuietScope next(&store);
        store.addScalarVariable("fresh", 7);  // existed before this statement
    }
    EXPECT_EQ(log.take(), (QStringList{"overwritten:fresh", "changed:fresh"}));
}

namespace {

// A store with a scalar, a matrix and a string, and what an undo scope does
// to it in each case.
struct UndoCase {
    // Becomes part of the test name, so it must be unique and hold only letters, digits,
    // underscores and spaces. The test body also compares it with "nothing".
    const char* name;
    std::function<void(WorkspaceStore&)> change;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside
// UndoCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }

// The values are repeated as literals in expectSameState, so both functions have to be changed
// together.
WorkspaceStore::Snapshot filledStore(WorkspaceStore& store)
{
    store.addScalarVariable("x", 10);
    store.addMatrixVariable("M", NVRMatrixDouble({{1, 2}, {3, 4}}));
    store.addStringVariable("s", "text");
    return store.snapshot();
}

// Matching names and values is not enough: the serials must equal the recorded ones too. The
// values are read back through the store because the comparison of keys alone would miss a changed
// or released variable.
void expectSameState(const WorkspaceStore::Snapshot& before, const WorkspaceStore& store)
{
    const WorkspaceStore::Snapshot now = store.snapshot();
    EXPECT_EQ(now.variables.keys(), before.variables.keys());
    EXPECT_EQ(now.serials, before.serials);
    EXPECT_EQ(store.getVariable("x").value.toDouble(), 10);
    EXPECT_EQ(store.getVariable("M").value.toMatrix().eigen(), NVRMatrixDouble({{1, 2}, {3, 4}}).eigen());
    EXPECT_EQ(store.getVariable("s").data.toString(), QStringLiteral("text"));
}

// Holds no state of its own, since the body runs twice for each case and builds a new store each
// time.
class UndoScopeTable : public ::testing::TestWithParam<UndoCase> {};

TEST_P(UndoScopeTable, PutsBackExactlyTheStateBefore)
{
    for (const bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "in a quiet scope" : "announced");
        WorkspaceStore store;
        const WorkspaceStore::Snapshot before = filledStore(store);
        // Taken after the store is filled, so any later growth comes from the case and its undo.
        const quint64 generation = store.generation();
        SignalLog log(store);
        {
            // Declared before the undo scope and so destroyed after it: the undo runs while
            // signals are still held back, and the quiet scope then finds no difference to report.
            // In the opposite order the changes would be announced before they were undone.
            std::optional<WorkspaceStore::QuietScope> silence;
            if (quiet)
                silence.emplace(&store);
            WorkspaceStore::UndoScope undo(&store);
            GetParam().change(store);
            // Discards what the change itself announced, so the log read after the block holds
            // what the closing scopes sent.
            log.take();
        }
        expectSameState(before, store);
        // The undo restores content and serials but does not turn the generation back, so a reader
        // that compares generations still notices that something happened. The case without a
        // change is left out of this check.
        if (std::string(GetParam().name) != "nothing") {
            EXPECT_GT(store.generation(), generation);
        }
        // In the announced run other events are allowed, but putting x back must not look like a
        // write that overwrites it.
        QStringList events = log.take();
        if (quiet)
            EXPECT_TRUE(events.isEmpty()) << events.join(' ').toStdString();
        else
            EXPECT_FALSE(events.contains("overwritten:x"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UndoScopeTable,
    ::testing::Values(
        UndoCase{"nothing", [](WorkspaceStore&) {}},
        UndoCase{"overwrite", [](WorkspaceStore& s) { s.addScalarVariable("x", 2); }},
        UndoCase{"overwrite twice", [](WorkspaceStore& s) { s.addScalarVariable("x", 2); s.addScalarVariable("x", 3); }},
        UndoCase{"new variable", [](WorkspaceStore& s) { s.addScalarVariable("tmp", 2); }},
        UndoCase{"new then removed", [](WorkspaceStore& s) { s.addScalarVariable("tmp", 2); s.removeVariable("tmp"); }},
        UndoCase{"remove", [](WorkspaceStore& s) { s.removeVariable("M"); }},
        UndoCase{"remove then add", [](WorkspaceStore& s) { s.removeVariable("M"); s.addScalarVariable("M", 1); }},
        UndoCase{"clear", [](WorkspaceStore& s) { s.clearVariables(); s.addScalarVariable("y", 1); }},
        UndoCase{"dimensions", [](WorkspaceStore& s) { s.setVariableDimensions("M", 4, 1); }},
        UndoCase{"released value", [](WorkspaceStore& s) { s.releaseValue("M"); }},
        UndoCase{"restored snapshot",
                 [](WorkspaceStore& s) {
                     // Goes back halfway through the scope: x returns to 10 and tmp disappears,
                     // then s is overwritten with a number. The outer undo must still know the
                     // original text of s.
                     const WorkspaceStore::Snapshot mid = s.snapshot();
                     s.addScalarVariable("x", 5);
                     s.addScalarVariable("tmp", 1);
                     s.restoreSnapshot(mid);
                     s.addScalarVariable("s", 0);
                 }},
        UndoCase{"restored older snapshot",
                 [](WorkspaceStore& s) {
                     // A snapshot of another store swaps the whole content without naming a
                     // variable: x, M and s go, z comes. The undo must reverse all four.
                     WorkspaceStore other;
                     other.addScalarVariable("z", 1);
                     s.restoreSnapshot(other.snapshot());
                 }},
        UndoCase{"nested scope",
                 [](WorkspaceStore& s) {
                     // Gives the inner scope a starting value that differs from the outer one's.
                     // The inner undo must return x from 2 to 1, and the outer undo from 1 to 10.
                     s.addScalarVariable("x", 1);
                     {
                         WorkspaceStore::UndoScope inner(&s);
                         s.addScalarVariable("x", 2);
                         s.addScalarVariable("tmp", 2);
                         s.removeVariable("s");
                     }
                     EXPECT_EQ(s.getVariable("x").value.toDouble(), 1);
                     EXPECT_FALSE(s.hasVariable("tmp"));
                     EXPECT_TRUE(s.hasVariable("s"));
                     // Creates tmp again after the inner undo removed it, so the outer undo has to
                     // remove it itself.
                     s.addScalarVariable("tmp", 3);
                 }}),
    [](const ::testing::TestParamInfo<UndoCase>& info) {
        // GoogleTest accepts no spaces in a parameter name, so "overwrite twice" becomes
        // overwrite_twice.
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

} // namespace

// Outside a quiet scope the undo is announced like any other change.
TEST(WorkspaceStoreOps, UndoScopeAnnouncesWhatItPutsBack)
{
    WorkspaceStore store;
    filledStore(store);
    SignalLog log(store);
    {
        WorkspaceStore::UndoScope undo(&store);
        store.addScalarVariable("x", 2);
        store.addScalarVariable("tmp", 1);
        store.removeVariable("M");
        // Overwritten and then removed, s is simply absent when the undo starts, so its return is
        // announced as added and not as changed.
        store.addScalarVariable("s", 1);
        store.removeVariable("s");
        log.take();
    }
    QStringList events = log.take();
    events.sort();
    EXPECT_EQ(events, (QStringList{"added:M", "added:s", "changed:x", "removed:tmp"}));
}

// A quiet scope hears of what changed in it only, however large the store.
TEST(WorkspaceStoreOps, QuietScopeAnnouncesClearAndRestore)
{
    WorkspaceStore store;
    filledStore(store);
    SignalLog log(store);
    const WorkspaceStore::Snapshot before = store.snapshot();
    {
        WorkspaceStore::QuietScope quiet(&store);
        // The scope reports the net difference for each name, so the clear shows up as removed:M
        // and removed:s and no cleared event is sent.
        store.clearVariables();
        store.addScalarVariable("x", 1);
    }
    QStringList events = log.take();
    events.sort();
    // x was cleared before it was written again: changed, not overwritten
    EXPECT_EQ(events, (QStringList{"changed:x", "removed:M", "removed:s"}));
    {
        // The store now holds x = 1 alone. Restoring brings back M and s and changes x, again
        // without an overwrite warning.
        WorkspaceStore::QuietScope quiet(&store);
        store.restoreSnapshot(before);
    }
    events = log.take();
    events.sort();
    EXPECT_EQ(events, (QStringList{"added:M", "added:s", "changed:x"}));
}

// A scope kept for many calls undoes each call's changes and records the
// next call's afresh; past a few names it looks them up by index.
TEST(WorkspaceStoreOps, UndoScopeUndoesEachCallOfALongRun)
{
    WorkspaceStore store;
    for (int k = 0; k < 40; ++k)
        store.addScalarVariable(QStringLiteral("v%1").arg(k), k);
    const WorkspaceStore::Snapshot before = store.snapshot();
    const auto same = [&] {
        const WorkspaceStore::Snapshot now = store.snapshot();
        EXPECT_EQ(now.variables.keys(), before.variables.keys());
        EXPECT_EQ(now.serials, before.serials);
    };
    {
        WorkspaceStore::UndoScope undo(&store);
        // Each call writes the even names v0 to v58: twenty of them exist (up to v38) and ten are
        // new (from v40). The second round meets names that are already recorded and must not
        // replace their recorded state with -1.
        for (int call = 0; call < 3; ++call) {
            for (int round = 0; round < 2; ++round)
                for (int k = 0; k < 60; k += 2)
                    store.addScalarVariable(QStringLiteral("v%1").arg(k), -1);
            // An odd name, which the loop above does not touch, so the undo also has a plain
            // removal to reverse.
            store.removeVariable(QStringLiteral("v1"));
            undo.undo();
            same();
            // The last existing name and the last new name the loop wrote: one must have its value
            // back, the other must be gone.
            EXPECT_EQ(store.getVariable(QStringLiteral("v38")).value.toDouble(), 38);
            EXPECT_FALSE(store.hasVariable(QStringLiteral("v58")));
        }
        // Comes after the last undo(), so only the end of the scope can reverse it.
        store.clearVariables();
    }
    same();
}

// Clearing the workspace gives back the large blocks kept for reuse too:
// what the variables held returns to the system.
TEST(WorkspaceStoreOps, ClearGivesBackKeptBlocks)
{
    if (!LargeBlockCache::servesMalloc())
        GTEST_SKIP() << "the process's malloc keeps no blocks here";
    WorkspaceStore store;
    // 5000 x 1000 doubles of 8 bytes make 40,000,000 bytes for each matrix, which is the bound
    // checked below.
    store.setVariable("big", MatrixType, QVariant::fromValue(NVRMatrixDouble(5000, 1000, 1.0)), QString());
    store.setVariable("big2", MatrixType, QVariant::fromValue(NVRMatrixDouble(5000, 1000, 2.0)), QString());
    store.removeVariable("big2");
    EXPECT_GE(LargeBlockCache::processHeldBytes(), std::size_t(40000000));
    // Both blocks must go: the one kept since big2 was removed and the one big gives up in this
    // very call. Emptying the cache before dropping the variables could leave the second behind.
    store.clearVariables();
    EXPECT_EQ(LargeBlockCache::processHeldBytes(), 0u);
}
