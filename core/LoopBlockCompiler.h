#pragma once

#include "core/LoopSyntax.h"
#include "core/TypedBlock.h"

#include <QString>

#include <memory>
#include <set>
#include <vector>

class LoopCompiler;
class LoopProgram;
struct SyntaxReading;

// Lays the blocks of a loop body, as the reader's tree holds them, out as a LoopProgram's statements and
// jumps: if/elseif/else, while and for loops over a plain range
// (start:stop, start:step:stop), switch on a number with numeric cases,
// the try part of a try, and break/continue/return at any depth. Plain
// statements and every condition go to the LoopCompiler; a shown
// assignment of a scalar compiles, and its display runs the general way.
// A statement it cannot take (one that shows something else, a call of a
// built-in of matrices), at any depth outside a try, runs the general way
// for that statement alone; any other construct refuses the whole body and
// is named. `clear` of plain names unbinds scalar slots; an error() of
// literals in a try part jumps to its catch part, compiled too.
class LoopBlockCompiler {
public:
    LoopBlockCompiler(LoopCompiler& statements, LoopProgram& program);

    // The body of the loop being compiled; a while loop's `condition`
    // goes last, into the scalar `held`.
    // `tree`: the condition's node `node` is in it (else its text is read).
    bool body(const QList<TypedBlock>& blocks, const QString& condition, const QString& held,
              const SyntaxTree* tree = nullptr, int node = -1);
    // The first statement or construct the body could not take.
    const QString& refused() const { return m_refused; }

private:
    struct Loop {
        int continueTo = -1;
        std::vector<int> breaks;
        std::vector<int> continues;
    };

    bool list(const QList<TypedBlock>& blocks);
    bool block(const TypedBlock& b);
    bool ifBlock(const TypedBlock& b);
    bool whileBlock(const TypedBlock& b);
    bool forBlock(const TypedBlock& b);
    bool switchBlock(const TypedBlock& b);
    bool loopWord(const TypedBlock& b);
    bool tryBlock(const TypedBlock& b);
    // A loop's body with its break and continue jumps; the names it
    // assigns are not known assigned after it (it may run no pass).
    bool loopBody(const QList<TypedBlock>& blocks, int continueTo);
    int caseTest(int subject, const SyntaxTree& tree, int value);
    int jump();
    bool refuse(const QString& text);
    struct Spot {
        const SyntaxTree* tree = nullptr;
        int node = -1;
    };
    Spot spotOf(const TypedBlock& b);
    bool statement(const TypedBlock& b);
    // `clear a b` of plain variable names: each a scalar slot made unbound.
    static bool plainClear(const SyntaxTree& tree, int node, QStringList* names);
    bool clearStatement(const TypedStatement& s, const QStringList& names);
    // error('text') or error('id:x', 'format', literals...): a statement that
    // always fails, whatever the workspace holds.
    static bool alwaysRaises(const SyntaxTree& tree, int node);
    bool raiseStatement(const TypedStatement& s);
    // Cleared names and catch variables the rest of the body must leave alone.
    bool checkClears();
    bool checkRaises();
    void addGeneral(const TypedStatement& s, const LoopSyntax::Shape& shape);
    static QString shownName(const LoopProgram& alone);
    // Whether each general statement may run between compiled ones: it
    // assigns none of the body's names and reads no matrix the body
    // changes; notes the scalars it reads.
    bool checkGenerals();
    std::vector<int> slotsOf(const QString& name) const;
    bool hasFieldMatrix(const QString& name, bool assigned) const;

    LoopCompiler& m_statements;
    LoopProgram& m_program;
    std::vector<Loop> m_loops;
    // Continues of the loop being compiled: to its condition or its end.
    std::vector<int> m_outerContinues;
    // The scalars assigned on every way to each of those continues.
    std::vector<std::set<int>> m_continueDefined;
    QString m_refused;
    // Blocks and loops open around the statement being compiled.
    int m_nesting = 0;
    // Try parts open around the statement being compiled.
    int m_tries = 0;
    // Of each try part open: its catch variable, the jumps of its raises
    // and the scalars assigned on every way to them.
    struct Catch {
        QString variable;
        std::vector<int> jumps;
        std::set<int> defined;
    };
    std::vector<Catch> m_catches;
    // The scalars assigned on every way to each general statement, and
    // what each holds.
    std::vector<std::set<int>> m_generalDefined;
    std::vector<LoopSyntax::Shape> m_generalShapes;
    // Statements read here from their texts, kept while the body compiles.
    std::vector<std::shared_ptr<const SyntaxReading>> m_readings;
};
