#pragma once
#include "core/NVRMatrixDouble.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <vector>

class WorkspaceStore;

// Writes workspace values as a level 5 MAT file (little-endian, no
// compression): double scalars and arrays (N-d too), complex scalars and
// matrices (both parts, the complex flag set), int32,
// logical scalars and text. The values are taken from the store on the GUI
// thread (cheap shared copies) and written on any thread, through QSaveFile,
// so an earlier file survives a failed write.
class MatFileWriter
{
    Q_DECLARE_TR_FUNCTIONS(MatFileWriter)
public:
    struct Entry {
        enum Kind { Double, Complex, Int32, Logical, Text };
        QString name;
        Kind kind = Double;
        NVRMatrixDouble real; // Double and Complex: the (real) values, with their shape
        NVRMatrixDouble imag; // Complex: the imaginary parts, of real's shape
        std::int32_t integer = 0;
        bool flag = false;
        QString text;
    };

    // Every variable the file can hold; the names of the others (handles,
    // structs, names a MAT file cannot carry) go to skipped.
    static QList<Entry> collect(const WorkspaceStore* store, QStringList* skipped);

    // Writes the entries to path; done is raised as bytes are written (out of
    // total()), cancel stops the write and keeps the old file.
    static bool write(const QList<Entry>& entries, const QString& path, QString* error,
                      std::atomic<qint64>* done = nullptr, const std::atomic<bool>* cancel = nullptr);
    // Bytes the file will have.
    static qint64 fileSize(const QList<Entry>& entries);
    // A MAT variable name: a letter, then letters, digits, '_', at most 63.
    static bool isMatName(const QString& name);
};
