#pragma once
#include "commands/matrices/InterpolationCommand.h"

// interp1 x y xi [method]: linear, nearest, next or previous interpolation
// of the samples (x strictly increasing); NaN outside [x1, xn]. Kept as
// "ans" ("插值结果").
class Interp1Command : public InterpolationCommand
{
public:
    Interp1Command();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    static QString methodName(const QString& text);
};
