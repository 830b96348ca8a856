#pragma once

#include "core/CompiledColumnBody.h"
#include "core/FunctionHandle.h"

#include <QString>

#include <Eigen/Dense>

class NVRExpressionEvaluator;

// The right-hand side f(t, y) of one solve. A body that is a column of
// scalar arithmetic runs compiled on t and y's elements; any call that
// declines, and every call of another body, runs the general way. One
// ParameterScope serves the whole solve: each call binds t and y in place
// and afterwards puts back only the names it changed; the workspace is
// quiet until the solve ends.
class OdeFunction {
public:
    // `kept`: the values the handle keeps beside its code, bound for the
    // whole solve (before the calls' scope, which puts back only the calls').
    OdeFunction(NVRExpressionEvaluator& ev, const QString& handle, const QList<WorkspaceVariable>& kept, int size);
    OdeFunction(const OdeFunction&) = delete;
    OdeFunction& operator=(const OdeFunction&) = delete;

    // f(t, y) into *dy; false with the message when the body fails or
    // gives a value of another length.
    bool operator()(double t, const Eigen::VectorXd& y, Eigen::VectorXd* dy, QString* error);

private:
    static std::shared_ptr<const CompiledColumnBody> compiledBody(const ParsedFunctionHandle& parsed, int size);
    bool runCompiled(double t, const Eigen::VectorXd& y, Eigen::VectorXd* dy);
    void bind(double t, const Eigen::VectorXd& y);

    NVRExpressionEvaluator& m_ev;
    FunctionHandle m_fun;
    int m_size;
    ParameterScope m_kept;
    ParameterScope m_scope;
    std::shared_ptr<const CompiledColumnBody> m_compiled;
    CompiledColumnBody::Binding m_binding;
};
