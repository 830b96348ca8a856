#pragma once

#include "core/FunctionHandle.h"

#include <QString>

#include <Eigen/Dense>

class NVRExpressionEvaluator;

// The right-hand side f(t, y) of one solve. One ParameterScope serves the
// whole solve: each call binds t and y in place and afterwards puts back
// only the names it changed; the workspace is quiet until the solve ends.
class OdeFunction {
public:
    OdeFunction(NVRExpressionEvaluator& ev, const QString& handle, int size);
    OdeFunction(const OdeFunction&) = delete;
    OdeFunction& operator=(const OdeFunction&) = delete;

    // f(t, y) into *dy; false with the message when the body fails or
    // gives a value of another length.
    bool operator()(double t, const Eigen::VectorXd& y, Eigen::VectorXd* dy, QString* error);

private:
    void bind(double t, const Eigen::VectorXd& y);

    NVRExpressionEvaluator& m_ev;
    FunctionHandle m_fun;
    int m_size;
    ParameterScope m_scope;
};
