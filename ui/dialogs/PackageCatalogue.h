#pragma once
#include <QString>
#include <QStringList>

// Categories and descriptions the package manager shows for well-known
// packages, and its list of recommended packages.
class PackageCatalogue
{
public:
    static const QStringList& categories();    // "全部" first
    static QString category(const QString& name);      // "其他" when unknown
    static QString description(const QString& name);   // "Python包" when unknown
    static const QStringList& recommended();
};
