#pragma once
#include "commands/files/WorkspaceFile.h"
#include "core/WorkspaceVariable.h"

#include <QCoreApplication>
#include <QJsonObject>

// Checks and reads the "variables" object of a workspace file. Every member
// must be a valid name with a known type and a value of that type ("int" an
// integer in range, "ndarray" rows and columns that match its data); the
// first one that is not stops the read with its name.
class WorkspaceFileReader
{
    Q_DECLARE_TR_FUNCTIONS(WorkspaceFileReader)
public:
    WorkspaceFileReader(const QJsonObject& variables, const WorkspaceFile::Progress& progress);

    bool read(QList<WorkspaceFile::Variable>* out, QString* error);

private:
    bool readOne(const QString& name, const QJsonValue& value, WorkspaceFile::Variable* out,
                 QString* problem);
    // "data", with "code" and "captured" when the handle took values.
    bool readHandle(const QJsonObject& o, QVariant* out, QString* problem);
    bool readCaptured(const QJsonValue& value, QList<WorkspaceVariable>* out, QString* problem);
    // The rows of o[key] in the shape o["rows"] x o["cols"].
    bool readMatrix(const QJsonObject& o, QVariant* out, QString* problem,
                    const QString& key = QStringLiteral("data"));
    void rowsRead(qint64 count);

    QJsonObject m_variables;
    WorkspaceFile::Progress m_progress;
    qint64 m_totalRows = 0;
    qint64 m_rowsRead = 0;
    int m_lastPercent = -1;
};
