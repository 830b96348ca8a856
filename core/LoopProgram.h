#pragma once

#include "core/LoopFunctions.h"
#include "core/LoopPassState.h"
#include "core/NVRMatrixDouble.h"
#include "core/TypedBlock.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CompiledHandleBody;
class LoopCodeLayout;
class LoopStepRunner;

// A loop body reduced to real scalar arithmetic on named slots: assignments
// of scalars and of single elements of real matrices, calls of built-ins of
// real scalars (LoopFunctions), statements giving a name the value of a
// built-in that is no real scalar or of a literal of scalars, questions
// about names, answers about a variable's shape or class taken once per
// loop, and solvers of an anonymous function written in place (its body
// compiled too). A pass runs
// whole or, when a value leaves the real-scalar world (a
// complex power, an index outside the matrix), it is undone and reported, so
// the caller can run that pass again the general way and get the general
// way's result or error.
class LoopProgram {
public:
    enum class Op : std::uint8_t {
        Constant,   // value
        Scalar,     // scalar slot
        Element,    // matrix slot (a) or (a, b)
        EndIndex,   // extent of matrix slot in `dimension` (-1: element count)
        Negate,
        Not,
        Add,
        Subtract,
        Multiply,
        Divide,
        LeftDivide,
        Power,
        Less,
        LessEqual,
        Greater,
        GreaterEqual,
        Equal,
        NotEqual,
        And,
        Or,
        Call,       // function `slot` of (a) or (a, b)
        CallMany,   // function `slot` of the `b` arguments from argument `a`
        Query,      // question `slot` about names
        Solve,      // solver call `slot`
        AndThen,    // a && b: b is not evaluated when a is false
        OrElse,     // a || b: b is not evaluated when a is true
        Truth,      // 0/1 of a (a NaN leaves the pass)
        // Steps of the statements themselves (see seal); `slot` is the
        // statement, `dimension` the step a jump goes to.
        Move,       // scalar `out` = a
        Store,      // element or value assignment of statement `slot`
        BranchFalse, // a false: go to step `dimension`
        Goto,
        LoopStart,
        LoopNext,   // into scalar `out`, or past the loop's last: go to `dimension`
        Halt,
        RunGeneral, // general statement `b` of statement `slot`
        // A test's comparison and its branch in one step: go to step
        // `dimension` when the comparison of a and b is false.
        BranchLess,
        BranchLessEqual,
        BranchGreater,
        BranchGreaterEqual,
        BranchEqual,
        BranchNotEqual,
        Mod,        // mod(a, b): whole numbers in the step, others by function `slot`
        ModConstant, // mod(a, b), b a positive whole literal whose reciprocal is
                     // register `dimension`; others by function `slot`
        // Element `slot`(n + a) of a matrix of n elements: x(end), x(end - 1).
        ElementFromEnd,
        // Element `slot`(a + b), b a literal: x(k - 1).
        ElementPlus,
        // Element `slot`(b) = a, and `slot`(n + b) = a for a matrix of n
        // elements. For these and Store, `dimension` is 1 when a later step
        // may still undo the pass, so the write keeps the old value.
        StoreElement,
        StoreFromEnd,
        CallOne,    // function `slot` of a, real for every real a
        // Go to step `dimension` when a is true (a NaN leaves the pass), or
        // when the comparison of a and b is true.
        BranchTrue,
        BranchIfLess,
        BranchIfLessEqual,
        BranchIfGreater,
        BranchIfGreaterEqual,
        BranchIfEqual,
        BranchIfNotEqual,
        // Element `slot`(end + 1) = a: an append, `dimension` as for StoreElement.
        Append
    };

    // What a statement does. Control flow jumps between statements: a loop
    // inside the body, branches, and break/continue, each pass running from
    // the first statement until it falls off the end or stops.
    enum class Kind : std::uint8_t {
        Assign,     // target (or its element) = expression; a value call
        Test,       // expression false: go to `jump` (NaN leaves the pass)
        Jump,       // go to `jump`
        ForStart,   // start (expression), step (row, or 1), stop (column) of a loop
        ForNext,    // next value of the loop begun at statement `call` into
                    // scalar `target`, or past its last: go to `jump`
        Stop,       // the loop the body belongs to ends after this pass (break)
        Return,     // the loop ends and so does the script running it
        General     // statement `call` of generals() runs the general way
    };

    // A statement the compiled code cannot take, at any depth of the body,
    // run by the caller's general way. It changes no name of the body, so
    // the pass defers it: the values of the scalars it reads are noted where
    // it stands, and once the compiled part of the pass has run whole the
    // deferred statements run in order, each after its noted values are
    // stored. A pass that leaves the compiled world is undone before any of
    // them ran; one whose general statement fails is run again up to it.
    struct General {
        TypedStatement statement;
        std::vector<int> scalars;
    };

    struct Node {
        Op op = Op::Constant;
        int a = -1;
        int b = -1;
        int slot = -1;
        int dimension = -1;
        double value = 0.0;
    };

    // `target` is a scalar slot, or a matrix slot when `row` >= 0 (then
    // `column` is the second subscript or -1 for a linear index).
    // A statement with `call` >= 0 gives value slot `target` the value of
    // value call `call` instead.
    struct Statement {
        Kind kind = Kind::Assign;
        int jump = -1;
        int target = -1;
        int expression = -1;
        int row = -1;
        int column = -1;
        int call = -1;
    };

    struct Name {
        QString name;
        bool matrix = false;
        bool assigned = false;
        bool readBeforeWritten = false;
        // Assigned comparison or logical results: stored back as a logical value.
        bool logical = false;
        bool numeric = false;
        bool hidden = false;
        // Statements giving the name a scalar whole (`q = s`) or an element
        // whole (`q = v(k)`): its class follows theirs, known once bound.
        std::vector<int> copiesOf;
        std::vector<int> elementsOf;
        // Hidden slot each statement giving the name a value of a class other
        // than double sets, so a name no pass wrote keeps its class; -1 when
        // no statement does.
        int written = -1;
    };

    using State = LoopPassState;

    int addNode(const Node& node);
    void addStatement(const Statement& statement);
    // Control statements; each returns the statement's index. Jumps are
    // given their place later (setJump) when it lies ahead.
    int addControl(Kind kind, int expression = -1);
    int addForStart(int start, int step, int stop);
    int addForNext(int forStart, int slot);
    void setJump(int statement, int to);
    int addGeneral(const TypedStatement& statement);
    std::vector<General>& generals() { return m_generals; }
    const std::vector<General>& generals() const { return m_generals; }

    // `clear name`: the scalar slot takes this value, which no arithmetic
    // makes and no step reads (the body reads a cleared name only after
    // assigning it); a name holding it at the loop's end is removed.
    static double clearedValue();
    static bool isCleared(double value);
    // Statement `slot` = cleared; the name is noted for the binder.
    void addClear(int slot);
    const QStringList& clearedNames() const { return m_cleared; }

    // An error() of literals in a try part, jumping to its catch part: each
    // raise notes its order among the pass's raises in its `stamp` slot, so
    // the caller can raise the last of each again the general way, catch
    // variable and all, once the passes end. Returns the jump's statement.
    struct Raise {
        TypedStatement statement;
        QString variable;   // the catch variable (empty: none)
        int stamp = -1;     // hidden scalar slot
    };
    int addRaise(const TypedStatement& statement, const QString& variable);
    const std::vector<Raise>& raises() const { return m_raises; }
    int statementCount() const { return static_cast<int>(m_statements.size()); }
    // Steps whose `dimension` is the step they may go to.
    static bool jumps(Op op);
    // Steps that store a statement's value or an element.
    static bool stores(Op op)
    {
        return op == Op::Store || op == Op::StoreElement || op == Op::StoreFromEnd || op == Op::Append;
    }
    // A name no statement of the language can write, for values the
    // compiled code keeps for itself (a switch's subject); never bound
    // nor stored.
    int hiddenSlot();
    bool isHidden(int slot) const { return m_scalars[static_cast<size_t>(slot)].hidden; }
    // Slot of a name, created on first use; -1 when the name is already used
    // the other way (scalar vs matrix).
    int slotFor(const QString& name, bool matrix);
    // A slot's name for a struct's field (`p.a`); its variable is the part
    // before the first dot.
    static bool isFieldName(const QString& name);
    static QString variableOf(const QString& name);
    // Slot of a name given values that are no real scalars; -1 when the
    // name is used as a scalar or matrix too.
    int valueSlotFor(const QString& name);
    void markRead(int slot, bool matrix);
    void markAssigned(int slot, bool matrix);
    // Index of a called function; its name is kept so the caller can check
    // that no variable shadows it.
    int addFunction(const QString& name, const LoopFunctions::Function& function);
    // Argument nodes of a call of many arguments; the index of the first.
    int addArguments(const std::vector<int>& nodes);
    void addValueStatement(int target, int function, int first, int count);
    // A question about names (the first text names what is asked about).
    int addQuery(int function, const QStringList& texts);
    // A call answered from the shape or class of a variable the body never
    // changes (LoopShapeCalls), asked once as the names are bound: a scalar
    // answer goes into hidden scalar `slot` (-1: a value statement's answer).
    struct FixedCall {
        QString function;
        QString argument;
        // The literals after the argument, each a number or (quoted) a
        // name, with the text typed for it.
        std::vector<double> numbers;
        QStringList numberTexts;
        std::vector<bool> quoted;
        QStringList names;
        int slot = -1;
        bool logical = false;
    };
    int addFixedCall(const FixedCall& call);
    const std::vector<FixedCall>& fixedCalls() const { return m_fixedCalls; }
    // The variables the fixed calls ask about: the body must not change them.
    QStringList fixedNames() const;
    // `target = call` of a fixed call whose answer is no scalar.
    void addFixedValueStatement(int target, int fixed);
    // Where the class of an element of a literal row comes from: known as
    // compiled, or the class the binder settled for a scalar or matrix slot.
    enum class ElementClass : std::uint8_t { Double, Logical, Scalar, Matrix };
    struct LiteralElement {
        ElementClass kind = ElementClass::Double;
        int slot = -1;
    };
    // `target = [e11 e12; e21 e22]` of scalar expressions: `columns` holds
    // the count of each row, `nodes` the elements row after row.
    void addLiteralStatement(int target, const std::vector<int>& columns, const std::vector<int>& nodes,
                             const std::vector<LiteralElement>& classes);
    // A solver's call of `handle` with the `count` argument nodes from `first`.
    int addSolve(int function, const std::shared_ptr<const CompiledHandleBody>& handle, int first, int count);
    bool hasSolves() const { return !m_solves.empty(); }
    // Names the handles read from the workspace (called names too).
    QStringList handleNames() const;
    // Binds the handles' names in `store`; false when one cannot be compiled
    // for what the store holds.
    bool bindHandles(State& state, const WorkspaceStore* store) const;
    // Notes the kind of value a statement gives a scalar name; false when the
    // body would give the name both a logical and a numeric value.
    bool markScalarKind(int slot, bool logical);
    // Notes the kind of value a statement writes into a matrix name.
    void markMatrixKind(int slot, bool logical);
    // Notes that a statement gives name `slot` (a matrix's when `matrix`)
    // the value of expression `node`, whose class is known only when bound
    // when it is a scalar or an element read whole; false for any other node.
    bool markSource(int slot, bool matrix, int node);
    // The hidden slot noting that scalar `slot` was written, made on first use.
    int writtenSlot(int slot);

    Op opOf(int node) const { return m_nodes[static_cast<size_t>(node)].op; }
    int nodeSlot(int node) const { return m_nodes[static_cast<size_t>(node)].slot; }
    const std::vector<Name>& scalarNames() const { return m_scalars; }
    const std::vector<Name>& matrixNames() const { return m_matrices; }
    const std::vector<Name>& valueNames() const { return m_values; }
    const QStringList& calledNames() const { return m_called; }
    // Names the questions ask about: the body must not change them.
    QStringList queriedNames() const;
    bool hasQueries() const { return !m_queries.empty(); }
    int scalarSlot(const QString& name) const;
    int matrixSlot(const QString& name) const;
    bool isEmpty() const { return m_statements.empty(); }
    // Whether the body has no control statements.
    bool isStraight() const { return m_straight; }
    // A break or continue of the loop the body belongs to ends some passes early.
    void markLeavesPass() { m_leavesPass = true; }
    bool leavesPass() const { return m_leavesPass; }

    // Takes the elements and sizes of the bound matrices; called after
    // `matrices` is filled and before the first pass.
    static void bindMatrices(State& state);

    // Gives every matrix the extents its appends reached; before a matrix
    // of the state is read or stored whole.
    static void settleSizes(State& state);

    // Turns the statements into flat code; called once every statement and
    // name is known, before the first pass.
    void seal();

    // Gives a bound state room for the constants and intermediate values;
    // before the first pass, so the registers stay where they are.
    void prepare(State& state) const
    {
        if (state.scalars.size() != m_registers.size())
            widen(state);
    }

    // Runs the body once; false when a value left the real-scalar world, in
    // which case every change of the pass has been undone.
    bool runPass(State& state) const;

private:
    friend class LoopCodeLayout;
    friend class LoopStepRunner;

    // Slot of a name among `own`, `fresh` appended on first use; -1 when a
    // list of another kind holds the name.
    int slotAmong(std::vector<Name>& own, const Name& fresh);
    // One operation of the flat code a statement runs: operands and result
    // are registers (see `seal`), so a pass runs in one loop with no call
    // per operand. For CallMany and Solve, `a` is the first of `b` argument
    // registers in m_stepArguments.
    struct Step {
        Op op = Op::Constant;
        int out = -1;
        int a = -1;
        int b = -1;
        int slot = -1;
        int dimension = -1;
    };
    // A statement's steps and the registers of its parts.
    struct Code {
        int begin = 0;
        int end = 0;
        int value = -1;
        int row = -1;
        int column = -1;
        int arguments = 0;  // first of a value call's argument registers
        // ForStart: registers of the loop's start, step, pass count and next
        // pass; from, by and last hold the range as it was when the loop
        // began (the body may change the names its bounds read).
        int start = -1;
        int step = -1;
        int count = -1;
        int index = -1;
        int from = -1;
        int by = -1;
        int last = -1;
    };
    // Notes a general statement the pass reached; true when a replayed pass stops at it.
    bool deferGeneral(int general, const double* r, State& state) const;
    // Runs the general statements the pass deferred; false (the pass run
    // again up to the failed one) when one failed.
    bool runDeferred(State& state) const;
    // Gives a state bound for the named scalars room for the constants and
    // intermediate values.
    void widen(State& state) const;

    std::vector<Node> m_nodes;
    std::vector<Statement> m_statements;
    std::vector<Name> m_scalars;
    std::vector<Name> m_matrices;
    // A value statement: the call of function `function`, the fixed call
    // `fixed`, or the literal `literal`, of `count` argument nodes from `first`.
    struct ValueCall {
        int function;
        int first;
        int count;
        int fixed = -1;
        int literal = -1;
    };
    struct Literal {
        std::vector<int> columns;
        std::vector<LiteralElement> classes;
    };
    struct Question {
        int function;
        QStringList texts;
    };

    struct Solver {
        int function;
        int handle;
        int first;
        int count;
    };

    std::vector<Name> m_values;
    std::vector<int> m_arguments;
    std::vector<Solver> m_solves;
    std::vector<std::shared_ptr<const CompiledHandleBody>> m_handles;
    std::vector<ValueCall> m_valueCalls;
    std::vector<Literal> m_literals;
    std::vector<FixedCall> m_fixedCalls;
    std::vector<Question> m_queries;
    std::vector<LoopFunctions::Function> m_functions;
    QStringList m_called;
    // The flat code, one Code per statement, and the registers' first values
    // (named scalars first, then constants and intermediates).
    std::vector<Step> m_steps;
    std::vector<int> m_stepArguments;
    std::vector<Code> m_code;
    std::vector<double> m_registers;
    // The named scalars some step writes, saved as each pass starts.
    std::vector<int> m_written;
    // No control statements: the last statement's write needs no undo.
    bool m_straight = true;
    bool m_leavesPass = false;
    std::vector<General> m_generals;
    QStringList m_cleared;
    std::vector<Raise> m_raises;
    // The hidden count of raises a loop ran, starting at 0 (-1: no raises).
    int m_raiseCount = -1;
};
