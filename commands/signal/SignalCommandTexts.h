#pragma once
#include <QString>

// Description and usage text of each statistics, signal-processing,
// convolution and symbolic command, by name.
class SignalCommandTexts
{
public:
    static QString description(const QString& name);
    static QString usage(const QString& name);
};
