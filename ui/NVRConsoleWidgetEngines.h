/*
 * Groups the expression evaluator, syntax parser and Python translator that a command window holds
 * by unique_ptr, so the three are created and destroyed together with this struct.
 */
#pragma once
#include "core/NVRExpressionEvaluator.h"
#include "language/MatlabSyntaxParser.h"
#include "python/MatlabToPythonTranslator.h"
#include "ui/NVRConsoleWidget.h"

#include <memory>

// The evaluator objects each command window owns.
struct NVRConsoleWidget::Engines
{
    std::unique_ptr<NVRExpressionEvaluator> evaluator = std::make_unique<NVRExpressionEvaluator>(nullptr);
    std::unique_ptr<MatlabSyntaxParser> syntaxParser = std::make_unique<MatlabSyntaxParser>();
    std::unique_ptr<MatlabToPythonTranslator> translator = std::make_unique<MatlabToPythonTranslator>();
};
