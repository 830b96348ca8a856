#pragma once
#include <QString>

// Nuvrel's private per-user working folder for temporary scripts, plot images
// and state files. Created with owner-only rights; never a fixed name in the
// shared temp folder.
class PrivateFolder
{
public:
    // The folder path, created on first use. Empty if it cannot be created.
    static QString path();

    // A fresh unique file path inside the folder ("<prefix>_XXXXXX<suffix>").
    static QString uniqueFile(const QString& prefix, const QString& suffix);
};
