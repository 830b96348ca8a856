#pragma once
#include "language/LineShape.h"

#include <QCoreApplication>
#include <QString>

// Plain words for a statement no route could read, in place of the reader's
// own: braces are cell arrays, which the program does not have; a command
// word that names nothing is an unknown name. Other failures keep their
// message.
class PlainRefusal
{
    Q_DECLARE_TR_FUNCTIONS(PlainRefusal)
public:
    // nameKnown: the statement's leading name is a variable, a built-in or a
    // command.
    static QString wording(const QString& line, const LineShape::Reading& shape, const QString& message,
                           bool nameKnown);
};
