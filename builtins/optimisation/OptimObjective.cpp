/*
 * Evaluates a user's function at the points a solver asks for, using a compiled form where one can
 * answer. The constructor turns the argument into handle text, takes its parsed and compiled forms
 * from a one-entry cache per thread and keeps its own copies. scalar and vector try the compiled
 * bodies, which take the point as separate parameters or as a whole, and fall back to runGeneral,
 * which binds the parameters in the workspace and lets the evaluator work out the body. All ways
 * share one evaluation counter, by which definedStart recognises the first value.
 */
#include "builtins/optimisation/OptimObjective.h"

#include "builtins/linalg/HandleArgument.h"
#include "core/CompiledHandleBody.h"
#include "core/EvaluationResult.h"
#include "core/EvaluatorResults.h"
#include "core/FunctionHandle.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/SyntaxReader.h"
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// What a function argument reads as: its handle text, body, parameters and
// compiled body.
struct ObjectiveText {
    QString text;
    QString body;
    QStringList parameters;
    std::shared_ptr<const CompiledHandleBody> compiled;
    // The body, or each element of a literal body ([p(1)^2 - 4; p(1) - p(2)]),
    // compiled on the point as one parameter; null or empty when it is not
    // scalar arithmetic on the point's elements.
    std::shared_ptr<const CompiledHandleBody> point;
    std::vector<std::shared_ptr<const CompiledHandleBody>> pointElements;
};

// The elements of a body that is one literal row or column, each compiled
// on the point; empty when the body is no such literal or an element is
// not scalar arithmetic.
std::vector<std::shared_ptr<const CompiledHandleBody>> literalElements(const QString& parameter, const QString& body)
{
    const SyntaxReading reading = SyntaxReader::readExpression(body);
    if (!reading.ok() || reading.tree.root() < 0)
        return {};
    const SyntaxTree& t = reading.tree;
    // Wrappers with a single child are peeled off, so a grouped literal is recognised like a bare
    // one.
    int node = t.root();
    while (node >= 0 && t.node(node).count == 1
           && (t.node(node).kind == SyntaxKind::StatementList || t.node(node).kind == SyntaxKind::ExpressionStatement
               || t.node(node).kind == SyntaxKind::Group))
        node = t.node(node).first;
    if (node < 0 || t.node(node).kind != SyntaxKind::Matrix)
        return {};
    // Empty rows are dropped before the shape is judged. [a, b] and [a; b] both give a, b. [a, b;
    // c, d] is left out because walking its rows gives a, b, c, d, while the evaluated matrix is
    // stored by columns as a, c, b, d.
    std::vector<int> rows;
    for (int row = t.node(node).first; row >= 0; row = t.node(row).next)
        if (t.node(row).count > 0)
            rows.push_back(row);
    // One row, or rows of one element each: the values in their order.
    if (rows.empty() || (rows.size() > 1 && std::any_of(rows.begin(), rows.end(), [&](int r) {
                             return t.node(r).count != 1;
                         })))
        return {};
    std::vector<std::shared_ptr<const CompiledHandleBody>> elements;
    for (int row : rows)
        for (int e = t.node(row).first; e >= 0; e = t.node(e).next) {
            // One element that does not compile discards those before it: the literal is answered
            // wholly by compiled elements or not at all.
            auto compiled = CompiledHandleBody::ofPoint(parameter, t.typed(e).toString());
            if (!compiled)
                return {};
            elements.push_back(std::move(compiled));
        }
    return elements;
}

// The function a handle text stands for: a solver called on every pass of
// a loop with the same handle parses and compiles it once.
const ObjectiveText& objectiveOf(const QString& handle)
{
    // One entry per thread, overwritten by the next different handle. The returned reference shows
    // the old function only until then, so a caller that keeps the function must copy it, as the
    // constructor does.
    thread_local QString lastHandle;
    thread_local ObjectiveText last;
    if (handle != lastHandle || last.text.isEmpty()) {
        last = ObjectiveText();
        last.text = handle;
        const ParsedFunctionHandle parsed = parseFunctionHandle(handle);
        last.body = parsed.body;
        last.parameters = parsed.parameters;
        last.compiled = CompiledHandleBody::of(last.parameters, last.body);
        // A parameter written ~ gives the body no name to read the point by. The elements are
        // tried only when the whole body does not compile, so at most one of point and
        // pointElements is filled.
        if (last.parameters.size() == 1 && last.parameters[0] != QLatin1String("~")) {
            last.point = CompiledHandleBody::ofPoint(last.parameters[0], last.body);
            if (!last.point)
                last.pointElements = literalElements(last.parameters[0], last.body);
        }
        lastHandle = handle;
    }
    return last;
}

}  // namespace

OptimObjective::OptimObjective(NVRExpressionEvaluator& ev, const EvaluationResult& argument, const QString& shown,
                               int rows, int cols)
    : m_ev(ev), m_rows(rows), m_cols(cols)
{
    const HandleArgument::Reading reading = HandleArgument::of(argument);
    if (reading.kind == HandleArgument::Invalid) {
        // A number or a matrix is no function: the solver is refused, never
        // handed the argument as a body.
        m_text = shown.trimmed();
        // The refusal surfaces at the first evaluation, as the constructor has no error output.
        // With no parameters and no compiled body, both scalar and vector end up in runGeneral,
        // which reports it.
        m_notFunction = true;
        return;
    }
    if (!reading.kept.isEmpty() && ev.workspace()) {
        // Opened before any evaluation and owned by the object, so the scopes that runGeneral
        // opens and restores lie inside this one.
        m_kept = std::make_unique<ParameterScope>(ev.workspace());
        m_kept->bindKept(reading.kept);
    }
    const ObjectiveText& o = objectiveOf(HandleArgument::asHandle(reading));
    m_text = o.text;
    m_body = o.body;
    m_parameters = o.parameters;
    m_compiled = o.compiled;
    m_point = o.point;
    m_pointElements = o.pointElements;
    // Each compiled element runs with a binding of its own, kept from call to call, so the two
    // vectors must stay equal in length.
    m_elementBindings.resize(m_pointElements.size());
}

// Answers only when the function takes the point alone and x fills the start's shape: after a 2 x
// 1 start, x must have 2 values.
bool OptimObjective::pointValues(const Eigen::VectorXd& x, Eigen::VectorXd* out)
{
    WorkspaceStore* ws = m_ev.workspace();
    const Eigen::Index n = x.size();
    if (!ws || m_hasExtra || n != Eigen::Index(m_rows) * m_cols || (!m_point && m_pointElements.empty()))
        return false;
    if (m_point) {
        double value = 0.0;
        if (!m_point->runOnPoint(ws, x.data(), m_rows, m_cols, &value, &m_pointBinding))
            return false;
        *out = Eigen::VectorXd::Constant(1, value);
    } else {
        // Collected in a local vector, so an element that fails half way leaves *out untouched for
        // the general way. The whole literal counts as one evaluation.
        Eigen::VectorXd values(Eigen::Index(m_pointElements.size()));
        for (std::size_t k = 0; k < m_pointElements.size(); ++k)
            if (!m_pointElements[k]->runOnPoint(ws, x.data(), m_rows, m_cols, &values(Eigen::Index(k)),
                                                &m_elementBindings[k]))
                return false;
        *out = std::move(values);
    }
    ++m_evaluations;
    return true;
}

// Needs one parameter per value: @(a, b) a + b fits a point of 2 values, @(p) p(1) + p(2) does
// not. The counter rises only on success, so a point handed on to another way is not counted
// twice.
bool OptimObjective::compiledValue(const double* x, int n, double* out)
{
    WorkspaceStore* ws = m_ev.workspace();
    if (!ws || !m_compiled || m_hasExtra || m_parameters.size() != n || !m_compiled->run(ws, x, n, out, &m_binding))
        return false;
    ++m_evaluations;
    return true;
}

bool OptimObjective::run(const Eigen::VectorXd& x, EvaluationResult* r, QString* error)
{
    // One scalar parameter per element of the point: the compiled body
    // answers without binding them.
    double value = 0.0;
    if (compiledValue(x.data(), static_cast<int>(x.size()), &value)) {
        *r = doubleResult(value);
        return true;
    }
    return runGeneral(x, r, error);
}

// Expects x to hold m_rows * m_cols values when the point is bound as a matrix.
bool OptimObjective::runGeneral(const Eigen::VectorXd& x, EvaluationResult* r, QString* error)
{
    WorkspaceStore* ws = m_ev.workspace();
    if (!ws) {
        *error = QCoreApplication::translate("OptimObjective", "工作空间不可用");
        return false;
    }
    if (m_notFunction) {
        *error = notFunctionMessage(m_text);
        return false;
    }
    const int n = static_cast<int>(x.size());
    const int wanted = m_hasExtra ? 2 : 1;
    // Opened before the first parameter is written, so that variables of the same names can be put
    // back afterwards.
    ParameterScope scope(ws);
    // With one parameter per value the point is spread out: (3, 4) on @(a, b) binds a = 3 and b =
    // 4. Extra data rules this out, since a point of 2 values on @(p, xdata) would otherwise match
    // by count and xdata would receive p's second value.
    if (!m_hasExtra && n > 1 && m_parameters.size() == n) {
        for (int i = 0; i < n; ++i)
            updateWorkspaceVariable(ws, m_parameters.at(i), DoubleType, QVariant(x(i)), QString());
    } else if (m_parameters.size() == wanted) {
        if (n == 1) {
            updateWorkspaceVariable(ws, m_parameters.at(0), DoubleType, QVariant(x(0)), QString());
        } else {
            // The flat point is filled in by columns: with a 2 x 2 start, the third value lands in
            // row 1, column 2.
            NVRMatrixDouble point(m_rows, m_cols);
            for (int i = 0; i < n; ++i)
                point.eigen().data()[i] = x(i);
            updateWorkspaceVariable(ws, m_parameters.at(0), MatrixType, QVariant::fromValue(point), QString());
        }
        if (m_hasExtra)
            updateWorkspaceVariable(ws, m_parameters.at(1), MatrixType, QVariant::fromValue(m_extra), QString());
    } else {
        *error = QCoreApplication::translate("OptimObjective", "函数变量数量与提供的值不匹配: %1").arg(m_text);
        return false;
    }
    // Counted before the body runs, so an evaluation that fails counts too.
    ++m_evaluations;
    *r = m_ev.evaluate(m_body);
    // Restored before the status is looked at, so success and failure leave the same workspace
    // behind.
    scope.restore();
    if (r->status == Success)
        return true;
    *error = r->errorMessage;
    return false;
}

QString OptimObjective::notFunctionMessage(const QString& argument)
{
    return QCoreApplication::translate("OptimObjective",
                                       "'%1' is not a function: give a function handle such as @(x) x^2 - 2, "
                                       "or a text holding one")
        .arg(argument);
}

// Callers have already counted the evaluation, so 1 means this is the first value. Later NaN or
// infinite values pass through to the solver. The check is off until requireDefinedStart has set a
// name, which must therefore happen before the first evaluation.
bool OptimObjective::definedStart(const Eigen::VectorXd& values, QString* error) const
{
    if (m_solver.isEmpty() || m_evaluations != 1 || values.allFinite())
        return true;
    return refuseStart(error);
}

bool OptimObjective::definedStart(double value, QString* error) const
{
    if (m_solver.isEmpty() || m_evaluations != 1 || std::isfinite(value))
        return true;
    return refuseStart(error);
}

bool OptimObjective::refuseStart(QString* error) const
{
    *error = QCoreApplication::translate("OptimObjective", "目标函数在初始点返回未定义的值(NaN或Inf)，%1无法继续").arg(m_solver);
    return false;
}

// A single number is tried on the compiled body straight from its address, without building a
// vector; only the fallback makes one.
bool OptimObjective::scalar(double x, double* out, QString* error)
{
    if (compiledValue(&x, 1, out))
        return definedStart(*out, error);
    return scalar(Eigen::VectorXd::Constant(1, x), out, error);
}

bool OptimObjective::scalar(const Eigen::VectorXd& x, double* out, QString* error)
{
    if (compiledValue(x.data(), static_cast<int>(x.size()), out))
        return definedStart(*out, error);
    Eigen::VectorXd single;
    if (m_point && pointValues(x, &single)) {
        *out = single(0);
        return definedStart(*out, error);
    }
    // Goes to runGeneral rather than run, which would only try the compiled body a second time.
    EvaluationResult r;
    if (!runGeneral(x, &r, error))
        return false;
    if (!r.toDouble(out)) {
        *error = QCoreApplication::translate("OptimObjective", "函数返回值无法转换为标量: %1").arg(m_text);
        return false;
    }
    return definedStart(*out, error);
}

bool OptimObjective::vector(const Eigen::VectorXd& x, Eigen::VectorXd* out, QString* error)
{
    // A point of more than one element: the scalar compiled body takes
    // each as a parameter of its own first (run).
    if (m_parameters.size() == 1 && pointValues(x, out))
        return definedStart(*out, error);
    EvaluationResult r;
    if (!run(x, &r, error))
        return false;
    // Called without a list, the conversion serves only as a test; the values are fetched below in
    // the way that suits their type.
    if (!r.toDoubleList(nullptr)) {
        *error = QCoreApplication::translate("OptimObjective", "函数返回值无法转换为向量: %1").arg(m_text);
        return false;
    }
    // A vector's values in one copy: a function of millions of values is
    // evaluated many times.
    if (r.valueType == MatrixType && r.value.metaType().id() == nvrMatrixDoubleTypeId()) {
        const Eigen::MatrixXd& m = static_cast<const NVRMatrixDouble*>(r.value.constData())->eigen();
        *out = Eigen::Map<const Eigen::VectorXd>(m.data(), m.size());
    } else {
        QList<double> values;
        r.toDoubleList(&values);
        out->resize(values.size());
        for (int i = 0; i < values.size(); ++i)
            (*out)(i) = values.at(i);
    }
    return definedStart(*out, error);
}
