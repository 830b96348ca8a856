#pragma once

#include "core/FunctionHandle.h"
#include "core/WorkspaceStore.h"

#include <QString>

#include <Eigen/Dense>

#include <optional>

class NVRExpressionEvaluator;

// The right-hand side f(t, y) of one solve. The workspace is held quiet and
// its state kept once for the whole solve, so that a call binds t and y in
// place and afterwards puts back only what its body wrote, instead of
// copying the whole workspace at every call; the end of the solve restores
// the workspace as it was.
class OdeFunction {
public:
    OdeFunction(NVRExpressionEvaluator& ev, const QString& handle, int size);
    ~OdeFunction();
    OdeFunction(const OdeFunction&) = delete;
    OdeFunction& operator=(const OdeFunction&) = delete;

    // f(t, y) into *dy; false with the message when the body fails or
    // gives a value of another length.
    bool operator()(double t, const Eigen::VectorXd& y, Eigen::VectorXd* dy, QString* error);

private:
    void bind(double t, const Eigen::VectorXd& y);

    NVRExpressionEvaluator& m_ev;
    WorkspaceStore* m_workspace;
    FunctionHandle m_fun;
    int m_size;
    std::optional<WorkspaceStore::QuietScope> m_quiet;
    std::optional<WorkspaceStore::Snapshot> m_before;  // the workspace before the solve
    std::optional<WorkspaceStore::Snapshot> m_bound;   // after the last binding
};
