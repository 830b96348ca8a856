/*
 * Collects the outputs of one solver run and turns them into a single multi-output result. A
 * solver adds its values in the order the language returns them, then calls addExit, which appends
 * the exit flag and the output struct and records the exit for the warning. result() then copies
 * what was gathered, makes the first value the main one and attaches the warning text. Three
 * parallel lists hold the outputs, so each addition has to append to all three.
 */
#include "builtins/optimisation/OptimReport.h"

#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

QVariant OptimReport::solution(const Eigen::VectorXd& v, int rows, int cols)
{
    if (v.size() == 1)
        return QVariant(v(0));
    // A shape that does not fit the vector falls back to a column: six elements with 2 x 3 give a
    // matrix, with 2 x 2 a 6 x 1 column.
    if (rows <= 0 || rows * cols != v.size())
        return columnMatrix(v);
    NVRMatrixDouble m(rows, cols);
    for (int i = 0; i < v.size(); ++i)
        m.eigen().data()[i] = v(i);
    return QVariant::fromValue(m);
}

QVariant OptimReport::columnMatrix(const Eigen::VectorXd& v)
{
    NVRMatrixDouble m(static_cast<int>(v.size()), 1);
    for (int i = 0; i < v.size(); ++i)
        m(i, 0) = v(i);
    return QVariant::fromValue(m);
}

OptimReport::OptimReport(const QString& name) : m_name(name)
{
    // x, a value, the exit flag and the output struct, most solvers.
    m_result.values.reserve(4);
    m_result.nvrValues.reserve(4);
    m_result.valueTypes.reserve(4);
}

void OptimReport::add(const QVariant& value)
{
    // The plain value, its typed form and its type share one index across the lists; leaving out
    // one append would shift every later output.
    m_result.values << value;
    m_result.nvrValues << NvrValue::fromQVariant(value);
    m_result.valueTypes << valueTypeOf(value);
}

void OptimReport::addStruct(const QVariantMap& map)
{
    // A struct has no typed twin.
    m_result.values << QVariant(map);
    // The empty entry is a placeholder that keeps the typed list as long as the other two.
    m_result.nvrValues << NvrValue();
    m_result.valueTypes << StructType;
}

QString OptimReport::exitMessage(const QString& name, OptimExit exit)
{
    switch (exit) {
    case OptimExit::Converged: return QCoreApplication::translate("OptimReport", "%1已收敛").arg(name);
    case OptimExit::Limit: return QCoreApplication::translate("OptimReport", "%1已达到最大迭代次数或函数求值次数，结果未收敛").arg(name);
    case OptimExit::Infeasible: return QCoreApplication::translate("OptimReport", "%1未找到可行点").arg(name);
    case OptimExit::Unbounded: return QCoreApplication::translate("OptimReport", "%1的问题无界").arg(name);
    // Both names have the value -6, so a second case label would not compile; the solver's name
    // tells the two meanings apart.
    case OptimExit::NoBracket:  // also NonConvex
        if (name == QLatin1String("quadprog"))
            return QCoreApplication::translate("OptimReport", "%1检测到非凸问题: H不是半正定矩阵").arg(name);
        return QCoreApplication::translate("OptimReport", "%1未找到函数变号的区间").arg(name);
    }
    return QString();
}

QVariantMap OptimReport::output(int iterations, int funcCount, const QString& algorithm, OptimExit exit) const
{
    QVariantMap m;
    m.insert(QStringLiteral("iterations"), iterations);
    // A negative count means the solver does not count evaluations, and the field is then left
    // out; linprog passes -1.
    if (funcCount >= 0)
        m.insert(QStringLiteral("funcCount"), funcCount);
    m.insert(QStringLiteral("algorithm"), algorithm);
    m.insert(QStringLiteral("converged"), exit == OptimExit::Converged);
    m.insert(QStringLiteral("message"), exitMessage(m_name, exit));
    return m;
}

void OptimReport::addExit(OptimExit exit, int iterations, int funcCount, const QString& algorithm,
                          const QVariantMap& extra)
{
    addNumber(static_cast<double>(exit));
    // Extra fields are not part of what sharedOutput compares, so a struct that carries them is
    // built afresh. They are inserted last and replace a standard field of the same key.
    QVariantMap fields = extra.isEmpty() ? sharedOutput(iterations, funcCount, algorithm, exit)
                                         : output(iterations, funcCount, algorithm, exit);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        fields.insert(it.key(), it.value());
    addStruct(fields);
    setExit(exit);
}

// A solver called on every pass of a loop reports the same struct each
// time: the last one is kept and shared.
QVariantMap OptimReport::sharedOutput(int iterations, int funcCount, const QString& algorithm, OptimExit exit) const
{
    struct Last {
        QString name;
        int iterations = -1;
        int funcCount = -1;
        QString algorithm;
        OptimExit exit = OptimExit::Converged;
        QString message;
        QVariantMap fields;
    };
    thread_local Last last;
    const QString message = exitMessage(m_name, exit);
    // The message is compared as well as the numbers, because the same exit can give a different
    // text once the translation changes.
    if (last.fields.isEmpty() || last.iterations != iterations || last.funcCount != funcCount || last.exit != exit
        || last.name != m_name || last.algorithm != algorithm || last.message != message) {
        last.fields = output(iterations, funcCount, algorithm, exit);
        last.name = m_name;
        last.iterations = iterations;
        last.funcCount = funcCount;
        last.algorithm = algorithm;
        last.exit = exit;
        last.message = message;
    }
    return last.fields;
}

OptimReport::Result OptimReport::result() const
{
    Result r = m_result;
    r.status = Success;
    r.isMultiOutput = true;
    if (!r.values.isEmpty()) {
        r.setValue(r.values.front());
        r.valueType = r.valueTypes.front();
    }
    // The status stays Success: a run that stopped early still delivers its values, and only the
    // text tells of the trouble.
    if (m_exit != OptimExit::Converged)
        r.errorMessage = QCoreApplication::translate("OptimReport", "警告: ") + exitMessage(m_name, m_exit);
    return r;
}
