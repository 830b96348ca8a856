#include "builtins/ode/OdeFunction.h"

#include "core/EvaluationResult.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"

#include <QCoreApplication>
#include <QList>

OdeFunction::OdeFunction(NVRExpressionEvaluator& ev, const QString& handle, int size)
    : m_ev(ev), m_fun(&ev, handle), m_size(size), m_scope(ev.workspace())
{
}

void OdeFunction::bind(double t, const Eigen::VectorXd& y)
{
    const QStringList& params = m_fun.parsed().parameters;
    if (!params.isEmpty())
        m_scope.bindScalar(params.at(0), t);
    if (params.size() > 1) {
        if (m_size == 1) {
            m_scope.bindScalar(params.at(1), y(0));
        } else {
            NVRMatrixDouble column(m_size, 1);
            Eigen::Map<Eigen::VectorXd>(column.eigen().data(), m_size) = y;
            m_scope.bindMatrix(params.at(1), column);
        }
    }
}

bool OdeFunction::operator()(double t, const Eigen::VectorXd& y, Eigen::VectorXd* dy, QString* error)
{
    bind(t, y);
    const EvaluationResult r = m_ev.evaluate(m_fun.parsed().body);
    m_scope.restore();
    if (r.status != Success) {
        *error = r.errorMessage;
        return false;
    }
    QList<double> values;
    if (!r.toDoubleList(&values) || values.size() != m_size) {
        *error = QCoreApplication::translate("OdeBuiltins", "函数返回值的长度必须与初始条件相同 (%1)").arg(m_size);
        return false;
    }
    *dy = Eigen::Map<const Eigen::VectorXd>(values.constData(), m_size);
    return true;
}
