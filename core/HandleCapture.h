#pragma once

#include <QString>
#include <QVariant>

class WorkspaceStore;

// What an anonymous function takes from the workspace when it is made: the
// values of the variables its body names, copied then, so later changes and
// `clear` do not reach it. A value that reads back exactly from a literal
// (a real number, a small matrix, a logical, a text) is written into the
// handle's code in place of its name, so it reaches every consumer of the
// code (solvers, compiled bodies, commands, Python) as data; any other is
// kept beside the code and bound for each call.
class HandleCapture
{
public:
    // The handle value for `text` made in `workspace`.
    static QVariant make(const QString& text, const WorkspaceStore* workspace);
};
