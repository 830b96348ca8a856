// An argument held in a variable is the argument typed. Generated from every
// statement the test suite types: each quoted text and number handed to a
// built-in of the name table is moved into a variable, and the statement run that way
// must answer as the typed one does (the same status and message, a message
// naming the argument as typed aside; the same variables with the same
// values). One case per test source.
#include "../syntax/StatementHarvest.h"
#include "SteadyStatements.h"

#include "core/BuiltinTable.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/SyntaxReader.h"
#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <string>

namespace {

using syntaxtest::HarvestedFile;

const QString kHeld = QStringLiteral("held_text_");

// What one text holds: the quoted arguments of built-in calls.
struct Reading {
    std::vector<int> quoted;  // Text and Number nodes that are arguments of a built-in call
};

void collect(const SyntaxTree& tree, int node, const QSet<QString>& declared, Reading* out)
{
    const SyntaxNode& n = tree.node(node);
    // A handle prints as its text: a value moved out of its body changes what it is.
    if (n.kind == SyntaxKind::AnonymousHandle)
        return;
    if (n.kind == SyntaxKind::Index && n.first >= 0 && tree.node(n.first).kind == SyntaxKind::Name) {
        const QString callee = tree.text(n.first).toString();
        if (BuiltinTable::instance().find(callee) && !declared.contains(callee)) {
            for (int c = tree.node(n.first).next; c >= 0; c = tree.node(c).next)
                if (tree.node(c).kind == SyntaxKind::Text || tree.node(c).kind == SyntaxKind::Number)
                    out->quoted.push_back(c);
        }
    }
    for (int c = n.first; c >= 0; c = tree.node(c).next)
        collect(tree, c, declared, out);
}

struct Run {
    EvaluationResult result;
    WorkspaceStore store;
};

void runText(const QString& setup, const QString& text, Run* run)
{
    NVRExpressionEvaluator ev(&run->store);
    if (!setup.isEmpty())
        ev.evaluate(setup);
    run->result = ev.evaluate(text);
}

// The difference between the typed statement and the one reading its text
// from a variable, or an empty string.
QString difference(const QString& text, const SyntaxTree& tree, int quoted)
{
    const SourceRange& r = tree.node(quoted).range;
    const QString literal = text.mid(r.offset, r.length);
    const QString held = text.left(r.offset) + kHeld + text.mid(r.offset + r.length);
    Run typed;
    Run fromVariable;
    runText(QString(), text, &typed);
    runText(kHeld + QStringLiteral(" = ") + literal + QLatin1Char(';'), held, &fromVariable);
    const QString where = QStringLiteral("«%1» with %2 in a variable: ").arg(text, literal);
    // A message may name an argument as it was typed.
    const QString heldMessage = QString(fromVariable.result.errorMessage).replace(kHeld, literal);
    if (typed.result.status != fromVariable.result.status || typed.result.errorMessage != heldMessage)
        return where + QStringLiteral("status %1 «%2», held %3 «%4»")
                           .arg(typed.result.status)
                           .arg(typed.result.errorMessage)
                           .arg(fromVariable.result.status)
                           .arg(fromVariable.result.errorMessage);
    if (!steadytest::sameValue(typed.result.value, fromVariable.result.value))
        return where + QStringLiteral("answers «%1», held «%2»")
                           .arg(typed.result.value.toString(), fromVariable.result.value.toString());
    for (const QString& name : typed.store.getVariableNames()) {
        if (!fromVariable.store.hasVariable(name))
            return where + QStringLiteral("%1 not stored").arg(name);
        if (!steadytest::sameValue(typed.store.getVariable(name).data, fromVariable.store.getVariable(name).data))
            return where + QStringLiteral("%1 differs").arg(name);
    }
    return QString();
}

class OptionsHeldInVariables : public ::testing::TestWithParam<HarvestedFile> {};

TEST_P(OptionsHeldInVariables, AnswerAsTyped)
{
    QStringList problems;
    for (const syntaxtest::Harvested& h : GetParam().texts) {
        const SyntaxReading reading = SyntaxReader::readScript(h.text);
        if (!reading.ok())
            continue;
        QSet<QString> declared = steadytest::declaredNames(reading.tree);
        declared.remove(kHeld);
        if (!steadytest::runsAlone(reading.tree, declared))
            continue;
        Reading found;
        collect(reading.tree, reading.tree.root(), declared, &found);
        for (int quoted : found.quoted) {
            const QString d = difference(h.text, reading.tree, quoted);
            if (!d.isEmpty())
                problems << d;
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

std::string fileName(const ::testing::TestParamInfo<HarvestedFile>& info)
{
    return syntaxtest::caseName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Tests, OptionsHeldInVariables, ::testing::ValuesIn(syntaxtest::harvestedFiles()), fileName);

TEST(OptionsHeldInVariablesHarvest, FindsQuotedArguments)
{
    // The harvest must reach the built-ins' option words at all: a suite
    // that typed none would pass the table above vacuously.
    int quoted = 0;
    for (const HarvestedFile& f : syntaxtest::harvestedFiles())
        for (const syntaxtest::Harvested& h : f.texts) {
            const SyntaxReading reading = SyntaxReader::readScript(h.text);
            if (!reading.ok())
                continue;
            const QSet<QString> declared = steadytest::declaredNames(reading.tree);
            if (!steadytest::runsAlone(reading.tree, declared))
                continue;
            Reading found;
            collect(reading.tree, reading.tree.root(), declared, &found);
            quoted += int(found.quoted.size());
        }
    EXPECT_GT(quoted, 200);
}

} // namespace
