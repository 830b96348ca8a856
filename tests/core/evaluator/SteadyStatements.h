#pragma once
// Which harvested texts run on the evaluator alone and answer the same each
// time: no command syntax or cell list, every name a built-in of the table
// or one the text itself gives a value, none whose answer changes from run
// to run or that waits for the user. Shared by the tests that run every
// such text two ways and compare.
#include "core/SyntaxTree.h"

#include <QSet>
#include <QString>
#include <QVariant>

namespace steadytest {

// The names a text gives values: assignment targets, loop variables, catch
// variables and handle parameters.
QSet<QString> declaredNames(const SyntaxTree& tree);

// Whether the text runs on the evaluator alone and answers the same each run.
bool runsAlone(const SyntaxTree& tree, const QSet<QString>& declared);

// Whether a name is one of the built-in table (or its element-wise fallback).
bool isTableName(const QString& name);

// The same value: a text in either of its forms, numbers equal or both NaN,
// of one type.
bool sameValue(const QVariant& a, const QVariant& b);

}  // namespace steadytest
