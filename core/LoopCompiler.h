#pragma once

#include "core/LoopCompilerTokens.h"
#include "core/LoopFunctions.h"
#include "core/LoopProgram.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <set>

struct TypedBlock;

// Turns the statements of a loop body into a LoopProgram when every one is
// an assignment of real scalar arithmetic: numbers, names, elements of
// matrices (with `end` inside the subscripts), parentheses, the arithmetic,
// comparison and logical operators, and calls of the built-ins entered in
// LoopFunctions: of real scalars, `name = f(real scalars)` for the built-ins
// whose values are no real scalars, questions about names written as
// literal texts (`exist('x')`) when the body assigns no such name, and
// solvers of an anonymous function written in place whose body compiles
// and reads no name of the loop (`fzero(@(t) cos(t) - t, [0 1])`). Anything
// else (other calls, other strings, blocks, ranges, transposes, comments)
// leaves the body to the general evaluator.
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
    // statement or construct the compiled way cannot take.
    static std::shared_ptr<const LoopProgram> compile(const QList<TypedBlock>& body, const QString& condition,
                                                      const QString& held, QString* refused);

private:
    friend class LoopBlockCompiler;
    using Token = LoopCompilerTokens::Token;
    struct EndContext {
        int slot;
        int position;
        int count;
    };

    explicit LoopCompiler(LoopProgram& program) : m_program(program) {}

    bool statement(const QString& text);
    // A whole text as one scalar expression; -1 when it does not compile.
    int expression(const QString& text);
    // A scalar name a statement of the body gives a number (a loop's variable).
    int assignedScalar(const QString& name);

    const Token& peek() const { return m_tokens[m_pos]; }
    bool isOperator(const char* op) const;
    bool accept(const char* op);
    bool acceptAny(const std::vector<const char*>& ops, QString* which);

    int binary(LoopProgram::Op op, int a, int b);
    int unary(LoopProgram::Op op, int a);
    static LoopProgram::Op operatorCode(const QString& op);
    int orOr();
    int binaryLevel(size_t level);
    int prefixed();
    int power();
    int signedOperand(bool exponent);
    int primary();
    int nameReference(const QString& name);
    int functionCall(const QString& name, const LoopFunctions::Function& function);
    bool arguments(std::vector<int>* out);
    int solverCall(const QString& name, const LoopFunctions::Function& function);
    bool literalRow(std::vector<int>* out);
    int question(const QString& name, const LoopFunctions::Function& function);
    bool valueStatement(const QString& target);
    bool checkNames() const;
    bool checkFields() const;
    bool subscripts(int slot, int* row, int* column);
    // A statement setting the hidden slot that notes scalar `slot` written.
    void noteWritten(int slot);

    LoopProgram& m_program;
    std::vector<Token> m_tokens;
    std::vector<EndContext> m_end;
    size_t m_pos = 0;
    int m_depth = 0;
    bool m_fields = false;
    // A loop body's: a name given a logical value, or one of a class known
    // only when bound, notes each write (a name no pass wrote is not stored).
    bool m_notesWrites = false;
    // Scalar slots every way to the statement being compiled has assigned:
    // a read of any other is bound from the workspace.
    std::set<int> m_defined;
};
