/*
 * Keeps one table for the whole process, from a built-in's name to the function pointers a
 * compiled loop may call for it. Each add call fills only the fields of its own kind, so one name
 * can gather several kinds in any order, while adding the same kind again replaces the earlier
 * function. Lookups copy the entry out, so a copy does not see later additions.
 */
#include "core/LoopFunctions.h"

#include <QHash>

#include <algorithm>

namespace {

// Filled while the built-ins register, before any loop runs.
QHash<QString, LoopFunctions::Function>& table()
{
    // Built on first use, so names can be added even during static initialisation.
    static QHash<QString, LoopFunctions::Function> functions;
    return functions;
}

// Brings an argument count into 0 to kMostArguments: 12 becomes 8, -1 becomes 0.
int bounded(int count)
{
    return std::clamp(count, 0, LoopFunctions::kMostArguments);
}

}  // namespace

void LoopFunctions::addOne(const QString& name, double (*f)(double), bool (*refused)(double))
{
    Function& entry = table()[name];
    entry.one = f;
    entry.oneRefused = refused;
}

void LoopFunctions::addTwo(const QString& name, double (*f)(double, double), bool (*refused)(double, double))
{
    Function& entry = table()[name];
    entry.two = f;
    entry.twoRefused = refused;
}

void LoopFunctions::addMany(const QString& name, int least, int most, bool (*f)(const double*, int, double*))
{
    Function& entry = table()[name];
    entry.many = f;
    entry.manyLeast = bounded(least);
    entry.manyMost = bounded(most);
}

void LoopFunctions::addValue(const QString& name, int least, int most, EvaluationResult (*f)(const double*, int))
{
    Function& entry = table()[name];
    entry.value = f;
    entry.valueLeast = bounded(least);
    entry.valueMost = bounded(most);
}

void LoopFunctions::addQuery(const QString& name, int least, int most,
                             bool (*f)(const WorkspaceStore*, const QStringList&, double*))
{
    Function& entry = table()[name];
    entry.query = f;
    entry.queryLeast = bounded(least);
    entry.queryMost = bounded(most);
}

void LoopFunctions::addSolver(const QString& name, int least, int most,
                              bool (*f)(const ScalarHandle&, const double*, int, double*))
{
    Function& entry = table()[name];
    entry.solve = f;
    entry.solveLeast = bounded(least);
    entry.solveMost = bounded(most);
}

bool LoopFunctions::find(const QString& name, Function* out)
{
    // Unlike operator[], this adds no entry for an unknown name, and *out then stays untouched.
    const auto it = table().constFind(name);
    if (it == table().constEnd())
        return false;
    *out = it.value();
    return true;
}

QStringList LoopFunctions::names()
{
    QStringList all = table().keys();
    // QHash has no dependable order, so sorting keeps the list repeatable.
    all.sort();
    return all;
}
