#include "core/ExceptionText.h"

#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>

QString ExceptionText::of(const std::exception& e)
{
    if (dynamic_cast<const InterruptPoll::Stopped*>(&e))
        return NVRExpressionEvaluator::interruptedMessage();
    return QCoreApplication::translate("ExceptionText", e.what());
}
