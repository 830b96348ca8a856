// A variable written pass after pass inside a quiet scope is rewritten
// through the entry the store kept for it. Each case writes, then changes the
// store in a way that may move or share its entries (a snapshot, a held copy
// of the table, a removal, a clear, a restore, many new names, an undo
// scope), then writes again: values, the snapshot and the copy, the serials
// and the announcements must read as if every write had looked the name up.
// After every step each name is read through findVariable (its recent reads
// kept from step to step, a name read before it exists among them) and must
// find the very entry the table holds, or none.
//
// Steps: "{" / "}" open and close a quiet scope, "x=3" writes 3 to x through
// one name string kept for the case, "x:=3" through a fresh string of the
// same text, "snap" / "restore" take and restore a snapshot, "hold" / "drop"
// keep and let go a copy of the table, "rm x" removes, "release x" lets go of
// a value, "clear" clears, "many" writes v0..v99, "undo{" / "undo}" open and
// close an undo scope.
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

struct RewriteCase {
    const char* name;
    std::vector<const char*> steps;
    const char* values;   // "x=4 y=-": value of each name, "-" where absent
    const char* snapshot; // the same for the snapshot taken, "" for none
    const char* held;     // the same for the held copy, "" for none
    const char* announced; // announcements in order, "*" not checked
};

std::ostream& operator<<(std::ostream& os, const RewriteCase& c) { return os << c.name; }

const std::vector<RewriteCase>& rewriteCases()
{
    static const std::vector<RewriteCase> cases = {
        {"RepeatedWrites", {"x=0", "{", "x=1", "x=2", "x=3", "}"}, "x=3", "", "",
         "added:x overwritten:x changed:x"},
        {"SnapshotBetweenWrites", {"x=0", "{", "x=1", "x=2", "snap", "x=3", "}"}, "x=3", "x=2", "",
         "added:x overwritten:x changed:x"},
        {"HeldCopyBetweenWrites", {"x=0", "{", "x=1", "x=2", "hold", "x=3", "x=4", "}"}, "x=4", "", "x=2",
         "added:x overwritten:x changed:x"},
        {"HeldCopyDropped", {"x=0", "{", "x=1", "x=2", "hold", "drop", "x=3", "x=4", "}"}, "x=4", "", "",
         "added:x overwritten:x changed:x"},
        {"RemovedBetweenWrites", {"x=0", "{", "x=1", "x=2", "rm x", "x=3", "x=4", "}"}, "x=4", "", "",
         "added:x overwritten:x changed:x"},
        {"RemovedLeftRemoved", {"x=0", "{", "x=1", "x=2", "rm x", "}"}, "x=-", "", "", "added:x removed:x"},
        {"ClearedBetweenWrites", {"x=0", "y=0", "{", "x=1", "x=2", "clear", "x=3", "x=4", "}"}, "x=4 y=-", "", "",
         "added:x added:y overwritten:x removed:y changed:x"},
        {"RestoredBetweenWrites", {"x=0", "snap", "{", "x=1", "x=2", "restore", "x=3", "}"}, "x=3", "x=0", "",
         "added:x overwritten:x changed:x"},
        {"RestoredLast", {"x=0", "snap", "{", "x=1", "x=2", "restore", "}"}, "x=0", "x=0", "", "added:x"},
        {"NewNamesBetweenWrites", {"x=0", "{", "x=1", "x=2", "many", "x=3", "x=4", "}"}, "x=4 v7=7 v99=99", "", "",
         "*"},
        {"NewNameFirstWrittenInScope", {"{", "x=1", "x=2", "x=3", "}"}, "x=3", "", "", "added:x"},
        {"AcrossQuietScopes", {"x=0", "{", "x=1", "x=2", "}", "{", "x=3", "x=4", "}"}, "x=4", "", "",
         "added:x overwritten:x changed:x overwritten:x changed:x"},
        {"UndoScopeInside", {"x=0", "{", "x=1", "x=2", "undo{", "x=3", "x=4", "undo}", "}"}, "x=2", "", "",
         "added:x overwritten:x changed:x"},
        {"WritesAfterUndoScope", {"x=0", "{", "x=1", "x=2", "undo{", "x=3", "undo}", "x=5", "x=6", "}"}, "x=6",
         "", "", "added:x overwritten:x changed:x"},
        {"SameTextOtherString", {"x=0", "{", "x:=1", "x:=2", "x=3", "x:=4", "}"}, "x=4", "", "",
         "added:x overwritten:x changed:x"},
        {"TwoNamesInTurn", {"x=0", "y=0", "{", "x=1", "y=1", "x=2", "y=2", "x=3", "y=3", "}"}, "x=3 y=3", "", "",
         "*"},
        {"ReleasedBetweenWrites", {"x=0", "{", "x=1", "x=2", "release x", "x=3", "}"}, "x=3", "", "",
         "added:x overwritten:x changed:x"},
        {"ManyNamesInTurn", {"{", "a=1", "b=1", "c=1", "d=1", "e=1", "f=1", "a=2", "b=2", "c=2", "d=2", "e=2", "f=2",
                             "a=3", "f=3", "}"},
         "a=3 b=2 c=2 d=2 e=2 f=3", "", "", "*"},
    };
    return cases;
}

// "x=4 y=-" of a table.
QString valuesOf(const QMap<QString, WorkspaceVariable>& vars, const QString& spec)
{
    QStringList out;
    for (const QString& item : spec.split(u' ', Qt::SkipEmptyParts)) {
        const QString name = item.section(u'=', 0, 0);
        const auto it = vars.constFind(name);
        out << name + u'='
                   + (it == vars.constEnd() ? QStringLiteral("-") : QString::number(it->value.toDouble(-1.0)));
    }
    return out.join(u' ');
}

class WorkspaceRewrite : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(WorkspaceRewrite, ReadsAsIfEveryWriteLookedTheNameUp)
{
    const RewriteCase& c = GetParam();
    WorkspaceStore store;
    QStringList events;
    const auto log = [&events](const char* what) { return [&events, what](const QString& n) { events << what + n; }; };
    QObject::connect(&store, &WorkspaceStore::variableAdded, log("added:"));
    QObject::connect(&store, &WorkspaceStore::variableChanged, log("changed:"));
    QObject::connect(&store, &WorkspaceStore::variableRemoved, log("removed:"));
    QObject::connect(&store, &WorkspaceStore::variableOverwritten, log("overwritten:"));
    QObject::connect(&store, &WorkspaceStore::cleared, [&events] { events << QStringLiteral("cleared"); });

    QHash<QString, QString> kept; // one string per name, as a loop's statement holds it
    std::optional<WorkspaceStore::Snapshot> snap;
    std::optional<QMap<QString, WorkspaceVariable>> held;
    std::optional<WorkspaceStore::UndoScope> undo;
    QString lastWritten;
    for (const QString& item : QString::fromUtf8(c.values).split(u' ', Qt::SkipEmptyParts)) {
        const QString name = item.section(u'=', 0, 0);
        kept.insert(name, name);
    }
    const auto readsAgree = [&store, &kept] {
        for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
            const auto entry = store.variables().constFind(it.key());
            const WorkspaceVariable* expected = entry == store.variables().cend() ? nullptr : &entry.value();
            EXPECT_EQ(store.findVariable(it.value()), expected) << it.key().toStdString();
            EXPECT_EQ(store.findVariable(QString(it.key().constData(), it.key().size())), expected)
                << it.key().toStdString();
        }
    };
    readsAgree();
    for (const char* step : c.steps) {
        const QString s = QString::fromUtf8(step);
        SCOPED_TRACE(step);
        if (s == u"{") {
            store.beginQuietUpdate();
        } else if (s == u"}") {
            store.endQuietUpdate();
        } else if (s == u"snap") {
            snap = store.snapshot();
        } else if (s == u"restore") {
            store.restoreSnapshot(*snap);
            lastWritten.clear();
        } else if (s == u"hold") {
            held = store.variables();
        } else if (s == u"drop") {
            held.reset();
        } else if (s == u"clear") {
            store.clearVariables();
        } else if (s == u"many") {
            for (int k = 0; k < 100; ++k)
                store.addScalarVariable(QStringLiteral("v%1").arg(k), k);
            lastWritten = QStringLiteral("v99");
        } else if (s == u"undo{") {
            undo.emplace(&store);
        } else if (s == u"undo}") {
            undo.reset();
            lastWritten.clear();
        } else if (s.startsWith(u"rm ")) {
            store.removeVariable(s.mid(3));
        } else if (s.startsWith(u"release ")) {
            store.releaseValue(s.mid(8));
        } else {
            const bool fresh = s.contains(u":=");
            const QString name = s.section(u'=', 0, 0).remove(u':');
            const double value = s.section(u'=', 1).toDouble();
            if (!kept.contains(name))
                kept.insert(name, name);
            const quint64 before = store.generation();
            store.addVariable(fresh ? QString(name.constData(), name.size()) : kept.value(name), DoubleType,
                              NvrValue(value), QString());
            EXPECT_GT(store.generation(), before);
            lastWritten = name;
        }
        readsAgree();
    }
    EXPECT_EQ(valuesOf(store.variables(), QString::fromUtf8(c.values)).toStdString(), c.values);
    if (*c.snapshot) {
        EXPECT_EQ(valuesOf(snap->variables, QString::fromUtf8(c.snapshot)).toStdString(), c.snapshot);
    }
    if (*c.held) {
        EXPECT_EQ(valuesOf(*held, QString::fromUtf8(c.held)).toStdString(), c.held);
    }
    if (std::string(c.announced) != "*") {
        EXPECT_EQ(events.join(u' ').toStdString(), c.announced);
    }

    // The serials name exactly the stored variables, each its own, and the
    // last one written carries the newest.
    const WorkspaceStore::Snapshot now = store.snapshot();
    EXPECT_EQ(QSet<QString>(now.serials.keyBegin(), now.serials.keyEnd()),
              QSet<QString>(now.variables.keyBegin(), now.variables.keyEnd()));
    QSet<quint64> distinct;
    quint64 newest = 0;
    for (auto it = now.serials.cbegin(); it != now.serials.cend(); ++it) {
        distinct.insert(it.value());
        newest = std::max(newest, it.value());
    }
    EXPECT_EQ(distinct.size(), now.serials.size());
    if (!lastWritten.isEmpty() && now.serials.contains(lastWritten)) {
        EXPECT_EQ(now.serials.value(lastWritten), newest) << lastWritten.toStdString();
    }
    for (auto it = now.variables.cbegin(); it != now.variables.cend(); ++it)
        EXPECT_EQ(it->data.toDouble(), it->value.toDouble(-1.0)) << it.key().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, WorkspaceRewrite, ::testing::ValuesIn(rewriteCases()),
                         [](const ::testing::TestParamInfo<RewriteCase>& info) { return std::string(info.param.name); });

} // namespace
