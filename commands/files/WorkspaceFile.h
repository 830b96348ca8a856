#pragma once
#include "core/ResultCodes.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class WorkspaceStore;

// Workspace files (".nqw": one JSON object with "version", "created" and
// "variables", written compactly). Non-finite numbers are written as the
// strings "NaN", "Inf" and "-Inf". Besides the float, int, str, bool and
// ndarray variables a complex scalar is written as {"type": "complex",
// "data": [re, im]}, a complex matrix as {"type": "complex_ndarray", "rows",
// "cols", "data": real rows, "imag": imaginary rows}, a function
// handle as {"type": "function_handle", "data": "@(x) x.^2"}; a value that
// has no form in the file is left out and named, the others are saved.
// Version 1.1 added to a handle that took values "code" (the text it runs)
// and "captured" (values kept beside the code); read today, such a handle
// shows its code, so what it shows is what runs. Version 1.2 adds "class"
// ("int32", "logical") and "shape" (N-d) to arrays, {"type": "struct",
// "data": {field: value object}}, and writes a handle as its text with
// every value it took in "captured", never "code": the reader makes the
// code from those. A file of the first version's forms is still "1.0";
// a later version than 1.2 is refused by name.
class WorkspaceFile
{
    Q_DECLARE_TR_FUNCTIONS(WorkspaceFile)
public:
    enum class ReadError { None, Open, Parse, Invalid };

    struct Variable {
        QString name;
        ValueType type = DoubleType;
        QVariant value; // double, int, QString, bool, NVRMatrixDouble, NVRComplex, NVRComplexMatrix or a handle
    };
    struct Contents {
        QList<Variable> variables;
    };
    // Share of the work done, 0..100; called now and then during long work.
    using Progress = std::function<void(int percent)>;

    // The file's bytes; variables whose value cannot be written are left out,
    // each named with the reason in skipped.
    static QByteArray encode(const WorkspaceStore* store, const QDateTime& created, QStringList* skipped,
                             const Progress& progress = {});
    // Written through AtomicFileWriter: an earlier file survives a failed write.
    static bool save(const WorkspaceStore* store, const QString& path, QString* error,
                     const Progress& progress = {}, QStringList* skipped = nullptr);

    // Reads and checks the whole file without touching any workspace: one
    // bad variable (name, type or value) fails the read with its name.
    static ReadError read(const QString& path, Contents* out, QString* error,
                          const Progress& progress = {});
    static ReadError fromJson(const QByteArray& bytes, Contents* out, QString* error,
                              const Progress& progress = {});
    // Stores what was read, the panel told once per variable at the end;
    // returns the number of variables stored.
    static int store(WorkspaceStore* store, const Contents& contents, bool clearFirst);

    // The version this program writes and the last it reads.
    static constexpr const char* kVersion = "1.2";
    static constexpr int kMinor = 2;
    // The root's "version": false, with the reason, for one this program
    // does not read; *minor the minor number of one it reads.
    static bool checkVersion(const QJsonValue& version, int* minor, QString* error);

    // A variable name the file accepts: an identifier of at most 63
    // characters that is no keyword.
    static bool isValidName(const QString& name);
    // A handle's text as the file keeps it: "@..." on one line, one
    // expression.
    static bool isHandleText(const QString& text);

    static QJsonValue numberToJson(double value);
    static bool numberFromJson(const QJsonValue& value, double* out);
};
