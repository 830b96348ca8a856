/*
 * Gives the language tests a ready evaluator with its own workspace, plus checks on the values it
 * returns. A test runs text through a Session, then reads the value or error from its fields, or a
 * stored variable by name.
 */
#pragma once

#include "language/NVRMatlabEvaluator.h"

#include "core/CompactText.h"
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <QString>
#include <QVariant>

#include <ostream>
#include <vector>

namespace langtest {

// One evaluator over one fresh workspace.
struct Session {
    // Declared before the evaluator, which is given its address, so the store is destroyed last.
    WorkspaceStore store;
    NVRMatlabEvaluator evaluator;
    QVariant value;
    QString error;

    Session() { evaluator.setWorkspace(&store); }

    bool run(const QString& text)
    {
        // Cleared first, so a result or message from an earlier run cannot be taken for this
        // one's. Variables in the store stay.
        value = QVariant();
        error.clear();
        return evaluator.evaluate(text, value, error);
    }

    // A value that does not convert to a number reads as 0.
    double number(const QString& name) const { return store.getVariable(name).value.toDouble(); }
};

inline NVRMatrixDouble matrix(std::vector<std::vector<double>> rows)
{
    return NVRMatrixDouble(rows);
}

inline bool isMatrix(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<NVRMatrixDouble>();
}

inline bool isComplex(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<NVRComplex>();
}

// Equal values; texts compare as texts, whichever form each is held in.
inline bool sameValue(const QVariant& a, const QVariant& b)
{
    // If only one side is text the answer is false, even when the other would print the same.
    if (CompactText::isText(a) || CompactText::isText(b))
        return CompactText::isText(a) && CompactText::isText(b) && a.toString() == b.toString();
    return a == b;
}

} // namespace langtest

// Readable QString values in assertion messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
