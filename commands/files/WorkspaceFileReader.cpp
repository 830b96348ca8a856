/*
 * Turns the "variables" object of a workspace file into typed variables and stops at the first
 * member that does not fit. read walks the members and hands each to readOne, which picks a path
 * by the "type" text; arrays then pass through readMatrix and readMarks, in that order. Struct
 * fields go back through readOne, while the values a handle took get a reader of their own, one
 * level deeper. A failing step puts a text in the problem string, and both loops over members go
 * by that text, so a step that fails without one would count as success.
 */
#include "commands/files/WorkspaceFileReader.h"

#include "commands/files/WorkspaceValueWriter.h"
#include "core/FunctionHandle.h"
#include "core/HandleCapture.h"
#include "core/Int32Values.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <QJsonArray>

#include <cmath>
#include <utility>
#include <limits>

namespace {

// A whole number that fits the range, from a JSON number.
bool readCount(const QJsonValue& v, double max, qint64* out)
{
    // isDouble holds for JSON numbers only, so a count written as a string such as "3" is refused.
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // Written as a negated comparison so that NaN fails too. The range is settled before the cast,
    // which is undefined for a double that does not fit. 3.0 passes; 2.5 does not, as its floor is
    // 2.
    if (!(d >= 0) || d > max || d != std::floor(d))
        return false;
    *out = static_cast<qint64>(d);
    return true;
}

} // namespace

WorkspaceFileReader::WorkspaceFileReader(const QJsonObject& variables,
                                         const WorkspaceFile::Progress& progress, int minor, int depth)
    : m_variables(variables), m_progress(progress), m_minor(minor), m_depth(depth)
{
    // Adds up the work ahead, so that rowsRead can give a percentage: one for the variable itself
    // and one for each entry of its "data" and "imag" arrays. toArray gives an empty array for
    // anything else. An "ndarray" of 100 rows counts 101, a "complex_ndarray" of 100 rows 201,
    // since its two halves are read in separate passes.
    for (auto it = m_variables.constBegin(); it != m_variables.constEnd(); ++it) {
        const QJsonObject o = it.value().toObject();
        m_totalRows += 1 + o.value(QStringLiteral("data")).toArray().size()
            + o.value(QStringLiteral("imag")).toArray().size();
    }
}

// Calls back only when the whole percent changes, not for every row. With a total of 400, row 1
// gives 0 and is reported because m_lastPercent starts at -1; rows 2 and 3 stay quiet and row 4
// reports 1. Without a callback only the count goes on.
void WorkspaceFileReader::rowsRead(qint64 count)
{
    m_rowsRead += count;
    if (!m_progress || m_totalRows == 0)
        return;
    // Multiplied before dividing: in whole numbers m_rowsRead / m_totalRows alone would stay 0
    // until the very end.
    const int percent = static_cast<int>(100 * m_rowsRead / m_totalRows);
    if (percent != m_lastPercent) {
        m_lastPercent = percent;
        m_progress(percent);
    }
}

bool WorkspaceFileReader::read(QList<WorkspaceFile::Variable>* out, QString* error)
{
    // Collected in a local list and moved out after the last member, so a failed read leaves the
    // caller's list as it was.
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
        // The message decides here, not the result of readOne, so each failing path below has to
        // fill it in.
        if (!problem.isEmpty()) {
            // Names can be any text: the message shows a bounded, one-line form.
            QString shown = name.left(64).replace(QLatin1Char('\n'), QLatin1Char(' '));
            if (name.size() > 64)
                shown += QStringLiteral("…");
            *error = tr("variable \"%1\": %2").arg(shown, problem);
            return false;
        }
        variables << v;
        // The one step the constructor counted for the variable itself; readMatrix reports the
        // rows.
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
    // A "type" that is missing or no string comes out as an empty text, fits none of the branches
    // and ends as no "type" in the last one.
    const QJsonObject o = value.toObject();
    const QString type = o.value(QStringLiteral("type")).toString();
    const QJsonValue data = o.value(QStringLiteral("data"));
    out->name = name;
    // Asked once for all types, so the branches below only have to check what kind of value "data"
    // is.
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
        // Anything but a number becomes NaN, which also fails the comparison with its own floor.
        // The limits are compared as doubles before the cast to int: 2147483647 passes, while
        // 2147483648 and 1.5 are refused.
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
        // A handle gets the same StructType as a struct, so only the value itself tells the two
        // apart.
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
        // The real part comes first, then the imaginary one: [3,-4] is 3 - 4i. One or three
        // numbers are refused, not filled up or cut.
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
        if (!readMatrix(o, &out->value, problem))
            return false;
        // readMatrix leaves a plain matrix in the variant. It is taken out, given its marks and
        // shape, and put back, as the marks can only be checked once the elements are there.
        NVRMatrixDouble m = out->value.value<NVRMatrixDouble>();
        if (!readMarks(o, &m, problem))
            return false;
        out->value = QVariant::fromValue(m);
    } else if (type == QLatin1String("complex_ndarray")) {
        QVariant real;
        QVariant imag;
        // Both halves are checked against the same "rows" and "cols", so they have equal sizes
        // when they are joined below.
        if (!readMatrix(o, &real, problem) || !readMatrix(o, &imag, problem, QStringLiteral("imag")))
            return false;
        NVRMatrixDouble re = real.value<NVRMatrixDouble>();
        NVRMatrixDouble im = imag.value<NVRMatrixDouble>();
        // Refused before readMarks, which would otherwise apply the mark to both halves. The two
        // calls below therefore only set the "shape", the same one for each half.
        if (o.contains(QStringLiteral("class"))) {
            *problem = tr("a complex array has no \"class\"");
            return false;
        }
        if (!readMarks(o, &re, problem) || !readMarks(o, &im, problem))
            return false;
        out->type = ComplexType;
        out->value = QVariant::fromValue(NVRComplexMatrix(re, im));
    } else if (type == QLatin1String("struct")) {
        out->type = StructType;
        return readStruct(o, &out->value, problem);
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
    QString text = data.toString();
    const QJsonValue code = o.value(QStringLiteral("code"));
    if (!code.isUndefined()) {
        // From 1.2 on the code is made from the text, never read: a file that
        // brings its own may mean to run what the text does not show.
        if (m_minor >= 2) {
            *problem = tr("a handle of this version keeps no \"code\"");
            return false;
        }
        // The code runs in place of the text: it must take the same parameters.
        if (!code.isString() || !WorkspaceFile::isHandleText(code.toString())
            || parseFunctionHandle(code.toString()).parameters != parseFunctionHandle(text).parameters) {
            *problem = tr("\"code\" is not the code of this handle");
            return false;
        }
    }
    // A missing "captured" means the handle took no values and leaves the list empty. One that is
    // there but cannot be read fails the whole handle.
    QList<WorkspaceVariable> captured;
    const QJsonValue kept = o.value(QStringLiteral("captured"));
    if (!kept.isUndefined() && !readCaptured(kept, &captured, problem))
        return false;
    if (!code.isUndefined()) {
        // An older file's code, its captured values written in: the handle
        // shows that code, which is what it runs.
        *out = makeFunctionHandleValue(code.toString(), code.toString(), captured);
        return true;
    }
    // The code made as when the handle was made, from its text and the
    // values it took.
    WorkspaceStore took;
    // A captured variable carries its value in one of two forms, and each has its own call: the
    // value form when it is not null, the data form otherwise.
    for (const WorkspaceVariable& v : captured) {
        if (!v.value.isNull())
            took.addVariable(v.name, v.type, v.value, v.displayText);
        else
            took.setVariable(v.name, v.type, v.data, v.displayText);
    }
    *out = HandleCapture::make(text, &took);
    return true;
}

// Field name to value object, each read as a variable is.
bool WorkspaceFileReader::readStruct(const QJsonObject& o, QVariant* out, QString* problem)
{
    const QJsonValue data = o.value(QStringLiteral("data"));
    if (!data.isObject()) {
        *problem = tr("\"data\" is not an object of fields");
        return false;
    }
    // Tested before the level is entered, so exactly kMaxDepth structs inside one another still
    // pass. Reading recurses through readOne, and this limit keeps a deeply nested file from using
    // up the stack.
    if (m_depth >= WorkspaceValueWriter::kMaxDepth) {
        *problem = tr("structs are nested more than %1 deep").arg(WorkspaceValueWriter::kMaxDepth);
        return false;
    }
    const QJsonObject fields = data.toObject();
    QVariantMap map;
    // Raised only while the fields are read. Both ways out lower it again, because the same reader
    // goes on to the next field or variable and would otherwise count siblings as nesting.
    ++m_depth;
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        WorkspaceFile::Variable field;
        QString inner;
        if (!WorkspaceFile::isValidName(it.key()))
            inner = tr("not a valid field name");
        else
            readOne(it.key(), it.value(), &field, &inner);
        // Each level puts its own field in front, so a fault deep inside reads like a path: field
        // a: field b: no "data".
        if (!inner.isEmpty()) {
            --m_depth;
            *problem = tr("field %1: %2").arg(it.key().left(64), inner);
            return false;
        }
        // Only the value is kept. The type readOne set in the field is dropped, so the variant's
        // own type has to say what the field holds.
        map.insert(it.key(), field.value);
    }
    --m_depth;
    *out = map;
    return true;
}

// "class" (int32 or logical: every element must be such a value) and
// "shape" (N-d: whole extents whose product is the element count).
bool WorkspaceFileReader::readMarks(const QJsonObject& o, NVRMatrixDouble* m, QString* problem)
{
    const QJsonValue mark = o.value(QStringLiteral("class"));
    if (!mark.isUndefined()) {
        // A mark that is no string gives an empty text here and ends as an unknown "class".
        const QString kind = mark.toString();
        const Eigen::MatrixXd& e = std::as_const(*m).eigen();
        if (kind == QLatin1String("int32")) {
            // A fraction differs from its rounded value and NaN equals nothing, so both fail the
            // first test; the other two hold the range. A matrix without elements passes, as no
            // element breaks the rule.
            const bool whole = (e.array() == e.array().round()).all() && (e.array() >= Int32Values::kMin).all()
                               && (e.array() <= Int32Values::kMax).all();
            if (!whole) {
                *problem = tr("an element is no int32 value");
                return false;
            }
            m->setInt32(true);
        } else if (kind == QLatin1String("logical")) {
            // NaN equals neither value and is refused as well.
            if (!((e.array() == 0.0) || (e.array() == 1.0)).all()) {
                *problem = tr("an element of a logical array is neither 0 nor 1");
                return false;
            }
            m->setLogical(true);
        } else {
            *problem = tr("unknown \"class\"");
            return false;
        }
    }
    const QJsonValue shapeValue = o.value(QStringLiteral("shape"));
    if (shapeValue.isUndefined())
        return true;
    const QJsonArray shape = shapeValue.toArray();
    std::vector<int> dims;
    long long product = 1;
    // The product is compared after every extent, so it is no larger than the element count when
    // the next one, at most the int maximum, is multiplied in; that keeps it from overflowing. For
    // 24 elements, [2,3,4] runs 2, 6, 24 and fits, while [2,3,5] reaches 30 and stops.
    for (const QJsonValue& d : shape) {
        qint64 n = 0;
        if (!readCount(d, std::numeric_limits<int>::max(), &n) || n < 1)
            break;
        product *= n;
        if (product > m->numel())
            break;
        dims.push_back(static_cast<int>(n));
    }
    // An early stop above leaves dims shorter than the list, which is how a bad extent shows up
    // here. An array with no elements can have no "shape", as extents start at 1 and their product
    // is never 0.
    if (!shapeValue.isArray() || shape.size() < 2 || shape.size() > 32 || dims.size() != std::size_t(shape.size())
        || product != m->numel()) {
        *problem = tr("\"shape\" does not fit its elements");
        return false;
    }
    // Noted before setShape and set again after it, so the marks checked above hold whatever
    // setShape does to them.
    const bool int32 = m->isInt32();
    const bool logical = m->isLogical();
    m->setShape(dims);
    m->setInt32(int32);
    m->setLogical(logical);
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
    // Handles and structs share one depth count: a struct inside a captured value goes on from the
    // level of its handle.
    if (m_depth >= WorkspaceValueWriter::kMaxDepth) {
        *problem = tr("handles are nested more than %1 deep").arg(WorkspaceValueWriter::kMaxDepth);
        return false;
    }
    // The inner reader gets no progress callback and keeps its own row count, so the percentage of
    // the outer one is not disturbed. The version is passed on, so handles among the captured
    // values follow the same rule about "code".
    if (!WorkspaceFileReader(value.toObject(), {}, m_minor, m_depth + 1).read(&contents.variables, &error)) {
        *problem = tr("a captured value: %1").arg(error);
        return false;
    }
    WorkspaceStore holder;
    WorkspaceFile::store(&holder, contents, false);
    // Fetched by name in the order read; keys of a JSON object are unique, so each name finds its
    // own value.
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
    // Both counts are held to the range of int, which the casts and the int loop counters below
    // rely on.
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
    // With no rows there is nothing to check "cols" against, so it is taken as given: 0 x 5 stays
    // 0 x 5.
    if (rows == 0) {
        *out = QVariant::fromValue(NVRMatrixDouble(0, static_cast<int>(cols)));
        return true;
    }
    // All rows are measured before the matrix is allocated. The fill loop relies on this: it
    // writes as many numbers as a row holds, with no bound check of its own, and leaves no cell
    // unset.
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
        // The offset is worked out in 64 bits, as a large matrix can pass the int range: row 49999
        // of 50000 columns starts at 2499950000.
        double* target = filled.data() + qint64(r) * cols;
        int c = 0;
        for (const QJsonValue& v : row) {
            // Plain numbers, the usual case, are taken directly; only other values go to
            // numberFromJson, which decides whether they stand for a number.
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
