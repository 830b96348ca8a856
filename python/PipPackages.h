#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One installed distribution as pip lists it.
struct PipPackage {
    QString name;
    QString version;
};

// What Nuvrel hands to pip: checked package specifiers and the argument
// lists for the interpreter (always run as a program with arguments, never
// through a shell), and the reading of pip's JSON package list.
class PipPackages
{
public:
    // A distribution name ("scikit-learn", "zope.interface") with an optional
    // version specifier ("numpy==1.26.4", "scipy>=1.10,<2"). Nothing else:
    // no options, paths, URLs, extras, markers or white space inside.
    static bool isValidSpecifier(const QString& specifier);
    static bool isValidName(const QString& name);
    // The distribution name of a valid specifier.
    static QString nameOf(const QString& specifier);
    static QString refusal(const QString& specifier);

    static QStringList installArguments(const QString& specifier);
    static QStringList listArguments();
    static QStringList pipVersionArguments();

    // Reads `pip list --format=json`; false (with a message) when the text
    // is not such a list.
    static bool parseList(const QByteArray& json, QList<PipPackage>* packages, QString* error);
};
