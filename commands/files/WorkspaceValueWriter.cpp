/*
 * Writes workspace variables as JSON value objects into a WorkspaceFileWriter. writeVariable deals
 * with logical scalars and then hands over to writeValue, which goes by the type of the variant
 * and comes back to itself for struct fields and, through writeHandle, for captured values. Keys
 * are written by hand in ascending order, so a new key must go in its sorted place. A failure can
 * leave half an object in the output, which the caller has to drop. m_laterForms is raised by
 * marks, shapes, structs and captured values and is not lowered here.
 */
#include "commands/files/WorkspaceValueWriter.h"

#include "core/CompactText.h"
#include "core/FunctionHandle.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/StructFields.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace {

// The value a variable holds, whichever of its two forms carries it.
QVariant valueOf(const WorkspaceVariable& v)
{
    // The data form wins when both are there.
    return v.data.isValid() ? v.data : v.value.toQVariant();
}

bool isLogicalScalar(const WorkspaceVariable& v)
{
    // A logical comes either as a BoolType variable or as a double that carries a logical mark.
    return v.type == BoolType || (v.type == DoubleType && v.value.isLogical());
}

const FunctionHandleValue* handleOf(const QVariant& data)
{
    // The exact type is compared first because the cast below is unchecked. The pointer leads into
    // the variant itself, so it is good only as long as that variant lives unchanged.
    if (data.metaType() != QMetaType::fromType<FunctionHandleValue>())
        return nullptr;
    return static_cast<const FunctionHandleValue*>(data.constData());
}

} // namespace

WorkspaceValueWriter::WorkspaceValueWriter(WorkspaceFileWriter& out) : m_out(out) {}

bool WorkspaceValueWriter::writeVariable(const WorkspaceVariable& v, const Done& done, QString* problem, int depth)
{
    // Settled before the general path, which goes by the variant alone and does not see the
    // variable's type. A marked double is therefore written as "bool" and reads back as a BoolType
    // variable.
    if (isLogicalScalar(v)) {
        const bool b = v.value.isLogical() ? v.value.toBool() : v.data.toBool();
        m_out.raw(b ? "{\"data\":true,\"type\":\"bool\"}" : "{\"data\":false,\"type\":\"bool\"}");
        done(1);
        return true;
    }
    const QVariant value = valueOf(v);
    // A matrix shown by the Python route as text is no matrix to write.
    if (v.type == MatrixType && value.metaType().id() != nvrMatrixDoubleTypeId()
        && value.metaType().id() != nvrComplexMatrixTypeId()) {
        *problem = tr("its value is no numeric matrix");
        return false;
    }
    return writeValue(value, done, problem, depth);
}

bool WorkspaceValueWriter::writeValue(const QVariant& value, const Done& done, QString* problem, int depth)
{
    // Struct fields and captured values both come in one level deeper, so this one test bounds the
    // recursion for both.
    if (depth > kMaxDepth) {
        *problem = tr("its structs are nested more than %1 deep").arg(kMaxDepth);
        return false;
    }
    const int id = value.metaType().id();
    if (id == QMetaType::Bool) {
        m_out.raw(value.toBool() ? "{\"data\":true,\"type\":\"bool\"}" : "{\"data\":false,\"type\":\"bool\"}");
    } else if (id == QMetaType::Double || id == QMetaType::Float) {
        m_out.raw("{\"data\":");
        m_out.number(value.toDouble());
        m_out.raw(",\"type\":\"float\"}");
    } else if (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt
               || id == QMetaType::ULongLong) {
        if (!writeInteger(value, problem))
            return false;
    } else if (CompactText::isText(value)) {
        m_out.raw("{\"data\":");
        // Text already held as bytes is written from them directly, without a detour through
        // QString.
        if (const CompactText* text = CompactText::of(value))
            m_out.string(text->data(), static_cast<std::size_t>(text->size()));
        else
            m_out.string(value.toString());
        m_out.raw(",\"type\":\"str\"}");
    } else if (id == nvrMatrixDoubleTypeId()) {
        // Returns at once, since writeMatrix reports its own progress and the done(1) at the end
        // would count it twice.
        return writeMatrix(*static_cast<const NVRMatrixDouble*>(value.constData()), done);
    } else if (id == nvrComplexTypeId()) {
        const NVRComplex z = value.value<NVRComplex>();
        m_out.raw("{\"data\":[");
        m_out.number(z.real);
        m_out.raw(",");
        m_out.number(z.imag);
        m_out.raw("],\"type\":\"complex\"}");
    } else if (id == nvrComplexMatrixTypeId()) {
        const NVRComplexMatrix& m = *static_cast<const NVRComplexMatrix*>(value.constData());
        m_out.raw("{\"cols\":");
        m_out.integer(m.cols());
        m_out.raw(",\"data\":");
        // Neither half reports its rows; the element count is reported once, after the object is
        // complete.
        m_out.matrixRows(m.real(), [](int) {});
        m_out.raw(",\"imag\":");
        m_out.matrixRows(m.imag(), [](int) {});
        m_out.raw(",\"rows\":");
        m_out.integer(m.rows());
        // One shape serves both halves, and the reader applies it to each.
        writeShape(m.real());
        m_out.raw(",\"type\":\"complex_ndarray\"}");
        done(m.numel());
        return true;
    } else if (const FunctionHandleValue* handle = handleOf(value); handle && !handle->text.isEmpty()) {
        // A handle without text does not get here and is left to the tests that follow.
        if (!writeHandle(*handle, problem, depth))
            return false;
    } else if (StructFields::isStruct(value)) {
        if (!writeStruct(value.toMap(), problem, depth))
            return false;
    } else {
        *problem = tr("values of this type cannot be saved in a workspace file");
        return false;
    }
    done(1);
    return true;
}

bool WorkspaceValueWriter::writeInteger(const QVariant& value, QString* problem)
{
    bool ok = false;
    const long long n = value.toLongLong(&ok);
    // The reader takes the int32 range: a file holds nothing it cannot read.
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
        *problem = tr("its integer value is outside the int32 range");
        return false;
    }
    m_out.raw("{\"data\":");
    m_out.integer(n);
    m_out.raw(",\"type\":\"int\"}");
    return true;
}

// {"class", "cols", "data", "rows", "shape", "type": "ndarray"}: "class"
// only for a marked matrix, "shape" only for more than two dimensions.
bool WorkspaceValueWriter::writeMatrix(const NVRMatrixDouble& m, const Done& done)
{
    m_out.raw("{");
    if (m.isInt32() || m.isLogical()) {
        m_laterForms = true;
        m_out.raw(m.isInt32() ? "\"class\":\"int32\"," : "\"class\":\"logical\",");
    }
    m_out.raw("\"cols\":");
    m_out.integer(m.cols());
    m_out.raw(",\"data\":");
    // Turns the running row count into steps: a 3 x 4 matrix reports 4 three times, and the 1 at
    // the end for the object makes 13.
    qint64 reported = 0;
    m_out.matrixRows(m, [&](int rowsDone) {
        const qint64 now = qint64(rowsDone) * m.cols();
        done(now - reported);
        reported = now;
    });
    m_out.raw(",\"rows\":");
    m_out.integer(m.rows());
    writeShape(m);
    m_out.raw(",\"type\":\"ndarray\"}");
    done(1);
    return true;
}

void WorkspaceValueWriter::writeShape(const NVRMatrixDouble& m)
{
    // For two dimensions "rows" and "cols" already say it all. The text starts with a comma
    // because it follows "rows" in both callers.
    if (!m.isNDArray() || m.ndims() <= 2)
        return;
    m_laterForms = true;
    m_out.raw(",\"shape\":[");
    const std::vector<int>& shape = m.shape();
    for (std::size_t k = 0; k < shape.size(); ++k) {
        if (k > 0)
            m_out.raw(",");
        m_out.integer(shape[k]);
    }
    m_out.raw("]");
}

// {"data": {field: value object, ...}, "type": "struct"}, fields in
// ascending order as the struct keeps them.
bool WorkspaceValueWriter::writeStruct(const QVariantMap& fields, QString* problem, int depth)
{
    m_laterForms = true;
    m_out.raw("{\"data\":{");
    bool first = true;
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        if (!first)
            m_out.raw(",");
        first = false;
        m_out.string(it.key());
        m_out.raw(":");
        QString inner;
        // The fields report nothing: a struct counts as the single step writeValue adds once it is
        // written.
        if (!writeValue(it.value(), [](qint64) {}, &inner, depth + 1)) {
            *problem = tr("its field %1 cannot be saved (%2)").arg(it.key(), inner);
            return false;
        }
    }
    m_out.raw("},\"type\":\"struct\"}");
    return true;
}

// {"captured", "data", "type": "function_handle"}: the text it shows and
// every value it took, by name; a reader makes the code again from these,
// so what runs is what the text says with those values.
bool WorkspaceValueWriter::writeHandle(const FunctionHandleValue& h, QString* problem, int depth)
{
    // Merges the captured and the inlined values into one list without double names. Captured
    // names are entered first, so they win: with b captured and a and b inlined, the result is a
    // and b, with b the captured one.
    QList<WorkspaceVariable> took = h.captured;
    QSet<QString> names;
    for (const WorkspaceVariable& v : took)
        names.insert(v.name);
    for (const WorkspaceVariable& v : h.inlined)
        if (!names.contains(v.name)) {
            names.insert(v.name);
            took << v;
        }
    // These names become JSON keys, which have to be in ascending order, and the merge above does
    // not leave them so.
    std::sort(took.begin(), took.end(),
              [](const WorkspaceVariable& a, const WorkspaceVariable& b) { return a.name < b.name; });
    m_out.raw("{");
    // Without values the key is left out altogether, which the reader takes as an empty list.
    if (!took.isEmpty()) {
        m_laterForms = true;
        m_out.raw("\"captured\":{");
        for (qsizetype i = 0; i < took.size(); ++i) {
            if (i > 0)
                m_out.raw(",");
            m_out.string(took[i].name);
            m_out.raw(":");
            QString inner;
            // Goes through writeVariable, not writeValue, because a captured value is a whole
            // variable: its type is needed to keep a logical scalar a "bool".
            if (!writeVariable(took[i], [](qint64) {}, &inner, depth + 1)) {
                *problem = tr("the value it captured as %1 cannot be saved (%2)").arg(took[i].name, inner);
                return false;
            }
        }
        m_out.raw("},");
    }
    m_out.raw("\"data\":");
    m_out.string(h.text);
    m_out.raw(",\"type\":\"function_handle\"}");
    return true;
}
