#include "core/NVRExpressionEvaluator.h"
#include "base/LogCategories.h"

#include "core/CompactText.h"

#include "core/InterruptPoll.h"

#include "core/EvaluatorHooks.h"
#include "core/EvaluatorText.h"
#include "core/GrammarPath.h"
#include "core/OutputCount.h"

#include <QLoggingCategory>

using Result = NVRExpressionEvaluator::Result;

namespace {

const char* const kPythonNames =
    "qr svd chol lu fft ifft fft2 ifft2 fftn ifftn fftw dct idct dct2 idct2 dst idst del2 "
    "divergence curl laplacian conv filter interp upsample downsample resample1 upfirdn intfilt "
    "czt goertzel dftmtx rectpuls tripuls gauspuls pulstran sawtooth square diric corrcoef cov "
    "hist plot scatter bar";

}  // namespace

const QStringList& NVRExpressionEvaluator::pythonFunctionNames()
{
    static const QStringList names = QString::fromLatin1(kPythonNames).split(u' ');
    return names;
}

bool NVRExpressionEvaluator::isPythonFunction(const QString& name)
{
    return pythonFunctionNames().contains(name);
}

bool NVRExpressionEvaluator::registerBuiltin(const QString& name, BuiltinTable::Function function,
                                             BuiltinTable::Failure failure)
{
    return BuiltinTable::instance().add(name, std::move(function), std::move(failure));
}

void NVRExpressionEvaluator::registerSignalLibrary(BuiltinTable::SignalFunction library)
{
    BuiltinTable::instance().setSignalLibrary(std::move(library));
}

Result NVRExpressionEvaluator::unsupportedFunction(const QString& name)
{
    return makeResult(Unsupported, tr("Unknown function: %1").arg(name));
}

// The one boundary of the built-ins: the name table's functions, the
// element-wise fallback and the signal library all answer exceptions here,
// in the wording their family registered. A listed name without a function
// answers status 2, so the Python fallback may try it.
Result NVRExpressionEvaluator::evaluateFunction(const QString& name, const QList<QString>& args)
{
    try {
        const BuiltinTable::Entry* entry = BuiltinTable::instance().find(name);
        if (!entry)
            return evaluateMathFunction(name, args);
        if (entry->signal)
            return routeToSignalLibrary(name, args);
        if (!entry->function)
            return unsupportedFunction(name);
        const OutputCount::Call call;
        Result r = entry->function(*this, args);
        // A built-in that Ctrl+C cut short without failing (a fill that
        // stops early) hands back no partial value: the line is interrupted.
        if (r.status == Success && isInterruptRequested())
            return makeResult(GeneralError, interruptedMessage());
        return r;
    } catch (const InterruptPoll::Stopped&) {
        return makeResult(GeneralError, interruptedMessage());
    } catch (const std::bad_alloc&) {
        return makeResult(ComputationError, tr("Out of memory in %1").arg(name));
    } catch (const std::exception& e) {
        return BuiltinTable::instance().failed(name, e);
    }
}

Result NVRExpressionEvaluator::evaluateMathFunction(const QString& name, const QList<QString>& args)
{
    const BuiltinTable::Function* function = BuiltinTable::instance().findFallback(name);
    if (!function)
        return unsupportedFunction(name);
    if (args.isEmpty())
        return makeResult(ArgumentError, tr("%1 function requires at least 1 parameter").arg(name));
    return (*function)(*this, args);
}

Result NVRExpressionEvaluator::routeToSignalLibrary(const QString& name, const QList<QString>& args)
{
    const BuiltinTable::SignalFunction& library = BuiltinTable::instance().signalLibrary();
    if (!library)
        return unsupportedFunction(name);
    return library(*this, name, args);
}

Result NVRExpressionEvaluator::callWithPythonFallback(const QString& name, const QList<QString>& args)
{
    Result r = evaluateFunction(name, args);
    if (r.status == Unsupported) {
        const OutputCount::Call call;
        Result fromCommand = EvaluatorHooks::callCommandFunction(this, name, args);
        if (fromCommand.status != Unsupported)
            return fromCommand;
    }
    if (r.status != Unsupported || !isPythonFunction(name) || !EvaluatorHooks::hasPythonFallback())
        return r;
    qCDebug(lcCore) << "Trying the Python fallback for:" << name;
    return EvaluatorHooks::callPythonFallback(this, name, args);
}

QString NVRExpressionEvaluator::extractFunctionName(const QString& text)
{
    return EvaluatorText::extractFunctionName(text);
}

QList<QString> NVRExpressionEvaluator::extractFunctionArguments(const QString& text)
{
    return EvaluatorText::extractFunctionArguments(text);
}

QStringList NVRExpressionEvaluator::splitArguments(const QString& text)
{
    return EvaluatorText::splitArguments(text);
}

Result NVRExpressionEvaluator::evaluateWithAntlr(const QString& text)
{
    if (!hasGrammarEvaluator())
        return makeResult(GeneralError, tr("ANTLR evaluator not initialized"));
    QVariant value;
    QString error;
    if (!runGrammar(text, value, error))
        return makeResult(GeneralError, error);
    Result r;
    r.status = Success;
    if (value.metaType().id() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        NVRMatrixDouble m(list.isEmpty() ? 0 : 1, list.size());
        for (int k = 0; k < list.size(); ++k)
            m(0, k) = list.at(k).toDouble();
        r.setValue(QVariant::fromValue(std::move(m)));
        r.valueType = MatrixType;
        return r;
    }
    r.setValue(value);
    const int id = value.metaType().id();
    if (id == nvrComplexTypeId())
        r.valueType = ComplexType;
    else if (id == nvrMatrixDoubleTypeId())
        r.valueType = MatrixType;
    else if (CompactText::isText(value))
        r.valueType = StringType;
    else
        r.valueType = DoubleType;
    return r;
}

