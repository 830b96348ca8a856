#pragma once
#include "commands/files/WorkspaceFile.h"
#include "core/WorkspaceVariable.h"

#include <QCoreApplication>
#include <QJsonObject>

class NVRMatrixDouble;

// Checks and reads the "variables" object of a workspace file. Every member
// must be a valid name with a known type and a value of that type ("int" an
// integer in range, "ndarray" rows and columns that match its data, its
// "class" mark true of every element); the first one that is not stops the
// read with its name. Struct fields and the values a handle took are read
// the same way, in turn. Nothing read is run: a handle's code is made from
// its text and the values it took, never taken from the file.
class WorkspaceFileReader
{
    Q_DECLARE_TR_FUNCTIONS(WorkspaceFileReader)
public:
    // `minor`: the file's version is 1.minor.
    WorkspaceFileReader(const QJsonObject& variables, const WorkspaceFile::Progress& progress, int minor,
                        int depth = 0);

    bool read(QList<WorkspaceFile::Variable>* out, QString* error);

private:
    bool readOne(const QString& name, const QJsonValue& value, WorkspaceFile::Variable* out,
                 QString* problem);
    // "data" and "captured"; "code" of a file before 1.2.
    bool readHandle(const QJsonObject& o, QVariant* out, QString* problem);
    // "data": field name to value object.
    bool readStruct(const QJsonObject& o, QVariant* out, QString* problem);
    // The "class" mark and the "shape" of an array.
    bool readMarks(const QJsonObject& o, NVRMatrixDouble* m, QString* problem);
    bool readCaptured(const QJsonValue& value, QList<WorkspaceVariable>* out, QString* problem);
    // The rows of o[key] in the shape o["rows"] x o["cols"].
    bool readMatrix(const QJsonObject& o, QVariant* out, QString* problem,
                    const QString& key = QStringLiteral("data"));
    void rowsRead(qint64 count);

    QJsonObject m_variables;
    WorkspaceFile::Progress m_progress;
    int m_minor = 0;
    int m_depth = 0;
    qint64 m_totalRows = 0;
    qint64 m_rowsRead = 0;
    int m_lastPercent = -1;
};
