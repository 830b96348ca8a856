#include "core/NVRExpressionEvaluator.h"
#include "core/ShapeCarry.h"
#include "base/LogCategories.h"

#include "core/CallArguments.h"
#include "core/ClassRules.h"
#include "core/EvaluatorResults.h"

#include "core/InterruptPoll.h"

#include "core/EvaluatorHooks.h"
#include "core/OutputCount.h"

#include <QLoggingCategory>

#include <optional>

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

namespace {

}  // namespace

bool NVRExpressionEvaluator::answersCall(const QString& name)
{
    const BuiltinTable& table = BuiltinTable::instance();
    if (const BuiltinTable::Entry* entry = table.find(name))
        return entry->isSet() || entry->signal;
    if (table.findFallback(name))
        return true;
    if (EvaluatorHooks::isCommandName(name))
        return true;
    return NVRExpressionEvaluator::isPythonFunction(name) && EvaluatorHooks::hasPythonFallback();
}

namespace {

const CallArguments& noArguments()
{
    static const CallArguments none;
    return none;
}

Result callSignalLibrary(NVRExpressionEvaluator& ev, const QString& name, const CallArguments& call)
{
    const BuiltinTable::SignalFunction& library = BuiltinTable::instance().signalLibrary();
    if (!library)
        return makeResult(Unsupported, NVRExpressionEvaluator::tr("Unknown function: %1").arg(name));
    return library(ev, name, call);
}

Result callFallback(NVRExpressionEvaluator& ev, const QString& name, const CallArguments& call)
{
    const BuiltinTable::Entry* entry = BuiltinTable::instance().findFallback(name);
    if (!entry)
        return makeResult(Unsupported, NVRExpressionEvaluator::tr("Unknown function: %1").arg(name));
    if (call.isEmpty())
        return makeResult(ArgumentError,
                          NVRExpressionEvaluator::tr("%1 function requires at least 1 parameter").arg(name));
    return entry->function(ev, call);
}

// The one boundary of the built-ins: the name table's functions, the
// element-wise fallback and the signal library all answer exceptions here,
// in the wording their family registered. A listed name without a function
// answers status 2, so the Python fallback may try it.
// The entry's answer, made in the caller's Result: one return of one
// Result, so nothing is moved on the way out.
Result callEntry(NVRExpressionEvaluator& ev, const BuiltinTable::Entry& entry, const CallArguments& call)
{
    const OutputCount::Call outputs;
    Result r = entry.function(ev, call);
    // A built-in that Ctrl+C cut short without failing (a fill that
    // stops early) hands back no partial value: the line is interrupted.
    if (r.status == Success && NVRExpressionEvaluator::isInterruptRequested())
        r = makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
    return r;
}

Result callBuiltin(NVRExpressionEvaluator& ev, const QString& name, const CallArguments& call)
{
    try {
        const BuiltinTable::Entry* entry = BuiltinTable::instance().find(name);
        if (!entry)
            return callFallback(ev, name, call);
        if (entry->signal)
            return callSignalLibrary(ev, name, call);
        if (!entry->isSet())
            return makeResult(Unsupported, NVRExpressionEvaluator::tr("Unknown function: %1").arg(name));
        return callEntry(ev, *entry, call);
    } catch (const InterruptPoll::Stopped&) {
        return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
    } catch (const std::bad_alloc&) {
        return makeResult(ComputationError, NVRExpressionEvaluator::tr("Out of memory in %1").arg(name));
    } catch (const std::exception& e) {
        return BuiltinTable::instance().failed(name, e);
    }
}

// A text argument of a built-in of numbers, as the row of its character
// codes ('' is 0 x 0).
EvaluationResult codesOf(const QVariant& text)
{
    const QString s = text.toString();
    NVRMatrixDouble m(s.isEmpty() ? 0 : 1, int(s.size()));
    for (int k = 0; k < s.size(); ++k)
        m(0, k) = double(s.at(k).unicode());
    return matrixResult(std::move(m));
}

// Output k of a result of several becomes `value`.
void storeListed(Result* r, int k, const QVariant& value)
{
    r->values[k] = value;
    if (k < r->valueTypes.size())
        r->valueTypes[k] = valueTypeOf(value);
    if (k < r->nvrValues.size())
        r->nvrValues[k] = NvrValue::fromQVariant(value);
}

// Output k of a result of several, in the class the table gives it.
bool settleListed(const QString& name, const QList<ClassRules::Class>& classes, int k, Result* r, QString* error)
{
    QVariant value = r->values.at(k);
    const ClassRules::Class had = ClassRules::of(value);
    if (!ClassRules::settleOutput(name, classes, k, &value, error))
        return false;
    if (ClassRules::of(value) != had)
        storeListed(r, k, value);
    return true;
}

// A successful answer *r in the class the table gives it; false with
// *error when it cannot be held so.
bool settleAnswer(const QString& name, const QList<ClassRules::Class>& classes, Result* r, QString* error)
{
    // Of several outputs the first is the answer; the others take a class
    // where the table says they are data too (sort's order is not).
    const bool several = r->isMultiOutput && !r->values.isEmpty();
    for (int k = 1; several && k < r->values.size(); ++k) {
        if (!settleListed(name, classes, k, r, error))
            return false;
    }
    QVariant value = several ? r->values.first() : r->value;
    const ClassRules::Class had = ClassRules::of(value);
    if (!ClassRules::settleBuiltin(name, classes, &value, error))
        return false;
    if (ClassRules::of(value) == had)
        return true;
    if (several)
        storeListed(r, 0, value);
    r->setValue(value);
    r->valueType = valueTypeOf(value);
    return true;
}

// The built-in called on `call`, texts it reads as numbers handed as
// codes, and its answer settled: one Result, made in the caller's.
Result callSettled(NVRExpressionEvaluator& ev, const QString& name, const CallArguments& call,
                   const QList<ClassRules::Class>& classes)
{
    std::optional<CallArguments> asCodes;
    for (int k = 0; k < call.size(); ++k) {
        if (classes.at(k) != ClassRules::Class::Text || !ClassRules::readsTextAsCodes(name, k))
            continue;
        if (!asCodes)
            asCodes.emplace(call);
        asCodes->replaceValue(k, codesOf(call.value(k).value));
    }
    const CallArguments& given = asCodes ? *asCodes : call;
    const CallArguments::Scope scope(&given);
    Result r = callBuiltin(ev, name, given);
    QString error;
    if (r.status == Success && !settleAnswer(name, classes, &r, &error))
        r = makeResult(ArgumentError, error);
    return r;
}

// The list of a call's operand classes, its storage kept for the next
// call on the thread (a call inside a built-in takes a fresh one).
struct SpareClasses {
    SpareClasses() : list(std::move(t_spare)) { list.clear(); }
    ~SpareClasses() { t_spare = std::move(list); }
    SpareClasses(const SpareClasses&) = delete;
    SpareClasses& operator=(const SpareClasses&) = delete;
    QList<ClassRules::Class> list;
    static thread_local QList<ClassRules::Class> t_spare;
};
thread_local QList<ClassRules::Class> SpareClasses::t_spare;

bool allDouble(const CallArguments& call)
{
    for (int k = 0; k < call.size(); ++k)
        if (ClassRules::of(call.value(k).value) != ClassRules::Class::Double)
            return false;
    return true;
}

// The class table's part of a call whose arguments `call` holds: a class
// the built-in refuses ends the call, a transform of an empty array is that
// array, texts it reads as numbers are handed as codes, and its answer
// takes the class the table gives it.
Result callWithClassesFlat(NVRExpressionEvaluator& ev, const QString& name, const CallArguments& call)
{
    // A name the table has no row for answers as its built-in does: no
    // class to read, refuse or settle; so does a call the table has no say
    // in because every operand is of class Double (the usual numbers).
    const ClassRules::Reach reach = ClassRules::reachOf(name);
    if (reach == ClassRules::Reach::None || (reach == ClassRules::Reach::OtherClasses && allDouble(call))) {
        const CallArguments::Scope scope(&call);
        return callBuiltin(ev, name, call);
    }
    SpareClasses spare;
    QList<ClassRules::Class>& classes = spare.list;
    for (int k = 0; k < call.size(); ++k)
        classes << ClassRules::of(call.value(k).value);
    ClassRules::Class kept = ClassRules::Class::Double;
    QString error;
    if (ClassRules::ofBuiltin(name, classes, &kept, &error) && !error.isEmpty())
        return makeResult(ArgumentError, error);
    QVariant empty;
    if (call.size() == 1 && ClassRules::emptyTransform(name, call.value(0).value, &empty))
        return valueResult(empty);
    return callSettled(ev, name, call, classes);
}

// An element-wise built-in of an N-d operand answers in its shape.
Result callWithClasses(NVRExpressionEvaluator& ev, const QString& name, const CallArguments& call)
{
    const std::vector<int>* shape = ShapeCarry::ofCall(name, call);
    if (!shape)
        return callWithClassesFlat(ev, name, call);
    Result r = callWithClassesFlat(ev, name, call);
    ShapeCarry::carry(*shape, &r);
    return r;
}

}  // namespace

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

// Calls take values: whoever answers the call, its arguments are evaluated
// once, left to right, before it runs, and an argument that fails ends the
// call before any callee runs. A call whose arguments are already the
// running call's (a callee handing them on) is not evaluated again.
Result NVRExpressionEvaluator::evaluateFunction(const QString& name, const QList<QString>& args)
{
    const CallArguments* running = CallArguments::current();
    if (args.isEmpty() || !answersCall(name))
        return callBuiltin(*this, name, noArguments());
    if (running && args.isSharedWith(running->texts()))
        return callWithClasses(*this, name, *running);
    CallArguments call;
    Result failure;
    if (!call.evaluate(*this, args, &failure))
        return failure;
    return callWithClasses(*this, name, call);
}

Result NVRExpressionEvaluator::callWithValues(const QString& name, const CallArguments& args)
{
    if (args.isEmpty())
        return callBuiltin(*this, name, noArguments());
    return callWithClasses(*this, name, args);
}

// The arguments evaluated once, left to right, before any callee runs.
Result NVRExpressionEvaluator::callWithPythonFallback(const QString& name, const QList<QString>& args)
{
    if (args.isEmpty() || !answersCall(name))
        return runCallee(name, noArguments(), args);
    CallArguments call;
    Result failure;
    if (!call.evaluate(*this, args, &failure))
        return failure;
    return callNamed(name, call);
}

Result NVRExpressionEvaluator::callNamed(const QString& name, const CallArguments& call)
{
    if (call.isEmpty())
        return runCallee(name, call, call.texts());
    if (!answersCall(name)) {
        const CallArguments::Scope scope(&call);
        return runCallee(name, call, call.texts());
    }
    return callAnswered(name, call);
}

// As evaluateFunction runs the running call's own arguments, without asking
// for their texts unless a later callee needs them.
Result NVRExpressionEvaluator::callAnswered(const QString& name, const CallArguments& call)
{
    const CallArguments::Scope scope(&call);
    Result r = callWithClasses(*this, name, call);
    if (r.status == Unsupported)
        r = afterBuiltins(name, call, call.texts(), std::move(r));
    return r;
}

bool NVRExpressionEvaluator::callComparisonForm(const QString& name, const ComparisonMask* masks,
                                                const CallArguments& call, Result* out)
{
    const BuiltinTable::Entry* entry = BuiltinTable::instance().find(name);
    if (!entry || !entry->comparisonForm || entry->signal)
        return false;
    // The class table sees each comparison as the logical array it stands
    // for; a refusal, or an option it would hand as codes, is left to the
    // arrays' call.
    const bool listed = ClassRules::reachOf(name) != ClassRules::Reach::None;
    SpareClasses spare;
    QList<ClassRules::Class>& classes = spare.list;
    if (listed) {
        for (int k = 0; k < call.size(); ++k) {
            const ClassRules::Class c =
                k < entry->comparisons ? ClassRules::Class::Logical : ClassRules::of(call.value(k).value);
            if (k >= entry->comparisons && c != ClassRules::Class::Double)
                return false;
            classes << c;
        }
        ClassRules::Class kept = ClassRules::Class::Double;
        QString error;
        if (ClassRules::ofBuiltin(name, classes, &kept, &error) && !error.isEmpty())
            return false;
    }
    const CallArguments::Scope scope(&call);
    Result r;
    try {
        const OutputCount::Call outputs;
        if (!entry->comparisonForm(*this, masks, call, &r))
            return false;
    } catch (const InterruptPoll::Stopped&) {
        r = makeResult(GeneralError, interruptedMessage());
    } catch (const std::bad_alloc&) {
        r = makeResult(ComputationError, tr("Out of memory in %1").arg(name));
    } catch (const std::exception& e) {
        r = BuiltinTable::instance().failed(name, e);
    }
    if (r.status == Success && isInterruptRequested())
        r = makeResult(GeneralError, interruptedMessage());
    QString error;
    if (listed && r.status == Success && !settleAnswer(name, classes, &r, &error))
        r = makeResult(ArgumentError, error);
    *out = std::move(r);
    return true;
}

// The built-ins first, then the commands that compute a value, then
// Python; `texts` are the arguments as typed, `call` their values (none
// when no callee answers the name).
Result NVRExpressionEvaluator::runCallee(const QString& name, const CallArguments& call, const QList<QString>& texts)
{
    return afterBuiltins(name, call, texts, evaluateFunction(name, texts));
}

// What answers when the built-ins gave `r`: a command that computes a
// value, then Python, for a name no built-in answered.
Result NVRExpressionEvaluator::afterBuiltins(const QString& name, const CallArguments& call,
                                             const QList<QString>& texts, Result r)
{
    if (r.status == Unsupported) {
        const OutputCount::Call outputs;
        Result fromCommand = EvaluatorHooks::callCommandFunction(this, name, texts);
        if (fromCommand.status != Unsupported)
            return fromCommand;
    }
    if (r.status != Unsupported || !isPythonFunction(name) || !EvaluatorHooks::hasPythonFallback())
        return r;
    qCDebug(lcCore) << "Trying the Python fallback for:" << name;
    return EvaluatorHooks::callPythonFallback(this, name, call);
}
