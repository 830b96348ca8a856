#pragma once
#include <QString>
#include <QStringList>

class WorkspaceStore;

// A function handle made ready for Python: its parameter names and its body
// as a Python expression built only from numbers, the parameters,
// operators, brackets and a fixed list of math functions. Anything else in
// the handle is refused here, so the user's text never reaches Python as
// code.
struct TranslatedHandle {
    bool ok = false;
    QStringList params;
    QString body;
    QString error;
};

class HandleTranslator
{
public:
    // `text` is a handle ("@(x) x.^2"), a named function ("@sin"), a quoted
    // or bare expression in the default variables, or the name of a
    // workspace variable holding a handle. Workspace numbers named in the
    // body are written in as values.
    static TranslatedHandle translate(const QString& text, const QStringList& defaults,
                                      const WorkspaceStore* store);

    // The handle's text behind an argument: a workspace variable's handle,
    // the text itself otherwise.
    static QString handleText(const QString& argument, const WorkspaceStore* store);

    // The math functions a handle body may call.
    static const QStringList& functions();
};
