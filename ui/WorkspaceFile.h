#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class WorkspaceStore;

// Workspace files (".nqw", indented JSON with "version", "created" and
// "variables") and the script that exports a workspace as a MAT file.
// Non-finite numbers are written as the strings "NaN", "Inf" and "-Inf",
// which JSON can hold and reading turns back into numbers.
class WorkspaceFile
{
public:
    enum class ReadError { None, Open, Parse };

    struct Variable {
        QString name;
        int type = 0; // 0 double, 1 int, 2 string, 3 matrix, 4 bool
        QVariant value;
    };
    struct Contents {
        QList<Variable> variables;
        QStringList skipped; // names of members that could not be read
    };

    static QJsonObject toJson(const WorkspaceStore* store, const QDateTime& created);
    // Written through QSaveFile: an earlier file survives a failed write.
    static bool save(const WorkspaceStore* store, const QString& path, QString* error);

    // Reads and checks the whole file without touching any workspace.
    static ReadError read(const QString& path, Contents* out, QString* error);
    static bool fromJson(const QByteArray& bytes, Contents* out, QString* error);
    // Stores what was read; returns the number of variables stored.
    static int store(WorkspaceStore* store, const Contents& contents, bool clearFirst);

    // A Python script that saves every variable with scipy.io.savemat. Values
    // and the path are Python literals; names that are no identifiers are
    // left out and listed in refused.
    static QString matExportScript(const WorkspaceStore* store, const QString& path,
                                   int* exported, QStringList* refused);

    static QJsonValue numberToJson(double value);
    static bool numberFromJson(const QJsonValue& value, double* out);
};
