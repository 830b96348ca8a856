/*
 * Gives a display its default behaviour, where printed text gathers in one buffer until a line
 * feed or endPrintedLine sends it on.
 */
#include "commands/session/ConsoleDisplay.h"

#include <utility>

bool ConsoleDisplay::endsWithBlankLine() const
{
    return false;
}

void ConsoleDisplay::appendPrinted(const QString& text)
{
    m_openPrinted += text;
    qsizetype feed = m_openPrinted.indexOf(QLatin1Char('\n'));
    // "a\nb" writes "a" and keeps "b" open for the next print.
    while (feed >= 0) {
        appendOutput(m_openPrinted.left(feed));
        m_openPrinted.remove(0, feed + 1);
        feed = m_openPrinted.indexOf(QLatin1Char('\n'));
    }
}

void ConsoleDisplay::endPrintedLine()
{
    if (m_openPrinted.isEmpty())
        return;
    // The buffer is emptied before appendOutput runs.
    appendOutput(std::exchange(m_openPrinted, QString()));
}

void ConsoleDisplay::statementStarted(const QString&)
{
}

void ConsoleDisplay::statementFailed()
{
}

void ConsoleDisplay::showHelp()
{
}

bool ConsoleDisplay::requestPython(const QString&)
{
    return false;
}
