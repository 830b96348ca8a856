#pragma once
#include <QString>
#include <QStringList>

// Categories and descriptions the package manager shows for well-known
// packages, and its list of recommended packages.
class PackageCatalogue
{
public:
    // In the current language: "all" first, "other" last.
    static QStringList categories();
    static QString category(const QString& name);      // "other" when unknown
    static QString description(const QString& name);   // "Python package" when unknown
    static const QStringList& recommended();
};
