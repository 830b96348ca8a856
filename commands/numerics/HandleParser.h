#pragma once
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class WorkspaceStore;

// One lexical piece of a handle body.
struct HandleToken {
    enum Kind { Number, Name, Operator, Open, Close, OpenBracket, CloseBracket, Comma, Semicolon,
                Space, End };
    Kind kind = End;
    QString text;
};

// Reads a handle body with the language's precedence and grouping (powers
// left to right, unary minus below power) and writes it as a fully
// parenthesised Python expression. Refuses every token outside its small
// grammar; the refusal names what it met.
class HandleParser
{
public:
    HandleParser(const QStringList& params, const WorkspaceStore* store);

    bool parse(const QString& body, QString* python, QString* error);

private:
    bool tokenize(const QString& body);
    const HandleToken& peek(int ahead = 0) const;
    bool acceptSpaces();
    bool spaceEndsElement() const;
    bool atOperator(const QStringList& ops, QString* op);

    QString expression();
    QString binaryLevel(int level);
    QString unary();
    QString power();
    QString powerOperand();
    QString primary();
    QString name(const QString& id);
    QString arguments(QStringList* list);
    QString matrix();
    QString workspaceValue(const QString& id, bool* found);
    QString refuse(const QString& message);

    QStringList m_params;
    const WorkspaceStore* m_store = nullptr;
    QVector<HandleToken> m_tokens;
    int m_pos = 0;
    int m_bracketDepth = 0;
    QString m_error;
};
