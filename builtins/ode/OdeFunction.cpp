#include "builtins/ode/OdeFunction.h"

#include "core/EvaluationResult.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"

#include <QCoreApplication>
#include <QList>

OdeFunction::OdeFunction(NVRExpressionEvaluator& ev, const QString& handle, int size)
    : m_ev(ev), m_workspace(ev.workspace()), m_fun(&ev, handle), m_size(size)
{
    if (m_workspace) {
        m_quiet.emplace(m_workspace);
        m_before = m_workspace->snapshot();
    }
}

OdeFunction::~OdeFunction()
{
    m_bound.reset();
    if (m_before)
        m_workspace->restoreSnapshot(*m_before);
    m_quiet.reset();
}

void OdeFunction::bind(double t, const Eigen::VectorXd& y)
{
    // Dropping the last call's state first leaves the workspace's tables
    // unshared, so the two writes below change them in place.
    m_bound.reset();
    const QStringList& params = m_fun.parsed().parameters;
    if (!params.isEmpty())
        updateWorkspaceVariable(m_workspace, params.at(0), DoubleType, QVariant(t), QString());
    if (params.size() > 1) {
        if (m_size == 1) {
            updateWorkspaceVariable(m_workspace, params.at(1), DoubleType, QVariant(y(0)), QString());
        } else {
            NVRMatrixDouble column(m_size, 1);
            Eigen::Map<Eigen::VectorXd>(column.eigen().data(), m_size) = y;
            updateWorkspaceVariable(m_workspace, params.at(1), MatrixType, QVariant::fromValue(column), QString());
        }
    }
    m_bound = m_workspace->snapshot();
}

bool OdeFunction::operator()(double t, const Eigen::VectorXd& y, Eigen::VectorXd* dy, QString* error)
{
    if (m_workspace)
        bind(t, y);
    const EvaluationResult r = m_ev.evaluate(m_fun.parsed().body);
    // Whatever the body wrote (an "ans" of the grammar path) is undone, so
    // that the next call sees the same workspace as this one.
    if (m_bound)
        m_workspace->restoreSnapshot(*m_bound);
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
