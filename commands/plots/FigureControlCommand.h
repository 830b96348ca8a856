#pragma once
#include "commands/plots/FigureCommandBase.h"

// figure, figure_session, subplot, subplot_session, hold, axis, clf, cla
// and close: choose or change the current figure and axes.
class FigureControlCommand : public FigureCommandBase
{
public:
    explicit FigureControlCommand(const QString& name);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    bool runFigure(const Arguments& args, ConsoleOutput* console);
    static bool readFigureProperties(const QVariantList& values, int from, QVariantMap* props, QString* error);
    bool runSubplot(const Arguments& args, ConsoleOutput* console);
    bool runHold(const Arguments& args, ConsoleOutput* console);
    bool runAxis(const Arguments& args, ConsoleOutput* console);
    bool runClose(const Arguments& args, ConsoleOutput* console);
    void usageError(const QString& message, ConsoleOutput* console) const;
};
