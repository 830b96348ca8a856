#pragma once

#include "core/LoopFunctions.h"
#include "core/LoopProgram.h"
#include "core/LoopShapeCalls.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <set>

class SyntaxTree;
struct TypedBlock;

// Turns the statements of a loop body, as the reader's tree holds them
// (core/SyntaxReader), into a LoopProgram when every one is
// an assignment of real scalar arithmetic: numbers, names, elements of
// matrices (with `end` inside the subscripts), parentheses, the arithmetic,
// comparison and logical operators, and calls of the built-ins entered in
// LoopFunctions: of real scalars, `name = f(real scalars)` for the built-ins
// whose values are no real scalars, questions about names written as
// literal texts (`exist('x')`) when the body assigns no such name, and
// solvers of an anonymous function written in place whose body compiles
// and reads no name of the loop (`fzero(@(t) cos(t) - t, [0 1])`). A loop's
// body may also ask about the shape or class of a variable it never changes
// (`numel(A)`, `isempty(A)`, `s = size(A)`, LoopShapeCalls), answered once
// when the names are bound, and give a name a literal of scalar expressions
// (`v = [k k]`, LoopLiteral). Anything else (other calls, other strings,
// blocks, ranges, transposes, comments) leaves the body to the general
// evaluator.
// Whether a called name is shadowed by a variable is the binder's question:
// the body only must not use the name as a variable itself.
// A loop's body may also read and assign fields of struct variables
// (`p.a`, `p.q.r`), each a scalar slot under its whole name, and elements
// of fields (`p.x(k)`, `p.x(end)`), a matrix slot under the field's whole
// name, when the body uses no such variable whole.
class LoopCompiler {
public:
    // `fields`: the statements may use struct fields (a loop's body; a
    // handle's names are bound as plain variables only).
    static std::shared_ptr<const LoopProgram> compile(const QStringList& statements, bool fields = false);
    // A loop body with its blocks (see LoopBlockCompiler); for a while loop
    // `condition` is compiled last into the scalar `held`, and a continue
    // of the loop itself goes to it. Null with *refused set to the first
    // statement or construct the compiled way cannot take. `tree` holds
    // the condition's node `node` when the loop came from a reading;
    // without it the condition is read from its text.
    static std::shared_ptr<const LoopProgram> compile(const QList<TypedBlock>& body, const QString& condition,
                                                      const QString& held, QString* refused,
                                                      const SyntaxTree* tree = nullptr, int node = -1);

private:
    friend class LoopBlockCompiler;
    struct EndContext {
        int slot;
        int position;
        int count;
    };

    explicit LoopCompiler(LoopProgram& program) : m_program(program) {}

    // The statement `node` of `tree` compiled alone, with fields.
    static std::shared_ptr<const LoopProgram> compileAlone(const SyntaxTree& tree, int node);

    // One statement given as text, read by the reader alone: an assignment
    // with no separator or comment after it.
    bool statement(const QString& text);
    // The assignment `node` of `tree`.
    bool statement(const SyntaxTree& tree, int node);
    // `target = (expression)`: the value in parentheses, as a while loop's
    // condition is held.
    bool heldStatement(const QString& target, const SyntaxTree& tree, int expression);
    // One scalar expression of the tree; -1 when it does not compile.
    int expression(const SyntaxTree& tree, int node);
    // A scalar name a statement of the body gives a number (a loop's variable).
    int assignedScalar(const QString& name);

    int binary(LoopProgram::Op op, int a, int b);
    int unary(LoopProgram::Op op, int a);
    static LoopProgram::Op operatorCode(QStringView op);
    static bool isPower(QStringView op);
    bool assign(const QString& target, bool matrix, int index, int value, bool grouped);
    int expressionAt(int node);
    int signedOperand(int node, bool exponent);
    int power(int node);
    int primary(int node);
    int group(int node);
    int nameReference(const QString& name, int index);
    int functionCall(const QString& name, const LoopFunctions::Function& function, int index);
    bool arguments(int first, std::vector<int>* out);
    int solverCall(const QString& name, const LoopFunctions::Function& function, int handle);
    int question(const QString& name, const LoopFunctions::Function& function, int first);
    bool valueStatement(const QString& target, int call);
    LoopShapeCalls::Answer shapeCall(int index, LoopProgram::FixedCall* out);
    int fixedCall(int index);
    bool fixedValueStatement(const QString& target, const LoopProgram::FixedCall& call);
    bool literalStatement(const QString& target, int literal);
    LoopProgram::LiteralElement elementClass(int node) const;
    bool checkNames() const;
    bool checkFields() const;
    bool subscripts(int slot, int index, int* row, int* column);
    // A statement setting the hidden slot that notes scalar `slot` written.
    void noteWritten(int slot);

    LoopProgram& m_program;
    // The tree of the statement being compiled.
    const SyntaxTree* m_tree = nullptr;
    std::vector<EndContext> m_end;
    int m_depth = 0;
    bool m_fields = false;
    // A loop body's: a name given a logical value, or one of a class known
    // only when bound, notes each write (a name no pass wrote is not stored).
    bool m_notesWrites = false;
    // Scalar slots every way to the statement being compiled has assigned:
    // a read of any other is bound from the workspace.
    std::set<int> m_defined;
};
