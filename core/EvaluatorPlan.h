#pragma once

#include "core/NvrValue.h"
#include "core/ResultCodes.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

struct EvaluatorPlan;

// One operand text of a plan and its plans, made the first time the text is
// evaluated under its parent: [0] outside an index, [1] inside one (where
// `end` is a value). Kept with the parent, so a parent run again reaches its
// operands without reading or looking up their texts.
struct EvaluatorPlanChild {
    QString text;
    std::shared_ptr<const EvaluatorPlan> plans[2];
};

// How the text evaluator classified one text. The classification reads only
// the text, never the workspace, so it is kept per text and reused when the
// same text comes again (loop bodies, function-handle bodies); decisions that
// depend on variables are taken when the plan runs.
struct EvaluatorPlan {
    enum Kind {
        Empty,
        Block,            // block keyword: run by the block reader and runner
        StatementList,
        MultiAssignInvalid, // [ ... ] = `right` the reader could not read
        Assign,           // `name` = `right`
        IndexAssign,      // `name`(`left`) = `right`
        InvalidName,      // assignment to something that is no name; `name` holds it
        Paren,            // (`left`)
        NameParen,        // `name`(`left`), arguments in `parts`
        MatrixLiteral,    // `constant` when all elements are numbers
        Binary,           // `left` `op` `right`; a flat chain also in `parts`/`ops`
        Range,            // `parts` = start, [step,] stop
        Transpose,        // `left` followed by `op` ("'" or ".'")
        Unary,            // `op` applied to `left`
        Field,            // `name` . `parts` path
        Name,             // `name`
        Constant,         // `constant` with `constantType`
        Handle,           // function handle text in `text`
        BadCharacter,     // a non-ASCII character outside quotes, in `op`
        Unparsable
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
    // For a Binary chain such as 1+2-3 at one level: its operands in `parts`
    // and the operators between them, left to right.
    QStringList ops;
    // The operand texts with their plans; filled on the first evaluation
    // under this plan (see NVRExpressionEvaluator::childPlan).
    mutable std::vector<EvaluatorPlanChild> children;
    mutable bool childrenListed = false;
};
