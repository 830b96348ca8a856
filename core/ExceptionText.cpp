#include "core/ExceptionText.h"

#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>

EvaluationResult ExceptionText::failure(const QString& pattern, const std::exception& e)
{
    if (dynamic_cast<const InterruptPoll::Stopped*>(&e))
        return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
    return makeResult(ComputationError, pattern.arg(of(e)));
}

QString ExceptionText::of(const std::exception& e)
{
    if (dynamic_cast<const InterruptPoll::Stopped*>(&e))
        return NVRExpressionEvaluator::interruptedMessage();
    return QCoreApplication::translate("ExceptionText", e.what());
}
