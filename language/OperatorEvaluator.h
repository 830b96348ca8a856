#pragma once

#include "language/EvalNode.h"

#include "core/NVRMatrixDouble.h"

#include <QString>
#include <QVariant>

class EvalStatus;
class ValueIndexer;

// The operators of the tree evaluator on real and complex scalars and real
// matrices: arithmetic, matrix products, divisions and powers, comparisons
// and logical operators. Failures go to the run's status and give no value.
class OperatorEvaluator
{
public:
    OperatorEvaluator(EvalStatus& status, ValueIndexer& indexer)
        : m_status(status), m_indexer(indexer)
    {
    }

    QVariant binary(EvalOp op, const QVariant& left, const QVariant& right);
    QVariant unary(EvalOp op, const QVariant& operand);
    // The same, with the operator given as its token text ("+", ".*", "~" ...).
    QVariant binary(const QVariant& left, const QString& op, const QVariant& right);
    QVariant unary(const QString& op, const QVariant& operand);

private:
    QVariant int32Binary(EvalOp op, const QVariant& left, const QVariant& right);
    QVariant scalarBinary(EvalOp op, double a, double b);
    QVariant complexBinary(EvalOp op, const QVariant& left, const QVariant& right);
    QVariant matrixScalar(EvalOp op, const NVRMatrixDouble& a, double s, bool matrixOnLeft);
    QVariant matrixMatrix(EvalOp op, const NVRMatrixDouble& a, const NVRMatrixDouble& b);
    QVariant matrixPower(const NVRMatrixDouble& a, double p);
    QVariant scalarToMatrixPower(double s, const NVRMatrixDouble& a);
    QVariant leftDivide(const NVRMatrixDouble& a, const NVRMatrixDouble& b);
    QVariant unsupported(const QVariant& left, EvalOp op, const QVariant& right);

    EvalStatus& m_status;
    ValueIndexer& m_indexer;
};
