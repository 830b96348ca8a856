#pragma once
#include <QString>
#include <QStringList>

// Description and usage text of each statistics, signal-processing,
// convolution and symbolic command, by name.
class SignalCommandTexts
{
public:
    static QString description(const QString& name);
    static QString usage(const QString& name);
    // Every name that has texts here.
    static QStringList names();
};
