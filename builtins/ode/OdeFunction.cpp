#include "builtins/ode/OdeFunction.h"

#include "core/EvaluationResult.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"

#include <QCoreApplication>
#include <QList>

OdeFunction::OdeFunction(NVRExpressionEvaluator& ev, const QString& handle, const QList<WorkspaceVariable>& kept,
                         int size)
    : m_ev(ev),
      m_fun(&ev, handle),
      m_size(size),
      m_kept(kept.isEmpty() ? nullptr : ev.workspace()),
      // The kept values are bound before the calls' scope opens: its
      // restore must not put them back.
      m_scope((m_kept.bindKept(kept), ev.workspace())),
      m_compiled(compiledBody(m_fun.parsed(), size))
{
}

// Only a body giving as many values as y has answers compiled; the
// general way reports any other length. Parameters past t and y are
// never bound, so such a handle runs the general way.
std::shared_ptr<const CompiledColumnBody> OdeFunction::compiledBody(const ParsedFunctionHandle& parsed, int size)
{
    if (!parsed.text.startsWith(QLatin1String("@(")) || parsed.parameters.size() > 2)
        return nullptr;
    std::shared_ptr<const CompiledColumnBody> body = CompiledColumnBody::of(parsed.parameters, parsed.body);
    return body && body->size() == size ? body : nullptr;
}

bool OdeFunction::runCompiled(double t, const Eigen::VectorXd& y, Eigen::VectorXd* dy)
{
    // y is bound as a scalar when it has one element, as a column otherwise.
    const CompiledColumnBody::Argument args[2] = {{&t, 1, 1}, {y.data(), m_size, 1}};
    dy->resize(m_size);
    return m_compiled->run(m_ev.workspace(), args, static_cast<int>(m_fun.parsed().parameters.size()), dy->data(),
                           &m_binding);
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
    if (m_compiled && runCompiled(t, y, dy))
        return true;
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
