#pragma once

#include "core/EvaluationResult.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <exception>
#include <functional>

class CallArguments;
class ComparisonMask;
class NVRExpressionEvaluator;

// The dispatcher's one name table: the fixed list of built-in names and the
// function each built-in family registered for a name. Families register at
// start-up (see builtins/); a listed name with no function yet answers
// "Unknown function" (status 2) so the Python fallback may try it.
class BuiltinTable {
public:
    // Receives the call's values, each evaluated once, left to right, in the
    // caller's context; the typed texts are there only for messages.
    using Function = std::function<EvaluationResult(NVRExpressionEvaluator& evaluator,
                                                    const CallArguments& args)>;
    // The signal-processing library: receives the name as the caller wrote it.
    using SignalFunction = std::function<EvaluationResult(
        NVRExpressionEvaluator& evaluator, const QString& name, const CallArguments& args)>;

    // How a family words an exception one of its functions let through:
    // the translated `text` (of translation context `context`) with `name`
    // put in for %1 when set, then the exception text for the next %n. A
    // wording made of several texts is built by `wording` when shown, so it
    // follows a change of language.
    struct Failure {
        Failure() : context(nullptr), text(nullptr), status(ComputationError) {}
        Failure(const char* translationContext, const char* sourceText, QString shownName = QString(),
                ResultStatus resultStatus = ComputationError)
            : context(translationContext), text(sourceText), name(std::move(shownName)), status(resultStatus)
        {
        }
        explicit Failure(std::function<QString()> worded)
            : context(nullptr), text(nullptr), status(ComputationError), wording(std::move(worded))
        {
        }
        bool isSet() const { return text || wording; }
        // The text with %1 standing for the exception text.
        QString pattern() const;

        const char* context;
        const char* text;
        QString name;
        ResultStatus status;
        std::function<QString()> wording;
    };

    // The same built-in for a call whose first `comparisons` arguments are
    // comparisons (ComparisonMask), read in place rather than made into
    // logical arrays; args holds the call's values, an unset one standing
    // at each comparison's place. False (nothing done) when the call is not
    // one it answers so: the caller makes the arrays and calls `function`,
    // which must answer what this one would have.
    using ComparisonFunction = std::function<bool(NVRExpressionEvaluator& evaluator, const ComparisonMask* masks,
                                                  const CallArguments& args, EvaluationResult* out)>;

    struct Entry {
        Function function;  // empty until a family registers the name
        bool signal = false;
        // Set after `function` by the same family; registering the name
        // again drops it.
        ComparisonFunction comparisonForm;
        int comparisons = 0;
        bool isSet() const { return static_cast<bool>(function); }
    };

    static BuiltinTable& instance();

    // name: a name of the table or of the element-wise fallback (sin, cos,
    // …), any letter case. False, with nothing stored, for any other name or
    // an empty function.
    // failure: the wording of the name's exceptions; none (the default)
    // gives the bare exception text.
    bool add(const QString& name, Function function, Failure failure = Failure());
    void setSignalLibrary(SignalFunction library);
    // The comparison form of a name of the table already registered, taking
    // 1 or 2 leading comparisons; false for any other name.
    bool addComparisonForm(const QString& name, int comparisons, ComparisonFunction form);
    // The wording of the exceptions of a signal-processing name; false for a
    // name outside signalNames().
    bool setSignalFailure(const QString& name, Failure failure);

    // The entry of a name of the table as written, or null: names are
    // case-sensitive, Inf and NaN being the other spellings of inf and nan.
    const Entry* find(const QString& name) const;
    // The registered element-wise fallback entry of a name as written, or null.
    const Entry* findFallback(const QString& name) const;
    const SignalFunction& signalLibrary() const { return m_signal; }
    // The answer to an exception the function of a name as written let
    // through (out of memory aside): Ctrl+C as the interruption, anything
    // else in the name's registered wording.
    EvaluationResult failed(const QString& name, const std::exception& e) const;
    // The registered wording of a name as written, or null.
    const Failure* failureOf(const QString& name) const;

    // Every name of the table in table order.
    static const QStringList& names();
    // Names routed to the signal-processing library.
    static const QStringList& signalNames();
    // Names of the element-wise fallback, in its order.
    static const QStringList& fallbackNames();

private:
    BuiltinTable();

    QHash<QString, Entry> m_entries;
    // Moves on with every registration (see find).
    std::atomic<quint64> m_generation{0};
    QHash<QString, Entry> m_fallback;
    QHash<QString, Failure> m_failures;
    SignalFunction m_signal;
};
