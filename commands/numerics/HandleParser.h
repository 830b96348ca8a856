#pragma once
#include <QString>
#include <QStringList>

class SyntaxTree;
class WorkspaceStore;

// Writes a handle body, as the syntax reader read it, as a fully
// parenthesised Python expression: numbers, the parameters, operators,
// brackets, the math functions of HandleTranslator and workspace numbers
// written in as values. Every other node is refused; the refusal names what
// it met, the first one typed of what the grammar has no place for.
class HandleParser
{
public:
    HandleParser(const QStringList& params, const WorkspaceStore* store);

    bool parse(const SyntaxTree& tree, int body, QString* python, QString* error);

private:
    int foreign(int node) const;
    QString foreignMessage(int node) const;
    QString write(int node);
    QString binary(int node);
    QString unary(int node);
    QString name(int node);
    QString call(int node);
    QString arguments(int call, QStringList* list);
    QString matrix(int node);
    QString workspaceValue(const QString& id, bool* found);
    QString refuse(const QString& message);

    QStringList m_params;
    const WorkspaceStore* m_store = nullptr;
    const SyntaxTree* m_tree = nullptr;
    QString m_error;
};
