#pragma once

#include "core/EvaluationResult.h"

#include <QHash>
#include <QString>

#include <memory>

class IndexingEngine;
class NVRExpressionEvaluator;
class SyntaxProgram;

// The evaluator's tree route: a statement read once into the reader's tree
// (SyntaxProgram, kept per text) runs by walking its nodes. Operands and a
// call's arguments are evaluated once, left to right, and handed on as
// values: a built-in, a command called as a function or Python gets the
// values with the typed texts beside them for messages. What the route does
// not run yet (indexing a variable, calling a handle, a chain of fields and
// indexes) runs on the evaluator's other route by the node's text.
class SyntaxEvaluator {
public:
    using Result = EvaluationResult;

    SyntaxEvaluator(NVRExpressionEvaluator& evaluator, IndexingEngine& indexing);
    ~SyntaxEvaluator();
    SyntaxEvaluator(const SyntaxEvaluator&) = delete;
    SyntaxEvaluator& operator=(const SyntaxEvaluator&) = delete;

    // Runs `text` when its reading is one this route runs; false leaves it
    // to the caller's other route, *out untouched.
    bool run(const QString& text, Result* out);

    // How many texts were read into programs, process-wide (for tests: a
    // statement run again is not read again).
    static qint64 readings();

private:
    using ProgramPtr = std::shared_ptr<const SyntaxProgram>;
    ProgramPtr programOf(const QString& text);

    Result statement(const SyntaxProgram& p);
    Result expression(const SyntaxProgram& p, int node);
    Result binary(const SyntaxProgram& p, int node);
    Result range(const SyntaxProgram& p, int node);
    Result matrix(const SyntaxProgram& p, int node);
    Result index(const SyntaxProgram& p, int node);
    Result call(const SyntaxProgram& p, int node);
    Result field(const SyntaxProgram& p, int node);
    Result byText(const SyntaxProgram& p, int node);

    NVRExpressionEvaluator& m_ev;
    IndexingEngine& m_indexing;
    QHash<QString, ProgramPtr> m_programs;
    // The programs of the texts seen last, found by their characters'
    // address: a statement run again (a loop's body) is not hashed again.
    struct Recent {
        QString text;
        ProgramPtr program;
    };
    static constexpr int kRecent = 16;
    Recent m_recent[kRecent];
};
