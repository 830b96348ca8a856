#include "core/LoopFunctions.h"

#include <QHash>

namespace {

// Filled while the built-ins register, before any loop runs.
QHash<QString, LoopFunctions::Function>& table()
{
    static QHash<QString, LoopFunctions::Function> functions;
    return functions;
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

bool LoopFunctions::find(const QString& name, Function* out)
{
    const auto it = table().constFind(name);
    if (it == table().constEnd())
        return false;
    *out = it.value();
    return true;
}

QStringList LoopFunctions::names()
{
    QStringList all = table().keys();
    all.sort();
    return all;
}
