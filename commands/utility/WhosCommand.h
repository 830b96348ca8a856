#pragma once
#include "commands/utility/HelpCommand.h"

struct WorkspaceVariable;

// whos: the workspace's variables with size, bytes and class.
class WhosCommand : public HelpCommand
{
public:
    WhosCommand();

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    struct Row {
        QString name;
        QString size;    // "2x3"
        qint64 bytes = 0;
        QString className;
        QString attributes;
    };
    static Row describe(const WorkspaceVariable& variable);
    // Header, an empty line and one line per row; empty text for no rows.
    static QString tableText(const QList<Row>& rows);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
