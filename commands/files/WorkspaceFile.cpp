#include "commands/files/WorkspaceFile.h"

#include "base/AtomicFileWriter.h"
#include "base/SafeFileReader.h"
#include "core/InterruptPoll.h"

#include "core/CompactText.h"
#include "core/EvaluatorText.h"
#include "core/FunctionHandle.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include "commands/files/WorkspaceFileParser.h"
#include "commands/files/WorkspaceFileReader.h"
#include "commands/files/WorkspaceFileWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace {

bool matrixOf(const WorkspaceVariable& v, NVRMatrixDouble* out)
{
    if (v.value.isMatrix()) {
        *out = v.value.toMatrix();
        return true;
    }
    return VariantValues::toMatrix(v.data, out);
}

bool isLogicalScalar(const WorkspaceVariable& v)
{
    return v.type == BoolType || (v.type == DoubleType && v.value.isLogical());
}

bool complexOf(const WorkspaceVariable& v, NVRComplex* out)
{
    if (v.value.isComplex()) {
        *out = v.value.toComplex();
        return true;
    }
    if (v.data.userType() == nvrComplexTypeId()) {
        *out = v.data.value<NVRComplex>();
        return true;
    }
    return false;
}

qint64 elementCount(const WorkspaceStore* store)
{
    qint64 total = 0;
    for (const WorkspaceVariable& v : store->variables())
        total += v.type == MatrixType || isComplexMatrix(v.data) ? qint64(v.rows) * v.cols + 1 : 1;
    return total;
}

// {"cols", "data" (real parts), "imag", "rows", "type": "complex_ndarray"}.
void writeComplexMatrix(WorkspaceFileWriter& w, const NVRComplexMatrix& m, const std::function<void(qint64)>& done)
{
    w.raw("{\"cols\":");
    w.integer(m.cols());
    w.raw(",\"data\":");
    w.matrixRows(m.real(), [](int) {});
    w.raw(",\"imag\":");
    w.matrixRows(m.imag(), [](int) {});
    w.raw(",\"rows\":");
    w.integer(m.rows());
    w.raw(",\"type\":\"complex_ndarray\"}");
    done(m.numel());
}

const FunctionHandleValue* handleOf(const QVariant& data)
{
    if (data.metaType() != QMetaType::fromType<FunctionHandleValue>())
        return nullptr;
    return static_cast<const FunctionHandleValue*>(data.constData());
}

// A handle that took values when it was made: its code differs from its
// text, or it keeps values beside the code.
bool carriesCaptures(const FunctionHandleValue& h)
{
    return !h.captured.isEmpty() || (!h.code.isEmpty() && h.code != h.text);
}

bool writeVariable(WorkspaceFileWriter& w, const WorkspaceVariable& v, const std::function<void(qint64)>& done,
                   QString* problem);

// The values a handle keeps beside its code, each written as a variable,
// names in ascending order.
bool writeCaptured(WorkspaceFileWriter& w, QList<WorkspaceVariable> captured, QString* problem)
{
    std::sort(captured.begin(), captured.end(),
              [](const WorkspaceVariable& a, const WorkspaceVariable& b) { return a.name < b.name; });
    w.raw("\"captured\":{");
    for (qsizetype i = 0; i < captured.size(); ++i) {
        if (i > 0)
            w.raw(",");
        w.string(captured[i].name);
        w.raw(":");
        QString inner;
        if (!writeVariable(w, captured[i], [](qint64) {}, &inner)) {
            *problem = WorkspaceFile::tr("the value it captured as %1 cannot be saved (%2)").arg(captured[i].name, inner);
            return false;
        }
    }
    w.raw("},");
    return true;
}

// {"captured", "code", "data", "type": "function_handle"}: "captured" and
// "code" only for a handle that took values when it was made.
bool writeHandle(WorkspaceFileWriter& w, const FunctionHandleValue& h, QString* problem)
{
    w.raw("{");
    if (!h.captured.isEmpty() && !writeCaptured(w, h.captured, problem))
        return false;
    if (carriesCaptures(h)) {
        w.raw("\"code\":");
        w.string(h.code);
        w.raw(",");
    }
    w.raw("\"data\":");
    w.string(h.text);
    w.raw(",\"type\":\"function_handle\"}");
    return true;
}

// One variable object, keys in ascending order; false (with the reason) for
// a value the file has no form for.
bool writeVariable(WorkspaceFileWriter& w, const WorkspaceVariable& v, const std::function<void(qint64)>& done,
                   QString* problem)
{
    NVRComplex z;
    if (isLogicalScalar(v)) {
        const bool b = v.value.isLogical() ? v.value.toBool() : v.data.toBool();
        w.raw("{\"data\":");
        w.raw(b ? "true" : "false");
        w.raw(",\"type\":\"bool\"}");
    } else if (v.type == DoubleType) {
        w.raw("{\"data\":");
        w.number(v.value.isDouble() ? v.value.toDouble() : v.data.toDouble());
        w.raw(",\"type\":\"float\"}");
    } else if (v.type == IntType) {
        bool ok = false;
        const long long n = v.data.toLongLong(&ok);
        if (!ok) {
            *problem = WorkspaceFile::tr("its integer value cannot be read");
            return false;
        }
        w.raw("{\"data\":");
        w.integer(n);
        w.raw(",\"type\":\"int\"}");
    } else if (v.type == StringType) {
        w.raw("{\"data\":");
        if (const CompactText* text = CompactText::of(v.data))
            w.string(text->data(), static_cast<std::size_t>(text->size()));
        else
            w.string(v.data.toString());
        w.raw(",\"type\":\"str\"}");
    } else if (v.type == ComplexType && complexOf(v, &z)) {
        w.raw("{\"data\":[");
        w.number(z.real);
        w.raw(",");
        w.number(z.imag);
        w.raw("],\"type\":\"complex\"}");
    } else if (v.type == ComplexType && isComplexMatrix(v.data)) {
        writeComplexMatrix(w, v.data.value<NVRComplexMatrix>(), done);
    } else if (v.type == MatrixType) {
        NVRMatrixDouble m;
        if (!matrixOf(v, &m)) {
            *problem = WorkspaceFile::tr("its value is no numeric matrix");
            return false;
        }
        w.raw("{\"cols\":");
        w.integer(m.cols());
        w.raw(",\"data\":");
        qint64 reported = 0;
        w.matrixRows(m, [&](int rowsDone) {
            const qint64 now = qint64(rowsDone) * m.cols();
            done(now - reported);
            reported = now;
        });
        w.raw(",\"rows\":");
        w.integer(m.rows());
        w.raw(",\"type\":\"ndarray\"}");
    } else if (const FunctionHandleValue* handle = handleOf(v.data); handle && !handle->text.isEmpty()) {
        if (!writeHandle(w, *handle, problem))
            return false;
    } else {
        *problem = WorkspaceFile::tr("values of this type cannot be saved in a workspace file");
        return false;
    }
    done(1);
    return true;
}

} // namespace

QJsonValue WorkspaceFile::numberToJson(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    return value;
}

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

bool WorkspaceFile::isHandleText(const QString& text)
{
    return text.startsWith(QLatin1Char('@')) && text.size() > 1 && !text.contains(QLatin1Char('\n'))
           && !text.contains(QLatin1Char('\r'));
}

bool WorkspaceFile::isValidName(const QString& name)
{
    return name.size() <= 63 && EvaluatorText::isValidVariableName(name);
}

QByteArray WorkspaceFile::encode(const WorkspaceStore* store, const QDateTime& created, QStringList* skipped,
                                 const Progress& progress)
{
    const qint64 total = store ? elementCount(store) : 0;
    WorkspaceFileWriter w(static_cast<std::size_t>(total) * 20 + 256);
    w.raw("{\"created\":");
    w.string(created.toString(Qt::ISODate));
    w.raw(",\"variables\":{");
    qint64 written = 0;
    int lastPercent = -1;
    const auto done = [&](qint64 count) {
        written += count;
        const int percent = total > 0 ? static_cast<int>(100 * written / total) : 100;
        if (progress && percent != lastPercent)
            progress(lastPercent = percent);
    };
    bool first = true;
    bool capturesWritten = false;
    if (store) {
        for (const WorkspaceVariable& v : store->variables()) {
            // A value the file has no form for is left out and named; the
            // others are saved all the same.
            const std::size_t mark = w.size();
            if (!first)
                w.raw(",");
            w.string(v.name);
            w.raw(":");
            QString problem;
            if (!writeVariable(w, v, done, &problem)) {
                w.truncate(mark);
                if (skipped)
                    *skipped << tr("%1 (%2)").arg(v.name, problem);
                continue;
            }
            first = false;
            if (const FunctionHandleValue* handle = handleOf(v.data))
                capturesWritten = capturesWritten || carriesCaptures(*handle);
        }
    }
    // Handles with what they captured make a 1.1 file; a 1.0 reader skips
    // the added keys and keeps the handle's text.
    w.raw(capturesWritten ? "},\"version\":\"1.1\"}" : "},\"version\":\"1.0\"}");
    return w.take();
}

bool WorkspaceFile::save(const WorkspaceStore* store, const QString& path, QString* error,
                         const Progress& progress, QStringList* skipped)
{
    QStringList left;
    const QByteArray bytes = encode(store, QDateTime::currentDateTime(), &left, progress);
    if (skipped)
        *skipped = left;
    // Nothing to save when no value has a form: the earlier file stays.
    if (store && store->count() > 0 && left.size() == store->count()) {
        if (error)
            *error = tr("no variable can be saved in a workspace file: %1").arg(left.join(QStringLiteral(", ")));
        return false;
    }
    return AtomicFileWriter::writeFile(path, bytes, error);
}

WorkspaceFile::ReadError WorkspaceFile::fromJson(const QByteArray& bytes, Contents* out, QString* error,
                                                 const Progress& progress)
{
    // Well-formed files of real values, the usual case, are read without a
    // JSON document; anything else (complex matrices too) goes the JSON way,
    // which names what is wrong.
    WorkspaceFileParser parser(bytes.constData(), bytes.constData() + bytes.size(), progress);
    if (parser.read(&out->variables))
        return ReadError::None;
    out->variables.clear();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = parseError.errorString();
        return ReadError::Parse;
    }
    // Anything but a workspace object counts as corrupt: loading it must not
    // clear the present workspace for nothing.
    if (!doc.isObject() || !doc.object().value(QStringLiteral("variables")).isObject()) {
        *error = tr("no \"variables\" object");
        return ReadError::Parse;
    }
    WorkspaceFileReader reader(doc.object().value(QStringLiteral("variables")).toObject(), progress);
    return reader.read(&out->variables, error) ? ReadError::None : ReadError::Invalid;
}

WorkspaceFile::ReadError WorkspaceFile::read(const QString& path, Contents* out, QString* error,
                                             const Progress& progress)
{
    SafeFileReader::Options options;
    // The values take up to four times the text they are written in.
    options.memoryPerByte = 4.0;
    options.text = true;
    options.stopRequested = [] { return InterruptPoll::requested(); };
    SafeFileReader file(path, options);
    // Mapped rather than read: a large file is not copied once more before
    // it is parsed.
    QByteArray bytes;
    if (!file.map(&bytes)) {
        *error = file.errorString();
        return ReadError::Open;
    }
    try {
        return fromJson(bytes, out, error, progress);
    } catch (const std::bad_alloc&) {
        out->variables.clear();
        *error = tr("not enough memory to hold its values");
        return ReadError::Invalid;
    }
}

int WorkspaceFile::store(WorkspaceStore* store, const Contents& contents, bool clearFirst)
{
    if (!store)
        return 0;
    WorkspaceStore::QuietScope quiet(store);
    if (clearFirst)
        store->clearVariables();
    for (const Variable& v : contents.variables) {
        switch (v.type) {
        case DoubleType:
            store->addScalarVariable(v.name, v.value.toDouble());
            break;
        case IntType:
            store->setVariable(v.name, IntType, QVariant(v.value.toInt()), QString());
            break;
        case StringType:
            store->addStringVariable(v.name, v.value.toString());
            break;
        case BoolType:
            store->addBooleanVariable(v.name, v.value.toBool());
            break;
        case ComplexType: {
            if (isComplexMatrix(v.value)) {
                store->setVariable(v.name, ComplexType, v.value, QString());
                break;
            }
            const NVRComplex z = v.value.value<NVRComplex>();
            store->addVariable(v.name, ComplexType, NvrValue(z), complexToString(z));
            break;
        }
        case StructType:
            store->setVariable(v.name, StructType, v.value, functionHandleText(v.value));
            break;
        default:
            store->addMatrixVariable(v.name, v.value.value<NVRMatrixDouble>());
            break;
        }
    }
    return contents.variables.size();
}

