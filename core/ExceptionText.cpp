/*
 * Turns a caught exception into a translated text or an EvaluationResult. Both failure functions
 * test for an interruption before they use the pattern, because the interruption message must not
 * appear inside a sentence about a failed computation. The remaining texts go through Qt
 * translation.
 */
#include "core/ExceptionText.h"

#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>

EvaluationResult ExceptionText::failure(const QString& pattern, const std::exception& e)
{
    if (isInterruption(e))
        return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
    return makeResult(ComputationError, pattern.arg(of(e)));
}

QString ExceptionText::failureText(const QString& pattern, const std::exception& e)
{
    if (isInterruption(e))
        return NVRExpressionEvaluator::interruptedMessage();
    return pattern.arg(of(e));
}

QString ExceptionText::of(const std::exception& e)
{
    if (isInterruption(e))
        return NVRExpressionEvaluator::interruptedMessage();
    return QCoreApplication::translate("ExceptionText", e.what());
}

bool ExceptionText::isInterruption(const std::exception& e)
{
    // The pointer form of dynamic_cast gives null for other exceptions instead of throwing.
    return dynamic_cast<const InterruptPoll::Stopped*>(&e) != nullptr;
}
