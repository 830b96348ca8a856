#pragma once
#include "python/PackedArray.h"

#include <QString>
#include <QVariant>

// What one snippet run gave back.
struct SnippetResult {
    bool ok = false;          // the snippet ran and answered
    bool refused = false;     // the snippet refused its arguments; message says why
    QVariantMap answer;       // the snippet's answer (JSON; non-finite numbers restored)
    QString output;           // what it printed on standard output
    QString warnings;         // what it wrote on standard error; never a failure by itself
    QString message;          // why it failed (exception, refusal, time-out, no interpreter)
};

// Runs a named snippet of one of our Python modules on the shared warm
// interpreter (PythonChannel). The module (resources/python/<module>.py)
// answers handle(data, ns) where data is {"snippet", "args", "globals"}:
// the arguments are values the program evaluated itself and travel as JSON
// data (matrices as row lists keeping their shape, large ones as packed
// doubles in column order), never as code. The module returns a map: its
// result fields, or {"refused": reason} for arguments it will not take; an
// exception is a failure with its text. The snippets' kept globals live as
// JSON in the private folder and come back under "globals"; the runner
// writes them back there and removes them from the answer.
class PythonSnippetRunner
{
public:
    static constexpr int kDefaultTimeoutMs = 10000;

    // arrays: the form the answer's packed arrays take (matrices for readers
    // that know them).
    static SnippetResult run(const QString& module, const QString& snippet,
                             const QVariantList& args, int timeoutMs = kDefaultTimeoutMs,
                             PackedArray::Form arrays = PackedArray::Form::Lists);

    // The JSON text of the request's data; false when a value has no JSON
    // form (the message says which argument). With a block, large matrices
    // go into it as raw doubles (sent after the request line).
    static bool requestData(const QString& snippet, const QVariantList& args,
                            const QVariantMap& globals, QString* json, QString* message,
                            QByteArray* block = nullptr);

    // The kept globals file inside the private folder (empty without one).
    static QString globalsPath();
    static QVariantMap loadGlobals();
    static bool saveGlobals(const QVariantMap& globals);
};
