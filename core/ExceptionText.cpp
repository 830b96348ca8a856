#include "core/ExceptionText.h"

#include <QCoreApplication>

QString ExceptionText::of(const std::exception& e)
{
    return QCoreApplication::translate("ExceptionText", e.what());
}
