#pragma once
#include <QString>

// The extension a save dialog's chosen filter stands for, added to a name
// the user typed without one.
class FilterExtension
{
public:
    // "MATLAB Scripts (*.m)" gives "m"; a pattern of any extension none.
    static QString of(const QString& filter);
    // The path, with the filter's extension when it has none of its own.
    static QString added(const QString& path, const QString& filter);
};
