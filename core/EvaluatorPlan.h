#pragma once

#include "core/NvrValue.h"
#include "core/ResultCodes.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// How the text evaluator classified one text. The classification reads only
// the text, never the workspace, so it is kept per text and reused when the
// same text comes again (loop bodies, function-handle bodies); decisions that
// depend on variables are taken when the plan runs.
struct EvaluatorPlan {
    enum Kind {
        Empty,
        Block,            // block keyword: for loop, statement list or grammar path
        StatementList,
        MultiAssign,      // names in `parts`, right side in `right`
        MultiAssignInvalid,
        Assign,           // `name` = `right`
        IndexAssign,      // `name`(`left`) = `right`
        InvalidName,      // assignment to something that is no name; `name` holds it
        Paren,            // (`left`)
        NameParen,        // `name`(`left`), arguments in `parts`
        MatrixLiteral,    // `constant` when all elements are numbers
        Binary,           // `left` `op` `right`
        Range,            // `parts` = start, [step,] stop
        Transpose,        // `left` followed by `op` ("'" or ".'")
        Unary,            // `op` applied to `left`
        Field,            // `name` . `parts` path
        Name,             // `name`
        Constant,         // `constant` with `constantType`
        Handle,           // function handle text in `text`
        BadCharacter,     // a non-ASCII character outside quotes, in `op`
        Unparsable,
        FieldAssign,      // `name`.`parts` = `right`
        Chain,            // `name` then field and index steps in `parts` (FieldChain)
        ChainAssign       // `name` and steps in `parts` = `right`
    };

    Kind kind = Unparsable;
    QString text;  // the preprocessed text
    QString name;
    QString op;
    QString left;
    QString right;
    QStringList parts;
    QVariant constant;
    // The typed twin of `constant`, made once with the plan.
    NvrValue constantValue;
    ValueType constantType = DoubleType;
    bool hasConstant = false;
    // For Binary: the operator level of the split (EvaluatorScan's levels).
    int level = -1;
};
