#pragma once

#include "core/LoopProgram.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class WorkspaceStore;

// The body of an anonymous function that is a column of real scalar
// arithmetic, "[e1; e2; ...]" or one such expression, run on arguments that
// are real scalars or real matrices read by element (the y of f(t, y) in a
// solver) without binding them in the workspace. The column is split into
// its elements as the matrix literal splits it, and each element is
// compiled as a loop statement would be, so every value is the one the
// general way computes. As CompiledHandleBody, the other names the body
// reads come from the workspace, and a call it cannot answer exactly as the
// general way (a value leaving the real numbers, an index outside a matrix,
// an argument of another kind than the body reads) is declined for the
// caller to run the body the general way. Follows CompiledHandleBody's
// switch, so tests turn all compiled handle bodies off at once.
class CompiledColumnBody {
public:
    // One argument's elements (column-major) and size; 1 x 1 is a scalar.
    struct Argument {
        const double* data = nullptr;
        long long rows = 1;
        long long cols = 1;
    };

    // The names one call read, kept by a caller that calls the body many
    // times: they are read again only when the store changed.
    struct Binding {
        LoopProgram::State state;
        const CompiledColumnBody* body = nullptr;
        const WorkspaceStore* store = nullptr;
        quint64 generation = 0;
        bool usable = false;
    };

    // The compiled body for these parameters; null when the body is not a
    // column of scalar arithmetic.
    static std::shared_ptr<const CompiledColumnBody> of(const QStringList& parameters, const QString& body);

    // Number of values a call gives.
    int size() const { return static_cast<int>(m_valueSlots.size()); }

    // The body's values into out[0 .. size()); false when the general way
    // must answer (also for a count that is not the number of parameters).
    bool run(const WorkspaceStore* store, const Argument* args, int count, double* out, Binding* binding) const;

private:
    CompiledColumnBody() = default;
    static std::shared_ptr<const CompiledColumnBody> compile(const QStringList& parameters, const QString& body);
    static bool elementsOf(const QString& body, QStringList* elements);
    void takeSlots(const QStringList& parameters);
    // Whether a value is matrix `matrix`'s element taken whole.
    bool takenWhole(int matrix) const;
    bool bindNames(const WorkspaceStore* store, LoopProgram::State* state) const;
    bool bindArguments(const Argument* args, int count, LoopProgram::State* state) const;

    std::shared_ptr<const LoopProgram> m_program;
    // Scalar or matrix slot of each parameter (-1 when the body does not
    // read it); a matrix parameter must be given two or more elements.
    std::vector<int> m_scalarParameters;
    std::vector<int> m_matrixParameters;
    // Scalar slots read from the workspace at each call.
    std::vector<int> m_readSlots;
    std::vector<int> m_valueSlots;
};
