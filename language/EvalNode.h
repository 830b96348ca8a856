#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

// Operators of the grammar path, resolved once from their token text.
enum class EvalOp : std::uint8_t {
    Add, Sub, Mul, Div, ElemMul, ElemDiv, LeftDiv, ElemLeftDiv, Pow, ElemPow,
    Eq, Ne, Lt, Le, Gt, Ge, And, Or, Not, Unknown
};

// Compact form of a parse-tree node. The tree evaluator lowers each parse
// tree into these nodes once and then evaluates them as often as loops ask,
// without going through the generated contexts again.
struct EvalNode {
    enum class Kind : std::uint8_t {
        Constant,      // number or text literal in `constant`
        Name,          // variable, imaginary unit or function name
        Colon,         // the lone ':'
        MatrixLiteral, // children row by row, `rowLengths` per row
        Unary,         // `op` applied to children[0]
        Chain,         // children[0] ops[0] children[1] ... grouped from the left
        Range,         // start, [step,] end
        Postfix,       // children[0] followed by `steps`
        StatementList,
        Assign,        // name = children[0]
        BadAssign,     // indexed or bracketed target
        For,           // name = children[0]; body children[1]
        While,         // condition children[0], body children[1]
        If             // (condition, body) pairs, then the else body if hasElse
    };

    struct Step {
        enum class Kind : std::uint8_t { Transpose, Paren, Brace, Field, PlainTranspose };
        Kind kind = Kind::Transpose;
        QString field;
        std::vector<std::unique_ptr<EvalNode>> args;
        QStringList argTexts; // the arguments as typed, for the built-ins
    };

    explicit EvalNode(Kind k) : kind(k) {}

    Kind kind;
    EvalOp op = EvalOp::Unknown;
    bool hasElse = false;
    int slot = -1;
    QString name;
    QVariant constant;
    std::vector<EvalOp> ops;
    std::vector<int> rowLengths;
    std::vector<std::unique_ptr<EvalNode>> children;
    std::vector<Step> steps;
};

// Token text of an operator ("+", ".*", "\\", "&&", ...) and back.
EvalOp evalOpFromText(const QString& text);
QString evalOpText(EvalOp op);
