#include "commands/files/WorkspaceFile.h"

#include "base/AtomicFileWriter.h"
#include "base/SafeFileReader.h"
#include "core/InterruptPoll.h"

#include "core/CompactText.h"
#include "core/SyntaxNames.h"
#include "core/FunctionHandle.h"
#include "core/SyntaxReader.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include "commands/files/WorkspaceFileParser.h"
#include "commands/files/WorkspaceFileReader.h"
#include "commands/files/WorkspaceFileWriter.h"
#include "commands/files/WorkspaceValueWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace {

qint64 elementCount(const WorkspaceStore* store)
{
    qint64 total = 0;
    for (const WorkspaceVariable& v : store->variables())
        total += v.type == MatrixType || isComplexMatrix(v.data) ? qint64(v.rows) * v.cols + 1 : 1;
    return total;
}

// "1.0", "1.1", ...: major and minor, digits only.
bool splitVersion(const QString& text, int* major, int* minor)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,4})\\.(\\d{1,4})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    *major = m.captured(1).toInt();
    *minor = m.captured(2).toInt();
    return true;
}

} // namespace

bool WorkspaceFile::checkVersion(const QJsonValue& version, int* minor, QString* error)
{
    // Files without a version were written by hand or by early tools: the
    // first version's rules apply.
    if (version.isUndefined()) {
        *minor = 0;
        return true;
    }
    int major = 0;
    const QString text = version.isString() ? version.toString() : QString();
    if (!version.isString() || !splitVersion(text, &major, minor) || major < 1) {
        *error = tr("its version is not one this program knows (it reads versions 1.0 to %1)")
                     .arg(QLatin1String(kVersion));
        return false;
    }
    if (major > 1 || *minor > kMinor) {
        *error = tr("it is a file of version %1, newer than this program reads (versions 1.0 to %2)")
                     .arg(text, QLatin1String(kVersion));
        return false;
    }
    return true;
}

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
    if (!text.startsWith(QLatin1Char('@')) || text.size() < 2 || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r')))
        return false;
    // A handle is one expression: a list of statements would run more than
    // its text seems to say.
    const SyntaxReading reading = SyntaxReader::readExpression(text);
    if (!reading.ok())
        return false;
    const SyntaxKind kind = reading.tree.node(reading.tree.root()).kind;
    return kind == SyntaxKind::AnonymousHandle || kind == SyntaxKind::NamedHandle;
}

bool WorkspaceFile::isValidName(const QString& name)
{
    return name.size() <= 63 && SyntaxNames::isVariableName(name);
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
    WorkspaceValueWriter values(w);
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
            if (!values.writeVariable(v, done, &problem)) {
                w.truncate(mark);
                if (skipped)
                    *skipped << tr("%1 (%2)").arg(v.name, problem);
                continue;
            }
            first = false;
        }
    }
    // A file of the first version's forms says so, and every reader reads
    // it; the later forms (marks, shapes, structs, handles with the values
    // they took) make a file of the present version.
    w.raw(values.usedLaterForms() ? "},\"version\":\"" : "},\"version\":\"1.0");
    if (values.usedLaterForms())
        w.raw(kVersion);
    w.raw("\"}");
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
    int minor = 0;
    if (parser.read(&out->variables)) {
        if (checkVersion(parser.version(), &minor, error))
            return ReadError::None;
        out->variables.clear();
        return ReadError::Invalid;
    }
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
    // A later version may mean its values otherwise: refused by name, not
    // read as far as it looks familiar.
    if (!checkVersion(doc.object().value(QStringLiteral("version")), &minor, error))
        return ReadError::Invalid;
    WorkspaceFileReader reader(doc.object().value(QStringLiteral("variables")).toObject(), progress, minor);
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

