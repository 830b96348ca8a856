#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class NVRMatrixDouble;
class WorkspaceStore;

// The two directions of workspace synchronisation with the persistent Python
// interpreter: variables go in as data (checked names, escaped strings, full
// precision numbers, matrices as arrays), and "WORKSPACE_VAR:" lines come
// back and are parsed strictly.
class WorkspaceSync
{
public:
    struct Injection {
        QString text;
        QStringList refusedNames; // names that cannot be Python identifiers
    };

    // Banner, numpy import, one assignment per variable, closing comment.
    static Injection injection(const WorkspaceStore* store);
    // The lines of one matrix; the name must already have been checked.
    static QString matrixInjection(const QString& name, const NVRMatrixDouble& m);

    // An assignment ("[^=!<>]=[^=]") or an import needs the workspace query.
    static bool needsQuery(const QString& code);
    static QString fullQuery();
    static QString shortEndMarker();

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

    // Strict reader of a nested list of numbers ("[[1.0, nan], [3.0, -inf]]",
    // a flat list, or one number). Rows must have equal lengths.
    static bool parseNumberList(const QString& text, NVRMatrixDouble* out, QString* problem);
    static bool parseNumber(const QString& text, double* out);

private:
    static bool sameValue(const WorkspaceStore* store, const Variable& v);
};
