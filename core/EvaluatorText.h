#pragma once

#include <QString>
#include <QStringList>

class WorkspaceStore;

// Text-level recognisers of the text evaluator: what kind of statement a
// text is and how it splits. They read only the text (and, where named, the
// workspace) and never evaluate anything.
class EvaluatorText {
public:
    struct AssignmentParts {
        QString name;
        QString rightSide;
    };

    // Trimmed, prompt marks removed, imaginary-unit products written out.
    static QString preprocessInput(const QString& text);
    // Top-level commas outside brackets and quotes; pieces trimmed.
    static QStringList splitArguments(const QString& text);

    static bool hasArithmeticOperators(const QString& text);
    static bool hasComparisonOperator(const QString& text);
    static bool hasLogicalOperator(const QString& text);
    static bool isAssignment(const QString& text);
    static AssignmentParts splitAssignment(const QString& text);
    static bool isValidVariableName(const QString& name);
    static bool isFunctionCall(const QString& text);
    // A call of a name that is a workspace variable and no known function.
    static bool isIndexingExpression(const QString& text, const WorkspaceStore* workspace);
    // An index text that selects by a condition (~x, a > b, …).
    static bool isLogicalIndex(const QString& indexText);
    // Names never taken as a variable to index.
    static const QStringList& knownFunctionNames();

    // Call texts: the name before the first "(" that follows a word, the
    // argument texts inside its parentheses, the text between the first "("
    // and the last ")".
    static QString extractFunctionName(const QString& text);
    static QStringList extractFunctionArguments(const QString& text);
    static QString extractParenthesizedText(const QString& text);

    // A name followed by a dotted path of field names ("s.a.b"); false for
    // anything else.
    static bool splitFieldPath(const QString& text, QString* base, QStringList* path);
};
