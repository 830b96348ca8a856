#pragma once
#include "commands/AbstractCommand.h"
#include "commands/PythonSnippetRunner.h"

#include <QVariantMap>

// Base of the plot commands: they all act on one figure state kept by the
// shared interpreter's figure exchange. Arguments are evaluated here and
// sent as data (workspace variables included); after each command the
// current figure is drawn and shown in the plot view.
class FigureCommandBase : public AbstractCommand
{
public:
    FigureCommandBase(const QString& name, const QString& description);

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    struct Arguments {
        QStringList texts;      // as typed, quotes kept
        QVariantList values;    // a QString for texts, a matrix otherwise
        bool callForm = false;
    };

    // False after reporting an argument that cannot be evaluated.
    bool readArguments(const QString& line, ConsoleOutput* console, Arguments* out) const;
    // One argument: quoted text or a text variable gives a QString, anything
    // else is evaluated to a matrix (throws). In command syntax a word that
    // is not a number stays a word.
    QVariant readValue(const QString& text, bool commandSyntax, ConsoleOutput* console) const;

    // Applies the operation to the figure state and shows the result;
    // false after reporting Python's message.
    bool apply(const QString& op, QVariantMap data, ConsoleOutput* console, QVariantMap* reply = nullptr) const;
    static SnippetResult runOperation(const QString& op, QVariantMap data);
    static void forgetClosedWindows(const QVariant& folder);

    // A word argument in lower case ("on", "all"), empty for a value.
    static QString word(const QVariant& value);
    static bool isText(const QVariant& value);
    static double scalar(const QVariant& value, bool* ok);

    QString m_usage;
};
