#pragma once

#include "core/EvaluationResult.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class NVRExpressionEvaluator;

// The dispatcher's one name table: the fixed list of built-in names and the
// function each built-in family registered for a name. Families register at
// start-up (see builtins/); a listed name with no function yet answers
// "Unknown function" (status 2) so the Python fallback may try it.
class BuiltinTable {
public:
    // Receives the argument texts as typed (each trimmed) and evaluates them
    // itself.
    using Function = std::function<EvaluationResult(NVRExpressionEvaluator& evaluator,
                                                    const QList<QString>& args)>;
    // The signal-processing library: receives the name as the caller wrote it.
    using SignalFunction = std::function<EvaluationResult(
        NVRExpressionEvaluator& evaluator, const QString& name, const QList<QString>& args)>;

    struct Entry {
        Function function;  // empty until a family registers the name
        bool signal = false;
    };

    static BuiltinTable& instance();

    // name: a name of the table or of the element-wise fallback (sin, cos,
    // …), any letter case. False, with nothing stored, for any other name or
    // an empty function.
    bool add(const QString& name, Function function);
    void setSignalLibrary(SignalFunction library);

    // The entry of a name of the table as written, or null: names are
    // case-sensitive, Inf and NaN being the other spellings of inf and nan.
    const Entry* find(const QString& name) const;
    // The registered element-wise fallback function of a name as written, or null.
    const Function* findFallback(const QString& name) const;
    const SignalFunction& signalLibrary() const { return m_signal; }

    // Every name of the table in table order.
    static const QStringList& names();
    // Names routed to the signal-processing library.
    static const QStringList& signalNames();
    // Names of the element-wise fallback, in its order.
    static const QStringList& fallbackNames();

private:
    BuiltinTable();

    QHash<QString, Entry> m_entries;
    QHash<QString, Function> m_fallback;
    SignalFunction m_signal;
};
