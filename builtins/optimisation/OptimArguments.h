#pragma once

#include "builtins/optimisation/LinearConstraints.h"
#include "builtins/optimisation/OptimSettings.h"
#include "core/CallArguments.h"
#include "core/EvaluationResult.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <Eigen/Dense>


// Messages for constraint matrices whose shape does not fit.
struct ConstraintShapeMessages {
    QString columnsA = QCoreApplication::translate("OptimArguments", "约束矩阵的列数必须与变量维度一致");
    QString rowsA = QCoreApplication::translate("OptimArguments", "约束矩阵与向量维度不匹配");
    QString columnsAeq = columnsA;
    QString rowsAeq = rowsA;
};

// Readers of solver arguments, each of the value the call computed; a value
// that does not fit is refused in `failure`.
class OptimArguments {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    explicit OptimArguments(const Args& args) : m_args(args) {}

    bool has(int index) const { return index < m_args.size(); }
    const QString& text(int index) const { return m_args.text(index); }

    // A start point: a number or a vector, not empty; its shape is kept.
    bool point(int index, Eigen::VectorXd* out, int* rows, int* cols, Result* failure) const;
    // A start point `name` can work on (startTooLarge), refused before its
    // values are copied.
    bool start(int index, const QString& name, Eigen::VectorXd* out, int* rows, int* cols, Result* failure) const;
    // A vector, a number or [] (empty); `message` for anything else. An
    // absent argument gives an empty vector.
    bool vector(int index, const QString& message, Eigen::VectorXd* out, Result* failure) const;
    // A matrix, a number (1 x 1) or [] (0 x 0); absent gives 0 x 0.
    bool matrix(int index, const QString& message, Eigen::MatrixXd* out, Result* failure) const;
    // The options at `index` (absent: the defaults).
    bool options(int index, OptimSettings* out, Result* failure) const;
    // A number; `message` for anything else.
    bool number(int index, const QString& message, double* out, Result* failure) const;

    // Argument positions of A, b, Aeq, beq, lb and ub (-1: not taken).
    struct ConstraintPositions {
        int A, b, Aeq, beq, lb, ub;
    };
    // The linear constraints of a program in n variables. Every given
    // constraint is read or refused: a value that does not convert or
    // does not fit n is an argument error, never dropped. `shortBounds`
    // lets lb and ub bound only their leading components.
    bool constraints(const ConstraintPositions& at, Eigen::Index n, bool shortBounds, LinearConstraints* out,
                     Result* failure, const ConstraintShapeMessages& messages = ConstraintShapeMessages()) const;

    static Eigen::VectorXd toEigen(const QList<double>& v);
    // A scalar or vector value (empty included) as a vector: a held matrix's
    // values are copied once, as a start of 10^8 values must not be copied
    // element by element through lists before it can be refused.
    static bool toVector(const Result& r, Eigen::VectorXd* out);
    // Solvers of a start of n values keep n x n working matrices (BFGS,
    // SQP, finite-difference Jacobians): a start past 10^4 values cannot be
    // worked on, so `name` refuses it up front in `failure`.
    static bool startTooLarge(const QString& name, const Eigen::VectorXd& x0, Result* failure);
    static bool startTooLarge(const QString& name, Eigen::Index count, Result* failure);

private:
    static bool readPoint(const Result& r, Eigen::VectorXd* out, int* rows, int* cols, Result* failure);
    // Argument index's value; false with the failure a failed one carries.
    bool valueAt(int index, const Result** out, Result* failure) const;
    const Args& m_args;
};
