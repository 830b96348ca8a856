#pragma once
#include "core/EvaluationResult.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class NVRExpressionEvaluator;
class WorkspaceStore;

// Workspace files from the command window: "save f.nqw [names]" writes
// the workspace (or the named variables), "load f.nqw" adds the file's
// variables to it, and "y = load(file)" answers a workspace file as a
// struct of its variables and a data file (csv, txt, dat) as its matrix.
class WorkspaceFileIO
{
    Q_DECLARE_TR_FUNCTIONS(WorkspaceFileIO)
public:
    static bool isWorkspaceFile(const QString& path);

    // Saves what has a form in the file; *said is the line to print, and
    // each value left out is named in *notSaved. False when nothing was
    // written.
    static bool save(const WorkspaceStore* store, const QString& path, const QStringList& names, QString* said,
                     QStringList* notSaved);
    // The whole file is read and checked before any variable is stored.
    static bool load(WorkspaceStore* store, const QString& path, QString* said);

    static EvaluationResult loadValue(NVRExpressionEvaluator* evaluator, const QList<QString>& args);

private:
    static EvaluationResult dataFileValue(const QString& path, const QString& suffix);
};
