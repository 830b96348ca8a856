#pragma once

#include "core/EvaluationResult.h"

#include <QString>
#include <QStringList>

class IndexingEngine;
class NVRExpressionEvaluator;

// A chain of field names and parenthesised indices after a name
// (`s.c.d(2)`, `sol.y(:, end)`, `s.f(3)` for a handle held in a field),
// read step by step from the value the previous step gave; and assignment
// into an element of a field (`s.a(2) = 5`, `s.a.b(1, :) = []`).
class FieldChain
{
public:
    FieldChain(NVRExpressionEvaluator& ev, IndexingEngine& indexing) : m_ev(ev), m_indexing(indexing) {}

    // Splits `text` into its leading name and its steps: a field step is
    // its name, an index step its text with the parentheses. True only for
    // a chain holding at least one field step and one index step.
    static bool split(const QString& text, QString* base, QStringList* steps);

    EvaluationResult read(const QString& base, const QStringList& steps);
    // base.steps = right; the steps are field names then one index.
    EvaluationResult assign(const QString& base, const QStringList& steps, const QString& right);

private:
    NVRExpressionEvaluator& m_ev;
    IndexingEngine& m_indexing;
};
