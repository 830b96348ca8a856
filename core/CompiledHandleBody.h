#pragma once

#include "core/LoopProgram.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class WorkspaceStore;

// The body of an anonymous function that is plain real scalar arithmetic
// (what a compiled loop takes), run on real scalar arguments without binding
// them in the workspace. The names the body reads besides its parameters are
// read from the workspace at each call, as the general way reads them. A call
// it cannot answer exactly as the general way (a name not a real scalar, a
// value leaving the real numbers, a logical result) is declined, and the
// caller runs the body the general way.
class CompiledHandleBody {
public:
    // The compiled body for these parameters, shared by every handle of the
    // same text; null when the body is not scalar arithmetic.
    static std::shared_ptr<const CompiledHandleBody> of(const QStringList& parameters, const QString& body);

    // The body's value for count arguments; false when the general way must
    // answer (also for a count that is not the number of parameters).
    bool run(const WorkspaceStore* store, const double* args, int count, double* out) const;

    // The names one call read, kept by a caller that calls the body many
    // times (a solver): they are read again only when the store changed.
    struct Binding {
        LoopProgram::State state;
        const CompiledHandleBody* body = nullptr;
        const WorkspaceStore* store = nullptr;
        quint64 generation = 0;
        bool usable = false;
    };
    bool run(const WorkspaceStore* store, const double* args, int count, double* out, Binding* binding) const;

    // Binds the names the body reads in `store` into `state`, for calls by
    // runBound while the store does not change (a compiled loop's passes);
    // false when a call would be declined.
    bool bind(const WorkspaceStore* store, LoopProgram::State* state) const;
    bool runBound(LoopProgram::State& state, const double* args, int count, double* out) const;
    // The names a call reads from the workspace, called names included.
    QStringList workspaceNames() const;

    // The body of a one-parameter handle whose parameter is a point read by
    // its elements alone (p(1)^2 + p(2)), as a solver calls it; null when
    // the body is not scalar arithmetic on those elements. Such a body
    // declines every call but runOnPoint.
    static std::shared_ptr<const CompiledHandleBody> ofPoint(const QString& parameter, const QString& body);
    // The body's value with the parameter a rows x cols matrix of the
    // values at `point`; false when the general way must answer (an index
    // outside the point among them).
    bool runOnPoint(const WorkspaceStore* store, const double* point, int rows, int cols, double* out,
                    Binding* binding) const;

    // Off, every call is declined: tests compare both ways with it.
    static void setEnabled(bool enabled);
    static bool isEnabled();

private:
    CompiledHandleBody() = default;
    // The body compiled afresh; null when it cannot answer the same way.
    static std::shared_ptr<const CompiledHandleBody> compile(const QStringList& parameters, const QString& body,
                                                             bool point = false);
    bool runSteps(LoopProgram::State& state, double* out) const;
    bool bindNames(const WorkspaceStore* store, LoopProgram::State* state) const;
    void rebindIfStale(const WorkspaceStore* store, Binding* binding) const;

    std::shared_ptr<const LoopProgram> m_program;
    int m_parameterCount = 0;
    // Scalar slot of each parameter (-1 when the body does not read it).
    std::vector<int> m_parameterSlots;
    // Scalar slots read from the workspace at each call.
    std::vector<int> m_readSlots;
    int m_valueSlot = -1;
    // Matrix slot of the point parameter of a body made by ofPoint, else -1.
    int m_pointSlot = -1;
    // No step of the body can fail: a call runs its steps with nothing to undo.
    bool m_cannotFail = false;
};
