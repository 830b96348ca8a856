/*
 * Turns the values of a solver call into Eigen vectors and matrices, settings and linear
 * constraints. Apart from options, the readers of one argument fetch it through valueAt, which
 * passes on a failure the argument already carries, then convert it and report a misfit in
 * `failure`. What a reader writes to its outputs counts only when it returns true. constraints
 * builds on the matrix and vector readers: it reads all six parts, checks their numbers and
 * shapes, and only then fills the program.
 */
#include "builtins/optimisation/OptimArguments.h"

#include "builtins/optimisation/OptimOptions.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <QCoreApplication>

Eigen::VectorXd OptimArguments::toEigen(const QList<double>& v)
{
    Eigen::VectorXd out(v.size());
    for (int i = 0; i < v.size(); ++i)
        out(i) = v.at(i);
    return out;
}

// A held matrix passes only as a row, a column or an empty one: 1 x 5 and 0 x 3 are taken, 2 x 2
// is refused. Other values go through a list.
bool OptimArguments::toVector(const Result& r, Eigen::VectorXd* out)
{
    if (const NVRMatrixDouble* m = heldMatrix(r)) {
        const Eigen::Index rows = m->rows();
        const Eigen::Index cols = m->cols();
        if (rows != 0 && cols != 0 && rows != 1 && cols != 1)
            return false;
        // Copied in pieces that Ctrl+C can come between: 10^8 values take
        // seconds to fault in.
        const Eigen::Index n = rows * cols;
        const double* from = m->eigen().data();
        out->resize(n);
        constexpr Eigen::Index kPiece = Eigen::Index(1) << 20;
        // 2500000 values are copied in pieces starting at 0, 1048576 and 2097152, the last cut to
        // 402848. No poll comes before the first piece. An interrupt leaves by exception, with
        // *out resized but only partly filled.
        for (Eigen::Index k = 0; k < n; k += kPiece) {
            if (k > 0 && InterruptPoll::requested())
                throw InterruptPoll::Stopped();
            std::copy(from + k, from + std::min(n, k + kPiece), out->data() + k);
        }
        return true;
    }
    QList<double> values;
    if (!r.toDoubleList(&values))
        return false;
    *out = toEigen(values);
    return true;
}

bool OptimArguments::startTooLarge(const QString& name, const Eigen::VectorXd& x0, Result* failure)
{
    return startTooLarge(name, x0.size(), failure);
}

// True means refused. The product is formed in double, where a huge count cannot overflow. 9999
// values give 99990000 and pass; 10000 give 100010000 and are refused.
bool OptimArguments::startTooLarge(const QString& name, Eigen::Index count, Result* failure)
{
    const double n = double(count);
    if (n * (n + 1) <= 1e8)
        return false;
    *failure = makeResult(ArgumentError, QCoreApplication::translate("OptimArguments", "%1的起点有%2个值，所需的工作矩阵超出内存").arg(name).arg(count));
    return true;
}

bool OptimArguments::start(int index, const QString& name, Eigen::VectorXd* out, int* rows, int* cols,
                           Result* failure) const
{
    const Result* held = nullptr;
    if (!valueAt(index, &held, failure))
        return false;
    const Result& r = *held;
    const NVRMatrixDouble* m = heldMatrix(r);
    // A held row or column is measured before readPoint copies it. A held matrix of another shape
    // goes on to readPoint, which refuses it with the message for x0.
    if (m && (m->rows() == 1 || m->cols() == 1) && startTooLarge(name, m->rows() * m->cols(), failure))
        return false;
    // The second size check serves values not held as a matrix, whose length is known only after
    // conversion.
    return readPoint(r, out, rows, cols, failure) && !startTooLarge(name, *out, failure);
}

// *out points at the argument's own value, not at a copy. A failed argument's result is copied
// whole, so its own status and message reach the caller.
bool OptimArguments::valueAt(int index, const Result** out, Result* failure) const
{
    *out = &m_args.value(index);
    if ((*out)->status == Success)
        return true;
    *failure = **out;
    return false;
}

bool OptimArguments::point(int index, Eigen::VectorXd* out, int* rows, int* cols, Result* failure) const
{
    const Result* held = nullptr;
    if (!valueAt(index, &held, failure))
        return false;
    const Result& r = *held;
    return readPoint(r, out, rows, cols, failure);
}

bool OptimArguments::readPoint(const Result& r, Eigen::VectorXd* out, int* rows, int* cols, Result* failure)
{
    if (!toVector(r, out) || out->size() == 0) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("OptimArguments", "x0必须是向量或标量"));
        return false;
    }
    // The shape is recorded because the flat vector loses it: a 1 x 3 and a 3 x 1 start give the
    // same values in *out.
    const NVRMatrixDouble* m = heldMatrix(r);
    *rows = m ? m->rows() : 1;
    *cols = m ? m->cols() : 1;
    return true;
}

bool OptimArguments::vector(int index, const QString& message, Eigen::VectorXd* out, Result* failure) const
{
    // Emptied first, so an absent argument and [] look the same to the caller whatever *out held
    // before.
    out->resize(0);
    if (!has(index))
        return true;
    const Result* held = nullptr;
    if (!valueAt(index, &held, failure))
        return false;
    const Result& r = *held;
    if (!toVector(r, out)) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    return true;
}

bool OptimArguments::matrix(int index, const QString& message, Eigen::MatrixXd* out, Result* failure) const
{
    out->resize(0, 0);
    if (!has(index))
        return true;
    const Result* held = nullptr;
    if (!valueAt(index, &held, failure))
        return false;
    const Result& r = *held;
    NVRMatrixDouble m;
    if (!r.toMatrixOrScalar(&m)) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    *out = m.eigen();
    return true;
}

// The struct is laid over default settings, so a field it does not name keeps its default.
bool OptimArguments::options(int index, OptimSettings* out, Result* failure) const
{
    *out = OptimSettings();
    if (!has(index))
        return true;
    QString error;
    if (OptimOptions::parse(m_args.value(index), m_args.text(index), OptimSettings(), out, &error))
        return true;
    *failure = makeResult(ArgumentError, error);
    return false;
}

// There is no absent case here, unlike in vector and matrix: for an optional number the caller
// asks has first.
bool OptimArguments::number(int index, const QString& message, double* out, Result* failure) const
{
    const Result* held = nullptr;
    if (!valueAt(index, &held, failure))
        return false;
    const Result& r = *held;
    if (!r.toDouble(out)) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    return true;
}

// On a refusal *out may already be partly filled, since the bounds are compared last, after G, h,
// E and e are set.
bool OptimArguments::constraints(const ConstraintPositions& at, Eigen::Index n, bool shortBounds,
                                 LinearConstraints* out, Result* failure, const ConstraintShapeMessages& messages) const
{
    *out = LinearConstraints(n);
    Eigen::MatrixXd A;
    Eigen::MatrixXd Aeq;
    Eigen::VectorXd b;
    Eigen::VectorXd beq;
    Eigen::VectorXd lb;
    Eigen::VectorXd ub;
    const QString bounds = QCoreApplication::translate("OptimArguments", "边界向量长度必须等于变量维度");
    // has only tests index < size, so -1 would pass as present. Mapping it to 1 << 30 puts it past
    // the end of the arguments, and the readers return an empty value for it.
    auto position = [](int index) { return index < 0 ? 1 << 30 : index; };
    if (!matrix(position(at.A), QCoreApplication::translate("OptimArguments", "A必须是矩阵"), &A, failure)
        || !vector(position(at.b), QCoreApplication::translate("OptimArguments", "b必须是列向量"), &b, failure)
        || !matrix(position(at.Aeq), QCoreApplication::translate("OptimArguments", "Aeq必须是矩阵"), &Aeq, failure)
        || !vector(position(at.beq), QCoreApplication::translate("OptimArguments", "beq必须是列向量"), &beq, failure)
        || !vector(position(at.lb), bounds, &lb, failure) || !vector(position(at.ub), bounds, &ub, failure))
        return false;
    auto fail = [failure](const QString& message) {
        *failure = makeResult(ArgumentError, message);
        return false;
    };
    // A bound may be infinite on its own side only; every other number
    // of the constraints must be finite.
    if (!A.allFinite() || !b.allFinite() || !Aeq.allFinite() || !beq.allFinite() || lb.array().isNaN().any()
        || ub.array().isNaN().any() || (lb.array() == std::numeric_limits<double>::infinity()).any()
        || (ub.array() == -std::numeric_limits<double>::infinity()).any())
        return fail(QCoreApplication::translate("OptimArguments", "约束数据不能含NaN，且只有下界可取-Inf、上界可取Inf"));
    const bool hasA = A.size() > 0;
    const bool hasAeq = Aeq.size() > 0;
    if (hasA && A.cols() != n)
        return fail(messages.columnsA);
    // A missing A counts as zero rows, so b given without A is refused as well. With n = 3, a 2 x
    // 3 A needs a b of 2 values.
    if ((hasA ? A.rows() : 0) != b.size())
        return fail(messages.rowsA);
    if (hasAeq && Aeq.cols() != n)
        return fail(messages.columnsAeq);
    if ((hasAeq ? Aeq.rows() : 0) != beq.size())
        return fail(messages.rowsAeq);
    if (!shortBounds && ((lb.size() > 0 && lb.size() != n) || (ub.size() > 0 && ub.size() != n)))
        return fail(bounds);
    if (hasA) {
        out->G = A;
        out->h = b;
    }
    if (hasAeq) {
        out->E = Aeq;
        out->e = beq;
    }
    // Components past the end of a short vector keep what LinearConstraints(n) set: with n = 3 and
    // two lower bounds, lb(2) is not touched.
    for (Eigen::Index j = 0; j < std::min(n, lb.size()); ++j)
        out->lb(j) = lb(j);
    for (Eigen::Index j = 0; j < std::min(n, ub.size()); ++j)
        out->ub(j) = ub(j);
    // Compared on the merged bounds, so a side that was not given takes part with its initial
    // value. Equal bounds pass and fix the variable.
    for (Eigen::Index j = 0; j < n; ++j)
        if (out->lb(j) > out->ub(j) || std::isnan(out->lb(j)) || std::isnan(out->ub(j)))
            return fail(QCoreApplication::translate("OptimArguments", "下界不能大于上界"));
    return true;
}
