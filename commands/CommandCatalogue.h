#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The full vocabulary of commands: the registry's register methods in the
// order initialize runs them, each with its names in registration order.
// A name appears here whether or not its class exists yet.
class CommandCatalogue
{
public:
    struct Group {
        QString method;
        QStringList names;
    };

    // The 28 groups in initialize order.
    static const QList<Group>& groups();

    // Names of one register method, in order; empty for an unknown method.
    static QStringList namesOf(const QString& method);

    // Every distinct name, sorted by QString's less-than.
    static QStringList allNames();

    // Registrations over all groups, repeats included.
    static int registrationCount();
};
