/*
 * Translates operators between token text and EvalOp through one table that both directions scan
 * from the top.
 */
#include "language/EvalNode.h"

#include <QHash>

namespace {

struct OpName {
    EvalOp op;
    const char* text;
};

// No operator and no text occurs twice, so the two lookups are inverses of each other.
const OpName kOpNames[] = {
    {EvalOp::Add, "+"},      {EvalOp::Sub, "-"},          {EvalOp::Mul, "*"},
    {EvalOp::Div, "/"},      {EvalOp::ElemMul, ".*"},     {EvalOp::ElemDiv, "./"},
    {EvalOp::LeftDiv, "\\"}, {EvalOp::ElemLeftDiv, ".\\"}, {EvalOp::Pow, "^"},
    {EvalOp::ElemPow, ".^"}, {EvalOp::Eq, "=="},          {EvalOp::Ne, "~="},
    {EvalOp::Lt, "<"},       {EvalOp::Le, "<="},          {EvalOp::Gt, ">"},
    {EvalOp::Ge, ">="},      {EvalOp::And, "&&"},         {EvalOp::Or, "||"},
    {EvalOp::Not, "~"},
};

} // namespace

EvalOp evalOpFromText(const QString& text)
{
    for (const OpName& entry : kOpNames) {
        if (text == QLatin1String(entry.text))
            return entry.op;
    }
    // Unlisted text is no error here; callers have to test for Unknown.
    return EvalOp::Unknown;
}

QString evalOpText(EvalOp op)
{
    for (const OpName& entry : kOpNames) {
        if (entry.op == op)
            return QString::fromLatin1(entry.text);
    }
    // Unknown has no row, so it ends here.
    return QString();
}
