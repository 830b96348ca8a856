/*
 * Turns a function call into one JSON request for the shared Python channel, and the channel's
 * answer into a PythonCallResult. callFunction evaluates argument texts and hands the values to
 * callWithValues, which also serves callers that already hold values. There requestData checks the
 * name and argument count against the name sets below and writes the JSON, with large matrices
 * packed beside it; the channel then runs the exchange under two time limits. Failures come back
 * as text in error, with success left false.
 */
#include "PythonFunctionBridge.h"

#include "PrivateFolder.h"
#include "PythonChannel.h"
#include "PythonLiteral.h"
#include "base/LogCategories.h"
#include "PythonMessageWording.h"
#include "core/CallArguments.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "PackedArray.h"

#include <QElapsedTimer>
#include <QSet>
#include <QCoreApplication>

namespace {

constexpr int kStartTimeoutMs = 5000;
constexpr int kFinishTimeoutMs = 30000;

// Membership decides more than support: requestData keeps matrix dimensions for these names and
// refuses any argument count but one.
const QSet<QString>& linalgNames()
{
    static const QSet<QString> names{"qr", "svd", "chol", "lu"};
    return names;
}

const QSet<QString>& signalNames()
{
    static const QSet<QString> names{
        "fft", "ifft", "fft2", "ifft2", "fftn", "ifftn", "fftw", "dct", "idct", "dct2", "idct2",
        "dst", "idst", "del2", "divergence", "curl", "laplacian", "conv", "interp", "upsample",
        "downsample", "resample1", "upfirdn", "intfilt", "czt", "goertzel", "dftmtx", "rectpuls",
        "tripuls", "gauspuls", "pulstran", "sawtooth", "square", "diric"};
    return names;
}

const QSet<QString>& plotNames()
{
    static const QSet<QString> names{"plot", "scatter", "bar"};
    return names;
}

const QSet<QString>& statsNames()
{
    static const QSet<QString> names{"corrcoef", "cov", "hist"};
    return names;
}

} // namespace

PythonFunctionBridge::PythonFunctionBridge() = default;
// Defined here, where the evaluator's header is included, because the unique_ptr member needs the
// complete type to delete it.
PythonFunctionBridge::~PythonFunctionBridge() = default;

bool PythonFunctionBridge::hasScript(const QString& name)
{
    return linalgNames().contains(name) || signalNames().contains(name) ||
           plotNames().contains(name) || statsNames().contains(name);
}

bool PythonFunctionBridge::drawsValues(const QString& name)
{
    return plotNames().contains(name);
}

// An unknown name also gives 1, so this is no test of support; requestData asks hasScript first.
// resample1 with two values is refused there, since 2 < 3.
int PythonFunctionBridge::minimumArguments(const QString& name)
{
    static const QSet<QString> two{"divergence", "curl", "conv", "interp", "upsample",
                                   "downsample", "upfirdn", "goertzel", "diric"};
    static const QSet<QString> three{"resample1", "pulstran"};
    if (three.contains(name))
        return 3;
    if (two.contains(name))
        return 2;
    return 1;
}

// Stops at the first argument without a valid value. If the second of three fails, the message
// names argument 2 and values keeps the first; error is written only on failure and must not be
// null.
bool PythonFunctionBridge::valuesOf(const CallArguments& args, QVariantList* values, QString* error)
{
    values->clear();
    for (int i = 0; i < args.size(); ++i) {
        const EvaluationResult& r = args.value(i);
        if (!r.value.isValid()) {
            *error = QCoreApplication::translate("PythonFunctionBridge", "参数%1无法求值: %2").arg(i + 1).arg(
                r.errorMessage.isEmpty() ? args.text(i).left(80) : r.errorMessage);
            return false;
        }
        values->append(r.value);
    }
    return true;
}

// On false json is untouched, but block may already hold bytes from earlier matrices, so the
// caller must discard it.
bool PythonFunctionBridge::requestData(const QString& name, const QVariantList& values,
                                       QString* json, QByteArray* block)
{
    const int argc = values.size();
    if (!hasScript(name) || argc < minimumArguments(name))
        return false;
    // The decompositions take exactly one matrix.
    if (linalgNames().contains(name) && argc != 1)
        return false;
    // Matrices keep their two dimensions for the decompositions; elsewhere a
    // vector is a flat list as the numpy routines expect.
    const bool flatten = !linalgNames().contains(name);
    QStringList args;
    for (const QVariant& v : values) {
        QString item;
        if (v.userType() == nvrMatrixDoubleTypeId()) {
            const NVRMatrixDouble& m = *static_cast<const NVRMatrixDouble*>(v.constData());
            // Widened to 64 bits before multiplying: 50000 x 50000 is 2.5e9, more than a 32-bit
            // int holds.
            if (m.rows() * static_cast<qint64>(m.cols()) >= PythonLiteral::kPackedMinimum) {
                args << PythonLiteral::packedJson(m, flatten, block);
                continue;
            }
        }
        // Complex matrices are packed only when there is a block; without one they go through
        // toJson whatever their size.
        if (block && v.userType() == nvrComplexMatrixTypeId()) {
            const NVRComplexMatrix& z = *static_cast<const NVRComplexMatrix*>(v.constData());
            if (z.numel() >= PythonLiteral::kPackedMinimum) {
                args << PackedArray::encode(z, flatten, block);
                continue;
            }
        }
        if (!PythonLiteral::toJson(v, &item, nullptr, flatten))
            return false;
        args << item;
    }
    QString nameJson;
    PythonLiteral::toJson(name, &nameJson, nullptr);
    *json = QStringLiteral("{\"name\": %1, \"args\": [%2]").arg(nameJson, args.join(QStringLiteral(", ")));
    if (plotNames().contains(name)) {
        QString path;
        PythonLiteral::toJson(PrivateFolder::uniqueFile(QStringLiteral("nvr_plot"),
                                                        QStringLiteral(".png")),
                              &path, nullptr);
        *json += QStringLiteral(", \"image\": ") + path;
    }
    *json += QLatin1Char('}');
    return true;
}

PythonCallResult PythonFunctionBridge::callFunction(const QString& name, const QStringList& arguments,
                                                    const QString& context)
{
    Q_UNUSED(context);
    NVRExpressionEvaluator* evaluator = m_evaluator;
    // An evaluator set by the caller wins and is not owned, so it must outlive this call. The
    // private one is made on first need and kept for later calls.
    if (!evaluator) {
        if (!m_ownEvaluator)
            m_ownEvaluator = std::make_unique<NVRExpressionEvaluator>(nullptr);
        evaluator = m_ownEvaluator.get();
    }
    PythonCallResult reply;
    CallArguments call;
    EvaluationResult failure;
    if (!call.evaluate(*evaluator, arguments, &failure, true)) {
        // call.size() serves as the zero-based index of the failing argument: size 1 names
        // argument 2 and quotes arguments.at(1).
        reply.error = QCoreApplication::translate("PythonFunctionBridge", "参数%1无法求值: %2")
                          .arg(call.size() + 1)
                          .arg(failure.errorMessage.isEmpty() ? arguments.at(call.size()).left(80) : failure.errorMessage);
        return reply;
    }
    QVariantList values;
    if (!valuesOf(call, &values, &reply.error))
        return reply;
    return callWithValues(name, values);
}

PythonCallResult PythonFunctionBridge::callWithValues(const QString& name, const QVariantList& values)
{
    PythonCallResult reply;
    QElapsedTimer clock;
    clock.start();
    try {
        QString data;
        QByteArray block;
        // This one message covers an unknown name, a wrong number of arguments and a value without
        // a JSON form. Returning here leaves executionTime at 0.
        if (!requestData(name, values, &data, &block)) {
            reply.error = QCoreApplication::translate("PythonFunctionBridge", "不支持的函数: %1").arg(name);
            return reply;
        }
        if (debugOutput)
            qCDebug(lcPython).noquote() << "Python bridge request:" << data.left(2000);
        const PythonExchangeResult run =
            PythonChannel::shared().call(QStringLiteral("bridge"), data, kStartTimeoutMs,
                                         kFinishTimeoutMs, block, PackedArray::Form::Matrices);
        // Copied before the outcome is sorted, so a failed call keeps its output too.
        reply.output = run.output;
        // An interrupted call is not reported as a failed start; it goes on to the branches below.
        if (!run.started && !run.interrupted)
            reply.error = QCoreApplication::translate("PythonFunctionBridge", "无法启动Python进程");
        else if (run.timedOut)
            reply.error = run.message;
        else if (!run.ok)
            reply.error = PythonMessageWording::word(run.message);
        else {
            reply.success = true;
            reply.error = run.errorOutput;
            reply.result = run.result;
        }
    } catch (const std::exception& e) {
        // Undoes a success set just before a throw, for instance while the result was being
        // copied.
        reply.success = false;
        reply.error = QCoreApplication::translate("PythonFunctionBridge", "执行异常: %1").arg(QString::fromUtf8(e.what()));
    }
    reply.executionTime = static_cast<int>(clock.elapsed());
    return reply;
}
