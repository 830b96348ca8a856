#pragma once

#include "core/CompiledHandleBody.h"
#include "core/EvaluationResult.h"
#include "core/FunctionHandle.h"
#include "core/NVRMatrixDouble.h"

#include <QString>
#include <QStringList>

#include <Eigen/Dense>

#include <functional>
#include <memory>
#include <vector>

class NVRExpressionEvaluator;

// A user function of the solvers, made from the function argument's value
// (a handle, or a text holding a handle, an expression in x or a function
// name). A call binds the point in the shape of the
// start point, evaluates the body and leaves the workspace as it was. The
// values a handle keeps beside its code are bound once for the whole solve,
// so the compiled body and the general way both read them, not the names'
// values now.
class OptimObjective {
public:
    // `shown` names the argument in the refusal of a value that is no
    // function.
    OptimObjective(NVRExpressionEvaluator& ev, const EvaluationResult& argument, const QString& shown, int rows,
                   int cols);

    // Data passed as the handle's second parameter (the model's xdata).
    void setExtraArgument(const NVRMatrixDouble& data) { m_extra = data; m_hasExtra = true; }

    // Refuses, as `solver`'s error, a first value (at the start point)
    // that is NaN or infinite: no solver can go on from there.
    void requireDefinedStart(const QString& solver) { m_solver = solver; }

    bool scalar(const Eigen::VectorXd& x, double* out, QString* error);
    bool scalar(double x, double* out, QString* error);
    bool vector(const Eigen::VectorXd& x, Eigen::VectorXd* out, QString* error);

    int evaluations() const { return m_evaluations; }
    int parameterCount() const { return int(m_parameters.size()); }
    const QString& text() const { return m_text; }
    // The refusal of an argument whose value is no function.
    static QString notFunctionMessage(const QString& argument);

private:
    bool run(const Eigen::VectorXd& x, struct EvaluationResult* r, QString* error);
    // run without the compiled body: parameters bound in the workspace.
    bool runGeneral(const Eigen::VectorXd& x, struct EvaluationResult* r, QString* error);
    // The compiled body's value at x; false when the general way must answer.
    bool compiledValue(const double* x, int n, double* out);
    // The values of the body compiled on the point (one for a scalar
    // body, one per element of a literal); false when the general way must
    // answer.
    bool pointValues(const Eigen::VectorXd& x, Eigen::VectorXd* out);
    bool definedStart(const Eigen::VectorXd& values, QString* error) const;
    bool definedStart(double value, QString* error) const;
    bool refuseStart(QString* error) const;

    NVRExpressionEvaluator& m_ev;
    // Holds the handle's kept values bound until the solve ends (null
    // when it keeps none).
    std::unique_ptr<ParameterScope> m_kept;
    QString m_text;
    QString m_body;
    QStringList m_parameters;
    // The body compiled for scalar parameters (null when it is not plain
    // scalar arithmetic).
    std::shared_ptr<const CompiledHandleBody> m_compiled;
    CompiledHandleBody::Binding m_binding;
    std::shared_ptr<const CompiledHandleBody> m_point;
    CompiledHandleBody::Binding m_pointBinding;
    std::vector<std::shared_ptr<const CompiledHandleBody>> m_pointElements;
    std::vector<CompiledHandleBody::Binding> m_elementBindings;
    int m_rows;
    int m_cols;
    NVRMatrixDouble m_extra;
    bool m_hasExtra = false;
    bool m_notFunction = false;
    int m_evaluations = 0;
    QString m_solver;
};

// Scalar and vector functions of a point as the numeric cores see them.
using ScalarFunction = std::function<bool(const Eigen::VectorXd& x, double* f, QString* error)>;
using VectorFunction = std::function<bool(const Eigen::VectorXd& x, Eigen::VectorXd* F, QString* error)>;
