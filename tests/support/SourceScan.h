#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A character-level reading of statement texts, kept apart from the syntax
// reader so tests can hold the reader against a second opinion and cut the
// calls out of test sources. Every routine skips quoted text and counts
// bracket depth, so an operator, comma or keyword inside quotes or brackets
// is never a cut point.
namespace SourceScan {

// Binding levels of binary operators, loosest first.
enum Level {
    OrOr = 0,
    AndAnd = 1,
    Or = 2,
    And = 3,
    Compare = 4,
    Colon = 5,
    AddSub = 6,
    MulDiv = 7,
    Power = 8,
    LevelCount = 9
};

struct Split {
    int pos = -1;
    int length = 0;
    int level = -1;
    QString op;
    bool found() const { return pos >= 0; }
};

// A quote at i opens a text literal (otherwise it is a transpose).
bool quoteOpensString(const QString& t, int i);
// Position of the quote closing the literal opened at i, or -1.
int stringEnd(const QString& t, int i);
// Position of the bracket closing the one opened at open, or -1.
int matchingClose(const QString& t, int open);
// Brackets and quotes all close.
bool isBalanced(const QString& t);
// t starts with `open` whose partner is the last character.
bool isWrapped(const QString& t, QChar open);
// The sign at i is part of a number's exponent, as in 1e-3.
bool isExponentSign(const QString& t, int i);
// The + or - at i is a sign, not a binary operator.
bool isUnaryAt(const QString& t, int i);
// The loosest-binding binary operator at depth 0 within [minLevel, maxLevel];
// equal operators group from the left, so the rightmost one is returned.
Split findBinarySplit(const QString& t, int minLevel = OrOr, int maxLevel = Power);
// Every operator of `level` at depth 0, left to right: the joints of a
// flat chain such as 1+2-3+4.
std::vector<Split> splitsAtLevel(const QString& t, int level);
// Positions of ':' at depth 0 outside quotes.
std::vector<int> topLevelColons(const QString& t);
// Splits at separator characters at depth 0 outside quotes; pieces trimmed,
// empty pieces kept (a final empty piece is dropped when dropTrailingEmpty).
QStringList splitTopLevel(const QString& t, QChar separator, bool dropTrailingEmpty);
// Whether one of the words occurs as a whole word at depth 0 outside quotes.
bool hasTopLevelWord(const QString& t, const QStringList& words);
// Position of the first such word, or -1.
int topLevelWordAt(const QString& t, const QStringList& words);
// The words that open, divide or close a block where a statement begins:
// for, while, if, elseif, else, end.
const QStringList& blockWords();
// Position of a lone '=' at depth 0 outside quotes (not ==, ~=, <=, >=, !=).
int topLevelAssignPos(const QString& t);
// Whether the text ends in a transpose quote; *dotForm for ".'".
bool endsWithTranspose(const QString& t, bool* dotForm);
// Whether a character occurs at depth 0 outside quotes.
bool hasTopLevelChar(const QString& t, QChar c);
// Whether c occurs outside quotes at any depth.
bool hasCharOutsideQuotes(const QString& t, QChar c);
// Splits the inside of a matrix literal into rows of element texts.
bool splitMatrixRows(const QString& inner, QList<QStringList>* rows);

// The text without its comments: '%' outside quotes up to the line's end.
QString stripComments(const QString& t);
// Position of the first non-ASCII character outside quotes, or -1. Names are
// ASCII identifiers, so such a character can only be a mistake.
int firstNonAsciiOutsideQuotes(const QString& t);
}  // namespace SourceScan
