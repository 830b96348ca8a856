#pragma once

#include "core/LoopProgram.h"

#include <cstddef>
#include <vector>

// Lays the statements of a LoopProgram out as flat code: each expression's
// operations as steps on registers, each statement one step of its own,
// jumps given the step they go to.
class LoopCodeLayout {
public:
    explicit LoopCodeLayout(LoopProgram& program) : m_p(program) {}

    // Turns the statements into flat code; called once every statement and
    // name is known, before the first pass.
    void seal();

private:
    using Op = LoopProgram::Op;
    using Kind = LoopProgram::Kind;
    using Node = LoopProgram::Node;
    using Step = LoopProgram::Step;
    using Code = LoopProgram::Code;
    using Statement = LoopProgram::Statement;
    using ValueCall = LoopProgram::ValueCall;

    int flatten(int node);
    int newRegister(double initial);
    void flattenShortCircuit(const Node& n, int out);
    void takeConstantDivisor(const Node& n, Step* step);
    // A statement's steps: its expressions', then its own.
    void emitStatement(size_t index, std::vector<size_t>* jumps);
    // Steps that go to statement `to` when `node`'s truth is `when`; the
    // branch steps are noted in `jumps`, or in `local` when they go to a
    // step the caller gives them.
    void emitBranch(int node, bool when, int to, std::vector<size_t>* local, std::vector<size_t>* jumps);

    void noteWrittenNames();
    void markUndoneWrites();
    void dropEmptyJumps();
    bool countedFromEnd(int node, int slot, double* offset) const;
    bool shiftedByLiteral(int node, int* value, int* literal);
    // Writes the steps to the core category's debug lines.
    void dump() const;

    LoopProgram& m_p;
};
