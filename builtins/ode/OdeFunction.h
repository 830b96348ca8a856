#pragma once

#include "core/FunctionHandle.h"

#include <QString>

#include <Eigen/Dense>

class NVRExpressionEvaluator;

// The right-hand side f(t, y) of one solve. Each call binds t and y for the
// body in a ParameterScope, which puts back only the names the call changed.
class OdeFunction {
public:
    OdeFunction(NVRExpressionEvaluator& ev, const QString& handle, int size);

    // f(t, y) into *dy; false with the message when the body fails or
    // gives a value of another length.
    bool operator()(double t, const Eigen::VectorXd& y, Eigen::VectorXd* dy, QString* error);

private:
    void bind(double t, const Eigen::VectorXd& y, ParameterScope& scope) const;

    NVRExpressionEvaluator& m_ev;
    FunctionHandle m_fun;
    int m_size;
};
