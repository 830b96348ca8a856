#pragma once
#include "commands/session/ConsoleDisplay.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace nvrtest {

// A command window that shows nothing: it keeps the error lines and counts
// the plain ones, which is all a test of typed lines' effects reads.
class ErrorKeepingDisplay : public ConsoleDisplay
{
public:
    void appendOutput(const QString&) override { ++m_lines; }
    void appendColoredText(const QString&, const QColor&, int) override {}
    void appendError(const QString& text) override { errors << text; }
    void clearOutput() override { m_lines = 0; }
    int lineCount() const override { return m_lines; }
    bool requestPython(const QString&) override { return false; }

    QStringList errors;

private:
    int m_lines = 0;
};

} // namespace nvrtest
