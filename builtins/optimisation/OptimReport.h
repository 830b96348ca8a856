#pragma once

#include "core/EvaluationResult.h"

#include <QString>
#include <QVariantMap>

#include <Eigen/Dense>

// How a solver run ended; the exit flags are the language's.
// -6 says "no sign change" for fzero and "not convex" for quadprog.
enum class OptimExit { Converged = 1, Limit = 0, Infeasible = -2, Unbounded = -3, NoBracket = -6, NonConvex = -6 };

// Builds the multi-output Result of a solver: x first, then the outputs in
// the solver's order. A run that stopped on a limit or found no answer
// carries a warning that says so.
class OptimReport {
public:
    using Result = EvaluationResult;

    // A solution vector: a double for one element, else a matrix of the
    // given shape (rows x cols == size), a column when rows is 0.
    static QVariant solution(const Eigen::VectorXd& v, int rows = 0, int cols = 0);
    static QVariant columnMatrix(const Eigen::VectorXd& v);

    explicit OptimReport(const QString& name);

    void add(const QVariant& value);
    void addNumber(double x) { add(QVariant(x)); }
    void addStruct(const QVariantMap& map);
    // The struct with iterations, funcCount, algorithm, converged and message.
    QVariantMap output(int iterations, int funcCount, const QString& algorithm, OptimExit exit) const;
    // The warning shown when the run did not converge.
    void setExit(OptimExit exit) { m_exit = exit; }
    // How every solver ends its outputs: the exit flag, then the output
    // struct (with the solver's own `extra` fields), and the warning.
    void addExit(OptimExit exit, int iterations, int funcCount, const QString& algorithm,
                 const QVariantMap& extra = QVariantMap());
    // Converged, or stopped on MaxIter / MaxFunEvals.
    static OptimExit exitOf(bool converged) { return converged ? OptimExit::Converged : OptimExit::Limit; }

    Result result() const;
    static QString exitMessage(const QString& name, OptimExit exit);

private:
    QVariantMap sharedOutput(int iterations, int funcCount, const QString& algorithm, OptimExit exit) const;

    QString m_name;
    Result m_result;
    OptimExit m_exit = OptimExit::Converged;
};
