#pragma once
#include <QString>
#include <QStringList>

// Our Python modules (signal_commands, numerics, figure, bridge, symbolic) write their
// refusals and notes in Chinese, the program's source language. This words
// them in the chosen language: a message is looked up whole, or matched
// against the patterns whose %1, %2 stand for values; a value that names an
// argument ("窗长度") is worded too. Texts from numpy or scipy stay as they are.
class PythonMessageWording
{
public:
    static QString word(const QString& message);

    // The source texts (patterns with %1, %2 in place of Python's %s, %d).
    static QStringList sources();
};
