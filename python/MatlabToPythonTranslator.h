#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

// Rewrites one line of the command language into Python text that calls
// numpy, SciPy and matplotlib. Purely textual: evaluates nothing and returns
// the line unchanged when it cannot rewrite it.
class MatlabToPythonTranslator
{
public:
    MatlabToPythonTranslator();

    QString translate(const QString& matlabCode) const;
    QStringList requiredImports(const QString& pythonCode) const;

    const QMap<QString, QString>& functionMap() const { return m_functionMap; }

private:
    void initFunctionMap();
    // Name and argument texts of "name(args)" (split at top-level commas) or
    // of command syntax "name word word".
    bool splitFunctionCall(const QString& text, QString* name, QStringList* arguments) const;
    QString translateAssignment(const QString& left, const QString& right) const;
    QString translateExpression(const QString& text) const;
    QString translateCall(const QString& name, const QStringList& arguments) const;
    QString translateShapeCall(const QString& name, const QStringList& arguments) const;
    QString translatePlotCall(const QString& name, const QStringList& arguments) const;
    QString translateMatrixLiteral(const QString& text) const;

    QMap<QString, QString> m_functionMap;
};
