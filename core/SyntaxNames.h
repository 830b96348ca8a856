#pragma once

#include <QChar>
#include <QStringView>

// What the language takes as a name: ASCII letters, digits and '_', not
// starting with a digit. A reserved word is never a variable's name.
namespace SyntaxNames {

bool isNameChar(QChar c);
bool isName(QStringView text);
// A keyword of the language or a word kept for one (all lower case).
bool isReserved(QStringView word);
// A name a variable may take: a name that is no reserved word.
bool isVariableName(QStringView text);

}  // namespace SyntaxNames
