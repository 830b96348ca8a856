/*
 * Formats name lists and the title line for the commands built on this base.
 */
#include "commands/utility/HelpCommand.h"

#include "base/NVRAppInfo.h"

#include <QCoreApplication>

QString HelpCommand::formatCommandList(const QStringList& names)
{
    constexpr int kWidth = 15;
    constexpr int kPerLine = 4;
    QString text;
    for (int i = 0; i < names.size(); ++i) {
        QString shown = names.at(i);
        if (shown.size() > kWidth)
            shown = shown.left(12) + QStringLiteral("...");
        text += shown.leftJustified(kWidth, QLatin1Char(' '));
        if ((i + 1) % kPerLine == 0)
            text += QLatin1Char('\n');
    }
    // Closes a partly filled last row: six names break after the fourth and here, while eight have
    // already ended in the loop. An empty list stays empty text.
    if (names.size() % kPerLine != 0)
        text += QLatin1Char('\n');
    return text;
}

QString HelpCommand::titleLine()
{
    return QCoreApplication::translate("HelpCommand", "%1 - Computing Environment").arg(NVRAppInfo::name());
}
