#pragma once
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class NVRComplexMatrix;
class NVRMatrixDouble;
class WorkspaceStore;

// The two directions of workspace synchronisation with the persistent Python
// interpreter (resources/python/workspace.py): variables go in as JSON data
// (checked names, full precision numbers, matrices as nested lists), and the
// "WORKSPACE_VAR" records come back in the request's reply frame (after
// every run) and are read strictly. What the user's code prints is never
// read as records.
class WorkspaceSync
{
public:
    struct Injection {
        QString text;             // JSON list of {"name", "type", "value"[, "rows", "cols"]}
        QStringList refusedNames; // names that cannot be Python identifiers
        QByteArray block;         // raw doubles of large matrices (PythonRequest::block)
    };

    // One record per variable the interpreter can hold. With rawBlock large
    // matrices go into the block as raw doubles, else into the text.
    static Injection injection(const WorkspaceStore* store, bool rawBlock = false);
    // The record of one matrix; the name must already have been checked.
    static QString matrixInjection(const QString& name, const NVRMatrixDouble& m,
                                   QByteArray* block = nullptr);
    // The record of a complex matrix: "value" holds the real parts, "imag"
    // the imaginary parts.
    static QString complexInjection(const QString& name, const NVRComplexMatrix& z,
                                    QByteArray* block = nullptr);

    // One record read back. value holds a double, bool, text, NVRComplex,
    // NVRComplexMatrix or NVRMatrixDouble.
    struct Variable {
        QString name;
        int type = 0;
        QVariant value;
        QString sizeText;
    };

    struct ApplyReport {
        int stored = 0;
        int unchanged = 0;
        int removed = 0;
        QStringList problems; // one text per record that could not be read
    };

    // One record of the query's reply ({"name", "type", "size", "value"}).
    static bool readRecord(const QVariant& record, Variable* out, QString* problem);
    // The query's reply ({"WORKSPACE_VAR": [records], "removed": [names]})
    // into the store: the names deleted in Python are removed. A record that
    // does not read is reported and never touches the stored variable; an
    // unchanged value is not written again. A value named as skipped (a type
    // the workspace cannot hold) takes the stored one of its name away.
    static ApplyReport applyRecords(WorkspaceStore* store, const QVariant& reply);
    // The reply without the records of `names` (of every name when `all`):
    // names cleared here while the run was out, which the interpreter
    // forgets after it.
    static QVariant withoutNames(const QVariant& reply, const QSet<QString>& names, bool all);

private:
    // A matrix's elements as JSON rows, or packed into the block when large.
    static QString elementsJson(const NVRMatrixDouble& m, QByteArray* block);
    static bool sameValue(const WorkspaceStore* store, const Variable& v);
    static void store(WorkspaceStore* store, const Variable& v, ApplyReport* report);
    // A "complex_matrix" record: real and imaginary rows of the record's size.
    static bool readComplexMatrix(Variable* v, const QVariant& real, const QVariant& imag, QString* problem);
    static bool checkMatrixSize(Variable* v, NVRMatrixDouble m, QString* problem);
    // "RxC" with two decimal counts; false for anything else.
    static bool readSize(const QString& text, int* rows, int* cols);
};
