#pragma once

#include "core/EvaluationResult.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class CallArguments;
class ComparisonMask;
class IndexingEngine;
class NVRExpressionEvaluator;
class SyntaxProgram;
struct SyntaxRefusal;
class SyntaxTree;

// The evaluator's tree route: a statement read once into the reader's tree
// (SyntaxProgram, kept per text) runs by walking its nodes. Operands and a
// call's arguments are evaluated once, left to right, and handed on as
// values: a built-in, a command called as a function or Python gets the
// values with the typed texts beside them for messages; an index of a
// variable reads its parts as values, `end` standing for the extent of each.
// A chain of fields and indexes is read step by step, each index part
// evaluated once; several outputs go to their targets left to right; and
// a text that does not run (a syntax error, a target that is no name, a
// dynamic field) fails with the message its refusal words.
class SyntaxEvaluator {
public:
    using Result = EvaluationResult;

    SyntaxEvaluator(NVRExpressionEvaluator& evaluator, IndexingEngine& indexing);
    ~SyntaxEvaluator();
    SyntaxEvaluator(const SyntaxEvaluator&) = delete;
    SyntaxEvaluator& operator=(const SyntaxEvaluator&) = delete;

    // Runs `text`: its value, or why it does not run.
    Result run(const QString& text);
    // The same for statement `node` of a reading already made (a list's).
    Result runNode(const std::shared_ptr<const SyntaxTree>& tree, int node);

    // How many texts were read into programs, process-wide (for tests: a
    // statement run again is not read again).
    static qint64 readings();
    // How many statements the route ran, process-wide.
    static qint64 runs();

private:
    using ProgramPtr = std::shared_ptr<const SyntaxProgram>;
    ProgramPtr programOf(const QString& text);
    ProgramPtr programOf(const std::shared_ptr<const SyntaxTree>& tree, int node);
    Result runProgram(const SyntaxProgram& program);
    static Result refused(const SyntaxRefusal& refusal);
    static QString refusalMessage(const SyntaxRefusal& refusal);

    Result statement(const SyntaxProgram& p);
    Result assignIndexed(const SyntaxProgram& p, int target, int value);
    bool rightSide(const SyntaxProgram& p, int value, Result* out);
    Result assignOutputs(const SyntaxProgram& p, int statement);
    Result assignFields(const SyntaxProgram& p, int target, int value);
    Result assignFieldIndex(const SyntaxProgram& p, int target, int value);
    QString fieldPath(const SyntaxProgram& p, int node, QStringList* path) const;
    Result chain(const SyntaxProgram& p, int node);
    Result expression(const SyntaxProgram& p, int node);
    Result binary(const SyntaxProgram& p, int node);
    Result applied(const SyntaxProgram& p, int node, Result&& left);
    Result range(const SyntaxProgram& p, int node);
    Result matrix(const SyntaxProgram& p, int node);
    Result index(const SyntaxProgram& p, int node);
    Result call(const SyntaxProgram& p, int node);
    Result called(const QString& name, const CallArguments& arguments);
    // A comparison argument's operands, kept while its mask reads them.
    struct HeldComparison {
        int node = -1;
        Result left;
        Result right;
    };
    bool comparison(const SyntaxProgram& p, int c, HeldComparison* held, ComparisonMask* mask, Result* made);
    Result callOnComparisons(const SyntaxProgram& p, const QString& name, int first, int fusable);
    Result callHandle(const SyntaxProgram& p, int node, const QVariant& handle);
    Result field(const SyntaxProgram& p, int node);
    static Result refusedNode(const SyntaxProgram& p, int node);

    NVRExpressionEvaluator& m_ev;
    IndexingEngine& m_indexing;
    QHash<QString, ProgramPtr> m_programs;
    // Statements of readings kept by their lists, by tree and node: a
    // program holds its tree, so a tree's address names it while kept.
    QHash<QPair<const SyntaxTree*, int>, ProgramPtr> m_nodePrograms;
    // The programs of the texts seen last, found by their characters'
    // address: a statement run again (a loop's body) is not hashed again.
    struct Recent {
        QString text;
        ProgramPtr program;
    };
    static constexpr int kRecent = 16;
    Recent m_recent[kRecent];
    // The same for statements of kept readings, found by tree and node: a
    // loop's body is not hashed again on every pass.
    struct RecentNode {
        const SyntaxTree* tree = nullptr;
        int node = -1;
        ProgramPtr program;
    };
    RecentNode m_recentNodes[kRecent];
};
