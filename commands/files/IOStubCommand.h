#pragma once
#include "commands/files/IOCommand.h"

// dlmwrite, fprintf, fscanf, xlsread, xlswrite: say they are not available
// and fail.
class IOStubCommand : public IOCommand
{
public:
    explicit IOStubCommand(const QString& name);
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    struct Texts {
        const char* description;
        const char* usage;
        const char* notice;
        int minArgs;
    };
    static Texts textsFor(const QString& name);
};
