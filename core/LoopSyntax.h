#pragma once

#include "core/SyntaxTree.h"

#include <QString>
#include <QStringList>

#include <vector>

// The parts of the reader's tree (core/SyntaxReader) the loop compiler takes,
// read the way it takes them: numbers valued as the general way values them
// (SyntaxLiteral), names with their fields written right after them
// (`p.q.r`), names asked about in quotes, an anonymous function written in
// place, rows of literal numbers, the values of a case, and what a
// statement left to the general way names and assigns.
class LoopSyntax {
public:
    // Letters, digits and underscores, not starting with a digit.
    static bool isPlainName(QStringView text);
    // The value of a Number node; false for a number the compiled body does
    // not take (imaginary, not a double).
    static bool numberValue(const SyntaxTree& tree, int node, double* value);
    // A Name, or a field chain on one with no blank around its dots
    // (`p.q.r`); empty for anything else.
    static QString nameOf(const SyntaxTree& tree, int node);
    // A single-quoted text holding a plain name (`'x'`): the name, else empty.
    static QString quotedName(const SyntaxTree& tree, int node);
    // The name an expression starts with when a call's parenthesis follows
    // it (`f(1) + 2` starts with the call of f): its Index node, else -1.
    static int leadingCall(const SyntaxTree& tree, int node);

    // An anonymous function written in place with no text, transpose,
    // bracket or other handle inside: its parameters and its body as typed.
    static bool handleInPlace(const SyntaxTree& tree, int node, QStringList* parameters, QString* body);
    // `[numbers]`: one row of numbers apart from each other, a sign
    // touching its number only first or after a comma (`[1 -2]` is left
    // to the general way, as `[1 - 2]` is).
    static bool numberRow(const SyntaxTree& tree, int node, std::vector<double>* values);
    // A case's values: `{v, w}` (commas between them, one may close the
    // list), or the value alone.
    static bool caseValues(const SyntaxTree& tree, int node, std::vector<int>* values);

    // What a statement left to the general way holds: every name (fields
    // aside), the names it assigns, and whether it may be a command or a
    // variable typed alone. `text` is the statement as it runs.
    struct Shape {
        QStringList names;
        QStringList targets;
        bool command = false;
    };
    static Shape shapeOf(const SyntaxTree& tree, int statement, const QString& text);

private:
    static void namesIn(const SyntaxTree& tree, int node, QStringList* names);
    static void assignedIn(const SyntaxTree& tree, int node, QStringList* targets);
    static void listTargets(const SyntaxTree& tree, int node, QStringList* targets);
    static QString baseName(const SyntaxTree& tree, int node);
    static bool plainHandleNode(const SyntaxTree& tree, int node);
    // What is typed between two nodes, blanks trimmed.
    static QStringView between(const SyntaxTree& tree, int from, int to);
};
