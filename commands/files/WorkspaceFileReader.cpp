#include "commands/files/WorkspaceFileReader.h"

#include "core/FunctionHandle.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace {

// A whole number that fits the range, from a JSON number.
bool readCount(const QJsonValue& v, double max, qint64* out)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    if (!(d >= 0) || d > max || d != std::floor(d))
        return false;
    *out = static_cast<qint64>(d);
    return true;
}

} // namespace

WorkspaceFileReader::WorkspaceFileReader(const QJsonObject& variables,
                                         const WorkspaceFile::Progress& progress)
    : m_variables(variables), m_progress(progress)
{
    for (auto it = m_variables.constBegin(); it != m_variables.constEnd(); ++it) {
        const QJsonObject o = it.value().toObject();
        m_totalRows += 1 + o.value(QStringLiteral("data")).toArray().size()
            + o.value(QStringLiteral("imag")).toArray().size();
    }
}

void WorkspaceFileReader::rowsRead(qint64 count)
{
    m_rowsRead += count;
    if (!m_progress || m_totalRows == 0)
        return;
    const int percent = static_cast<int>(100 * m_rowsRead / m_totalRows);
    if (percent != m_lastPercent) {
        m_lastPercent = percent;
        m_progress(percent);
    }
}

bool WorkspaceFileReader::read(QList<WorkspaceFile::Variable>* out, QString* error)
{
    QList<WorkspaceFile::Variable> variables;
    variables.reserve(m_variables.size());
    for (auto it = m_variables.constBegin(); it != m_variables.constEnd(); ++it) {
        const QString name = it.key();
        QString problem;
        WorkspaceFile::Variable v;
        if (!WorkspaceFile::isValidName(name))
            problem = tr("not a valid variable name");
        else
            readOne(name, it.value(), &v, &problem);
        if (!problem.isEmpty()) {
            // Names can be any text: the message shows a bounded, one-line form.
            QString shown = name.left(64).replace(QLatin1Char('\n'), QLatin1Char(' '));
            if (name.size() > 64)
                shown += QStringLiteral("…");
            *error = tr("variable \"%1\": %2").arg(shown, problem);
            return false;
        }
        variables << v;
        rowsRead(1);
    }
    *out = std::move(variables);
    return true;
}

bool WorkspaceFileReader::readOne(const QString& name, const QJsonValue& value, WorkspaceFile::Variable* out,
                                  QString* problem)
{
    if (!value.isObject()) {
        *problem = tr("not an object");
        return false;
    }
    const QJsonObject o = value.toObject();
    const QString type = o.value(QStringLiteral("type")).toString();
    const QJsonValue data = o.value(QStringLiteral("data"));
    out->name = name;
    if (data.isUndefined()) {
        *problem = tr("no \"data\"");
        return false;
    }
    if (type == QLatin1String("float")) {
        double d = 0;
        if (!WorkspaceFile::numberFromJson(data, &d)) {
            *problem = tr("\"data\" is not a number");
            return false;
        }
        out->type = DoubleType;
        out->value = d;
    } else if (type == QLatin1String("int")) {
        const double d = data.toDouble(std::numeric_limits<double>::quiet_NaN());
        if (!data.isDouble() || d != std::floor(d) || d < std::numeric_limits<int>::min()
            || d > std::numeric_limits<int>::max()) {
            *problem = tr("\"data\" is not an integer in the range of int");
            return false;
        }
        out->type = IntType;
        out->value = static_cast<int>(d);
    } else if (type == QLatin1String("str")) {
        if (!data.isString()) {
            *problem = tr("\"data\" is not a string");
            return false;
        }
        out->type = StringType;
        out->value = data.toString();
    } else if (type == QLatin1String("function_handle")) {
        out->type = StructType;
        return readHandle(o, &out->value, problem);
    } else if (type == QLatin1String("bool")) {
        if (!data.isBool()) {
            *problem = tr("\"data\" is not true or false");
            return false;
        }
        out->type = BoolType;
        out->value = data.toBool();
    } else if (type == QLatin1String("complex")) {
        const QJsonArray parts = data.toArray();
        NVRComplex z;
        if (!data.isArray() || parts.size() != 2 || !WorkspaceFile::numberFromJson(parts.at(0), &z.real)
            || !WorkspaceFile::numberFromJson(parts.at(1), &z.imag)) {
            *problem = tr("\"data\" is not a pair of numbers");
            return false;
        }
        out->type = ComplexType;
        out->value = QVariant::fromValue(z);
    } else if (type == QLatin1String("ndarray")) {
        out->type = MatrixType;
        return readMatrix(o, &out->value, problem);
    } else if (type == QLatin1String("complex_ndarray")) {
        QVariant real;
        QVariant imag;
        if (!readMatrix(o, &real, problem) || !readMatrix(o, &imag, problem, QStringLiteral("imag")))
            return false;
        out->type = ComplexType;
        out->value = QVariant::fromValue(NVRComplexMatrix(real.value<NVRMatrixDouble>(), imag.value<NVRMatrixDouble>()));
    } else {
        *problem = type.isEmpty() ? tr("no \"type\"") : tr("unknown type \"%1\"").arg(type.left(32));
        return false;
    }
    return true;
}

bool WorkspaceFileReader::readHandle(const QJsonObject& o, QVariant* out, QString* problem)
{
    const QJsonValue data = o.value(QStringLiteral("data"));
    if (!data.isString() || !WorkspaceFile::isHandleText(data.toString())) {
        *problem = tr("\"data\" is not a function handle");
        return false;
    }
    const QString text = data.toString();
    const QJsonValue code = o.value(QStringLiteral("code"));
    // The code runs in place of the text: it must take the same parameters.
    if (!code.isUndefined()
        && (!code.isString() || !WorkspaceFile::isHandleText(code.toString())
            || parseFunctionHandle(code.toString()).parameters != parseFunctionHandle(text).parameters)) {
        *problem = tr("\"code\" is not the code of this handle");
        return false;
    }
    QList<WorkspaceVariable> captured;
    const QJsonValue kept = o.value(QStringLiteral("captured"));
    if (!kept.isUndefined() && !readCaptured(kept, &captured, problem))
        return false;
    *out = makeFunctionHandleValue(text, code.isUndefined() ? text : code.toString(), captured);
    return true;
}

// Read as the variables of a file are, then stored in a workspace of their
// own, which gives each the form a variable of the workspace has.
bool WorkspaceFileReader::readCaptured(const QJsonValue& value, QList<WorkspaceVariable>* out, QString* problem)
{
    if (!value.isObject()) {
        *problem = tr("\"captured\" is not an object");
        return false;
    }
    WorkspaceFile::Contents contents;
    QString error;
    if (!WorkspaceFileReader(value.toObject(), {}).read(&contents.variables, &error)) {
        *problem = tr("a captured value: %1").arg(error);
        return false;
    }
    WorkspaceStore holder;
    WorkspaceFile::store(&holder, contents, false);
    for (const WorkspaceFile::Variable& v : contents.variables)
        out->append(holder.getVariable(v.name));
    return true;
}

// The shape must be what "data" holds, so nothing outside the arrays is read
// and no size larger than the file can be allocated.
bool WorkspaceFileReader::readMatrix(const QJsonObject& o, QVariant* out, QString* problem, const QString& key)
{
    qint64 rows = 0;
    qint64 cols = 0;
    if (!readCount(o.value(QStringLiteral("rows")), std::numeric_limits<int>::max(), &rows)
        || !readCount(o.value(QStringLiteral("cols")), std::numeric_limits<int>::max(), &cols)) {
        *problem = tr("\"rows\" and \"cols\" must be whole numbers from 0");
        return false;
    }
    const QJsonValue dataValue = o.value(key);
    const QJsonArray data = dataValue.toArray();
    if (!dataValue.isArray() || data.size() != rows) {
        *problem = tr("\"%1\" does not hold %2 rows").arg(key).arg(rows);
        return false;
    }
    if (rows == 0) {
        *out = QVariant::fromValue(NVRMatrixDouble(0, static_cast<int>(cols)));
        return true;
    }
    for (const QJsonValue& row : data)
        if (!row.isArray() || row.toArray().size() != cols) {
            *problem = tr("a row of \"%1\" does not hold %2 numbers").arg(key).arg(cols);
            return false;
        }
    // Filled row by row as the file holds it, then laid out by columns in
    // one pass: writing a large column-major matrix across its rows would
    // touch a new cache line for every number.
    using RowMajor = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
    RowMajor filled(rows, cols);
    for (int r = 0; r < rows; ++r) {
        const QJsonArray row = data.at(r).toArray();
        double* target = filled.data() + qint64(r) * cols;
        int c = 0;
        for (const QJsonValue& v : row) {
            if (v.isDouble()) {
                target[c] = v.toDouble();
            } else if (!WorkspaceFile::numberFromJson(v, &target[c])) {
                *problem = tr("element (%1, %2) is not a number").arg(r + 1).arg(c + 1);
                return false;
            }
            ++c;
        }
        rowsRead(1);
    }
    *out = QVariant::fromValue(NVRMatrixDouble(Eigen::MatrixXd(filled)));
    return true;
}
