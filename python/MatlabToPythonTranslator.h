#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

class SyntaxTree;

// Rewrites one statement of the command language into Python text that
// calls numpy, SciPy and matplotlib. It reads the statement with the
// language's reader and writes Python from the tree: names that pass the
// identifier check, literals through PythonLiteral and operators from a
// fixed table. Evaluates nothing; returns the line unchanged when it cannot
// rewrite it.
class MatlabToPythonTranslator
{
public:
    MatlabToPythonTranslator();

    QString translate(const QString& matlabCode) const;
    QStringList requiredImports(const QString& pythonCode) const;

    const QMap<QString, QString>& functionMap() const { return m_functionMap; }

private:
    void initFunctionMap();
    // Each returns empty when the node holds something it cannot translate.
    QString translateStatement(const SyntaxTree& tree, int statement) const;
    QString statementValue(const SyntaxTree& tree, int node) const;
    QString word(const SyntaxTree& tree, int node) const;
    QString expression(const SyntaxTree& tree, int node) const;
    QString operand(const SyntaxTree& tree, int node) const;
    QString call(const SyntaxTree& tree, int node) const;
    QString matrix(const SyntaxTree& tree, int node) const;
    QString translateCall(const QString& name, const QStringList& arguments) const;
    QString translateShapeCall(const QString& name, const QStringList& arguments) const;

    QMap<QString, QString> m_functionMap;
};
