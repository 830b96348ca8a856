/*
 * Converts a workspace to and from JSON and builds a Python program that exports it. Type numbers
 * steer the conversions: 0 is float, 1 int, 2 str, 3 matrix and 4 bool. Loading has two steps,
 * read into a Contents and then store into the workspace, so a broken file is noticed before the
 * present variables are cleared. A single unreadable entry is listed as skipped and does not fail
 * the file.
 */
#include "ui/WorkspaceFile.h"

#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "python/PythonLiteral.h"
#include "python/PythonSource.h"
#include "python/PythonNameChecker.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <cmath>
#include <limits>

namespace {

// Looks in v.data first and then in v.value, and takes the first that is a matrix or converts to
// one. With neither, out stays untouched and the result is false.
bool readMatrix(const WorkspaceVariable& v, NVRMatrixDouble* out)
{
    for (const QVariant& data : {v.data, v.value.toQVariant()}) {
        if (data.userType() == nvrMatrixDoubleTypeId() || data.canConvert<NVRMatrixDouble>()) {
            *out = data.value<NVRMatrixDouble>();
            return true;
        }
    }
    return false;
}

// An unhandled type, or a matrix that cannot be read, gives an empty object. On loading,
// readVariable finds no known type in it and the name lands in the skipped list.
QJsonObject variableObject(const WorkspaceVariable& v)
{
    QJsonObject o;
    switch (v.type) {
    case 0:
        o.insert(QStringLiteral("type"), QStringLiteral("float"));
        o.insert(QStringLiteral("data"), WorkspaceFile::numberToJson(v.data.toDouble()));
        break;
    case 1:
        o.insert(QStringLiteral("type"), QStringLiteral("int"));
        o.insert(QStringLiteral("data"), QJsonValue(v.data.toLongLong()));
        break;
    case 2:
        o.insert(QStringLiteral("type"), QStringLiteral("str"));
        o.insert(QStringLiteral("data"), v.data.toString());
        break;
    case 4:
        o.insert(QStringLiteral("type"), QStringLiteral("bool"));
        o.insert(QStringLiteral("data"), v.data.toBool());
        break;
    case 3: {
        NVRMatrixDouble m;
        if (!readMatrix(v, &m))
            break;
        QJsonArray rows;
        // Row by row: the matrix with rows 1 2 and 3 4 becomes [[1,2],[3,4]].
        for (int r = 0; r < m.rows(); ++r) {
            QJsonArray row;
            for (int c = 0; c < m.cols(); ++c)
                row.append(WorkspaceFile::numberToJson(m(r, c)));
            rows.append(row);
        }
        o.insert(QStringLiteral("type"), QStringLiteral("ndarray"));
        o.insert(QStringLiteral("data"), rows);
        // The shape is stored besides the data because an empty matrix could not be rebuilt
        // otherwise: 0 by 3 and 0 by 5 both have [] as data.
        o.insert(QStringLiteral("rows"), m.rows());
        o.insert(QStringLiteral("cols"), m.cols());
        break;
    }
    default:
        break;
    }
    return o;
}

// The shape must be what "data" holds, so nothing outside the arrays is read
// and no size larger than the file can be allocated.
bool readMatrixObject(const QJsonObject& o, NVRMatrixDouble* out)
{
    const QJsonValue rowsValue = o.value(QStringLiteral("rows"));
    const QJsonValue colsValue = o.value(QStringLiteral("cols"));
    if (!rowsValue.isDouble() || !colsValue.isDouble())
        return false;
    const double rowsD = rowsValue.toDouble();
    const double colsD = colsValue.toDouble();
    // Counts such as -1 or 2.5 are refused, and the limit of 1e9 lies below the largest 32-bit
    // int, so the casts that follow cannot overflow.
    if (rowsD < 0 || colsD < 0 || rowsD != std::floor(rowsD) || colsD != std::floor(colsD) ||
        rowsD > 1e9 || colsD > 1e9)
        return false;
    const int rows = int(rowsD);
    const int cols = int(colsD);
    const QJsonArray data = o.value(QStringLiteral("data")).toArray();
    // Missing data reads as an empty array, which passes just for rows 0.
    if (data.size() != rows)
        return false;
    // Checked before the matrix is allocated. With rows 2 and cols 3, the data [[1,2,3],[4,5]]
    // fails at the second row, whose size is 2. The product is formed in long long because two
    // counts near 1e9 would overflow an int.
    if (rows > 0 && cols > 0 && (long long)rows * cols > 0) {
        for (const QJsonValue& row : data)
            if (!row.isArray() || row.toArray().size() != cols)
                return false;
    }
    NVRMatrixDouble m(rows, cols);
    for (int r = 0; r < rows; ++r) {
        const QJsonArray row = data.at(r).toArray();
        for (int c = 0; c < cols; ++c) {
            double d = 0;
            // One bad element rejects the whole matrix; out is assigned after the loops and so is
            // still unchanged here.
            if (!WorkspaceFile::numberFromJson(row.at(c), &d))
                return false;
            m(r, c) = d;
        }
    }
    *out = std::move(m);
    return true;
}

// On false, out may be partly filled, as the name is set first, so the caller has to drop it.
bool readVariable(const QString& name, const QJsonValue& value, WorkspaceFile::Variable* out)
{
    if (!value.isObject())
        return false;
    const QJsonObject o = value.toObject();
    const QString type = o.value(QStringLiteral("type")).toString();
    const QJsonValue data = o.value(QStringLiteral("data"));
    out->name = name;
    if (type == QLatin1String("float")) {
        double d = 0;
        // A float without data is read as 0, but data that is present and not a number, such as
        // "abc", rejects the variable.
        if (!data.isUndefined() && !WorkspaceFile::numberFromJson(data, &d))
            return false;
        out->type = 0;
        out->value = d;
    } else if (type == QLatin1String("int")) {
        out->type = 1;
        out->value = int(data.toDouble());
    } else if (type == QLatin1String("str")) {
        out->type = 2;
        out->value = data.toString();
    } else if (type == QLatin1String("bool")) {
        out->type = 4;
        out->value = data.toBool();
    } else if (type == QLatin1String("ndarray")) {
        NVRMatrixDouble m;
        if (!readMatrixObject(o, &m))
            return false;
        out->type = 3;
        out->value = QVariant::fromValue(m);
    } else {
        return false;
    }
    return true;
}

} // namespace

// JSON has no NaN or infinity, and Qt would write null for them, so they are stored as the strings
// that numberFromJson recognises.
QJsonValue WorkspaceFile::numberToJson(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    return value;
}

// The strings must match exactly, so "nan" or "+Inf" gives false. A value that is neither number
// nor string reads as empty text and fails as well, with out unchanged.
bool WorkspaceFile::numberFromJson(const QJsonValue& value, double* out)
{
    if (value.isDouble()) {
        *out = value.toDouble();
        return true;
    }
    const QString text = value.toString();
    if (text == QLatin1String("NaN")) {
        *out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (text == QLatin1String("Inf") || text == QLatin1String("-Inf")) {
        *out = text.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                                 : std::numeric_limits<double>::infinity();
        return true;
    }
    return false;
}

// A null store gives an empty variables object, which fromJson accepts as a workspace without
// variables. The time is passed in, so the result depends on the arguments alone.
QJsonObject WorkspaceFile::toJson(const WorkspaceStore* store, const QDateTime& created)
{
    QJsonObject variables;
    if (store) {
        for (const QString& name : store->getVariableNames())
            variables.insert(name, variableObject(store->getVariable(name)));
    }
    QJsonObject root;
    root.insert(QStringLiteral("version"), QStringLiteral("1.0"));
    root.insert(QStringLiteral("created"), created.toString(Qt::ISODate));
    root.insert(QStringLiteral("variables"), variables);
    return root;
}

bool WorkspaceFile::save(const WorkspaceStore* store, const QString& path, QString* error)
{
    const QByteArray bytes =
        QJsonDocument(toJson(store, QDateTime::currentDateTime())).toJson(QJsonDocument::Indented);
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed open or
    // write leaves an earlier file at path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// Appends to out without clearing it, so callers should pass a fresh Contents. error must not be
// null here, unlike in save.
bool WorkspaceFile::fromJson(const QByteArray& bytes, Contents* out, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = parseError.errorString();
        return false;
    }
    // Anything but a workspace object counts as corrupt: loading it must not
    // clear the present workspace for nothing.
    if (!doc.isObject() || !doc.object().value(QStringLiteral("variables")).isObject()) {
        *error = QStringLiteral("no \"variables\" object");
        return false;
    }
    const QJsonObject variables = doc.object().value(QStringLiteral("variables")).toObject();
    // QJsonObject iterates in key order, so the variables arrive sorted by name and not in the
    // order the store had.
    for (auto it = variables.constBegin(); it != variables.constEnd(); ++it) {
        Variable v;
        if (readVariable(it.key(), it.value(), &v))
            out->variables << v;
        else
            out->skipped << it.key();
    }
    return true;
}

WorkspaceFile::ReadError WorkspaceFile::read(const QString& path, Contents* out, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return ReadError::Open;
    }
    // None means the file as a whole was a workspace; out->skipped may still name entries that
    // could not be read.
    return fromJson(file.readAll(), out, error) ? ReadError::None : ReadError::Parse;
}

// Returns how many variables were handed to the store, without the skipped ones. With clearFirst
// and empty contents the store ends up empty; without clearFirst the present variables are not
// cleared.
int WorkspaceFile::store(WorkspaceStore* store, const Contents& contents, bool clearFirst)
{
    if (!store)
        return 0;
    if (clearFirst)
        store->clearVariables();
    for (const Variable& v : contents.variables) {
        switch (v.type) {
        case 0:
            store->addScalarVariable(v.name, v.value.toDouble());
            break;
        case 1:
            store->setVariable(v.name, IntType, QVariant(v.value.toInt()), QString());
            break;
        case 2:
            store->addStringVariable(v.name, v.value.toString());
            break;
        case 4:
            store->addBooleanVariable(v.name, v.value.toBool());
            break;
        // Takes type 3, the one number readVariable sets that has no case above.
        default:
            store->addMatrixVariable(v.name, v.value.value<NVRMatrixDouble>());
            break;
        }
    }
    return contents.variables.size();
}

// Builds one assignment for each variable that has a literal and a usable name, then puts them
// into the mat_export program. The text is returned, not run.
QString WorkspaceFile::matExportScript(const WorkspaceStore* store, const QString& path,
                                       int* exported, QStringList* refused)
{
    QString entries;
    int count = 0;
    const QStringList names = store ? store->getVariableNames() : QStringList();
    for (const QString& name : names) {
        const WorkspaceVariable v = store->getVariable(name);
        QString literal;
        switch (v.type) {
        case 0:
            literal = PythonLiteral::number(v.data.toDouble());
            break;
        case 1:
            literal = QString::number(v.data.toLongLong());
            break;
        case 2:
            literal = PythonLiteral::string(v.data.toString());
            break;
        case 4:
            literal = v.data.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            break;
        case 3: {
            NVRMatrixDouble m;
            if (!readMatrix(v, &m))
                break;
            // A nested list would lose the shape of an empty matrix, so 0 by 3 is written as
            // np.zeros((0, 3)).
            literal = m.rows() * static_cast<long long>(m.cols()) == 0
                          ? QStringLiteral("np.zeros((%1, %2))").arg(m.rows()).arg(m.cols())
                          : QStringLiteral("np.array(%1, dtype=float)").arg(PythonLiteral::matrix(m));
            break;
        }
        default:
            break;
        }
        // Tested before the name, so a variable without a literal is left out and does not show up
        // in refused.
        if (literal.isEmpty())
            continue;
        if (!PythonNameChecker::isIdentifier(name)) {
            if (refused)
                *refused << name;
            continue;
        }
        entries += QStringLiteral("    user_vars[%1] = %2\n").arg(PythonLiteral::string(name), literal);
        ++count;
    }
    QString program = PythonSource::text(QStringLiteral("mat_export"));
    // The path first: its escaped literal holds no line break, so it can never
    // look like the entries' placeholder, while entries may hold any text.
    program.replace(QStringLiteral("__NVR_PATH__"), PythonLiteral::string(path));
    // The placeholder is replaced together with its line break because each entry ends in one of
    // its own; otherwise a blank line would follow the entries.
    program.replace(QStringLiteral("__NVR_ENTRIES__\n"), entries);
    if (exported)
        *exported = count;
    return program;
}
