#pragma once
#include "commands/files/WorkspaceFileWriter.h"
#include "core/WorkspaceVariable.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

struct FunctionHandleValue;

// Writes the values of a workspace as the variable objects of a workspace
// file, keys in ascending order: numbers, texts, real and complex arrays
// (an int32 or logical mark as "class", an N-d shape as "shape"), structs
// with their fields written as values in turn, and function handles with
// every value they took. A value without a form is refused with the reason;
// nothing of it is left in the text.
class WorkspaceValueWriter
{
    Q_DECLARE_TR_FUNCTIONS(WorkspaceValueWriter)
public:
    // Elements written, for progress.
    using Done = std::function<void(qint64)>;

    explicit WorkspaceValueWriter(WorkspaceFileWriter& out);

    // A variable as the workspace keeps it.
    bool writeVariable(const WorkspaceVariable& v, const Done& done, QString* problem, int depth = 0);
    // A value held in a struct field or taken by a handle.
    bool writeValue(const QVariant& value, const Done& done, QString* problem, int depth = 0);

    // True once a value needed a form that older readers do not know.
    bool usedLaterForms() const { return m_laterForms; }

    // Structs and handles within structs go no deeper than this.
    static constexpr int kMaxDepth = 200;

private:
    bool writeMatrix(const NVRMatrixDouble& m, const Done& done);
    void writeShape(const NVRMatrixDouble& m);
    bool writeStruct(const QVariantMap& fields, QString* problem, int depth);
    bool writeHandle(const FunctionHandleValue& h, QString* problem, int depth);
    bool writeInteger(const QVariant& value, QString* problem);

    WorkspaceFileWriter& m_out;
    bool m_laterForms = false;
};
