#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class NVRMatrixDouble;
class WorkspaceStore;

// The two directions of workspace synchronisation with the persistent Python
// interpreter (resources/python/workspace.py): variables go in as JSON data
// (checked names, full precision numbers, matrices as nested lists), and the
// "WORKSPACE_VAR" records of the reply come back and are read strictly. The
// older "WORKSPACE_VAR:" text lines are read with the same rules.
class WorkspaceSync
{
public:
    struct Injection {
        QString text;             // JSON list of {"name", "type", "value"[, "rows", "cols"]}
        QStringList refusedNames; // names that cannot be Python identifiers
    };

    // One record per variable the interpreter can hold.
    static Injection injection(const WorkspaceStore* store);
    // The record of one matrix; the name must already have been checked.
    static QString matrixInjection(const QString& name, const NVRMatrixDouble& m);

    // An assignment ("[^=!<>]=[^=]") or an import needs the workspace query.
    static bool needsQuery(const QString& code);

    // One "WORKSPACE_VAR:" line read back. value holds a double, bool,
    // NVRComplex or NVRMatrixDouble.
    struct Variable {
        QString name;
        int type = 0;
        QVariant value;
        QString sizeText;
    };
    enum class LineKind { Other, Clear, Variable, Malformed };
    static LineKind parseLine(const QString& line, Variable* out, QString* problem);

    struct ApplyReport {
        int stored = 0;
        int unchanged = 0;
        bool cleared = false;
        QStringList problems; // one text per line that could not be read
    };
    // Reads every protocol line of the output into the store. A line that
    // does not parse is reported and never touches the stored variable.
    static ApplyReport apply(WorkspaceStore* store, const QString& output);

    // One record of the query's reply ({"name", "type", "size", "value"}).
    static bool readRecord(const QVariant& record, Variable* out, QString* problem);
    // The query's reply ({"WORKSPACE_VAR": [records]}) into the store, with
    // the same rules as apply().
    static ApplyReport applyRecords(WorkspaceStore* store, const QVariant& reply);

private:
    static bool sameValue(const WorkspaceStore* store, const Variable& v);
    static void store(WorkspaceStore* store, const Variable& v, ApplyReport* report);
    static bool checkMatrixSize(Variable* v, NVRMatrixDouble m, QString* problem);
};
