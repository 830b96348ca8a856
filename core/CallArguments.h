#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <vector>

class NVRExpressionEvaluator;

// The values of one call's arguments, each evaluated once, left to right, in
// the caller's context, before the callee runs; built-ins read them here.
// A command called as a function still reads its words from a line: while
// it runs, reading an argument's text (the evaluator's evaluate) is answered
// the value computed here, the text matched by identity (by contents for a
// command's words), so a callee's own texts (a handle body, an expression it
// builds) are never taken for an argument.
class CallArguments {
public:
    // Evaluates every text in order; false with *failure set to the first
    // failure, the later texts left unevaluated. `keepEvaluated` keeps the
    // arguments before the failing one (else a failure keeps none).
    bool evaluate(NVRExpressionEvaluator& evaluator, const QList<QString>& texts, EvaluationResult* failure,
                  bool keepEvaluated = false);

    // Appends an argument computed elsewhere (a command handing a built-in
    // the values it read). `text` names it in messages; without one the
    // argument is named by its place.
    void append(EvaluationResult value, const QString& text = QString());
    // The same for a text that outlives the call (a node's text in a read
    // statement): the list of texts is made only when someone asks for it,
    // which a built-in answering from values alone never does.
    void appendHeld(EvaluationResult&& value, const QString& text);
    // Hands the callee `value` as argument k in place of the one computed.
    void replaceValue(int k, EvaluationResult value);

    int size() const { return static_cast<int>(m_values.size()); }
    bool isEmpty() const { return m_values.empty(); }
    // The argument as the caller typed it, for messages.
    const QString& text(int k) const { return texts().at(k); }
    const EvaluationResult& value(int k) const { return m_values.at(k); }
    const QList<QString>& texts() const
    {
        if (!m_held.isEmpty())
            listHeld();
        return m_texts;
    }
    // Readers of argument k's value: a number (or 1 x 1 matrix), a numeric
    // vector.
    bool scalar(int k, double* out, QString* error) const;
    bool vector(int k, std::vector<double>* out, QString* error) const;
    // Argument k as a number, or `defaultValue` when the call has fewer
    // arguments (*ok true then).
    double optionalScalar(int k, double defaultValue, bool* ok, QString* error) const;
    // Whether argument k's value is a text, and the text it holds (a null
    // string for any other value): an option in a variable is the option
    // typed.
    bool isText(int k) const;
    QString textOf(int k) const;
    // Whether argument k is the empty matrix that stands for a skipped
    // argument (a 0 x 0 value that is no text).
    bool isPlaceholder(int k) const;

    // The same values under the words a command called as a function reads
    // from the line it is given: it splits that line into strings of its
    // own, so a word is matched by its contents (blanks around it aside),
    // the first argument by position whose word it is.
    CallArguments asWords(const QList<QString>& words) const;
    // Hands the callee `value` for the argument of this very text in place
    // of the one computed; nothing for a text that is no argument.
    void replaceValueOfText(const QString& text, EvaluationResult value);
    // The value of the argument whose text is this very string (shared
    // data, not equal contents; equal contents for a command's words), or
    // null.
    const EvaluationResult* valueOfText(const QString& text) const;

    // The innermost call running on this thread, or null.
    static const CallArguments* current();
    // The value of an argument of the running call given its very text, or
    // null (see valueOfText).
    static const EvaluationResult* runningValue(const QString& text);
    // Whether the argument is a text: a quoted literal, or an argument of
    // the running call whose value is a text.
    static bool holdsText(const QString& text);
    // Whether the trimmed text is one literal in single or double quotes.
    static bool isQuotedLiteral(const QString& trimmed);

    // Whether the argument is the empty matrix that stands for a skipped
    // argument: typed as [] or an argument of the running call whose value
    // is 0 x 0.
    static bool isEmptyPlaceholder(const QString& text);

    // Installs the arguments as this thread's running call for its
    // lifetime, the previous one restored after.
    class Scope {
    public:
        explicit Scope(const CallArguments* arguments);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const CallArguments* m_previous;
    };

private:
    void listHeld() const;
    static QString named(const QString& text, qsizetype k);

    // The texts appended before the last held one; those held follow.
    mutable QList<QString> m_texts;
    mutable QVarLengthArray<const QString*, 2> m_held;
    // Most calls take one or two arguments: those stay off the heap.
    QVarLengthArray<EvaluationResult, 2> m_values;
    bool m_byContent = false;
};
