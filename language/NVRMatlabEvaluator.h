#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class WorkspaceStore;

// Facade of the grammar path: evaluates a text (statements, blocks or one
// expression) against a workspace. On success the workspace holds "ans"
// (when the text has a value) and every variable the text assigned; on
// failure the workspace is unchanged.
class NVRMatlabEvaluator {
public:
    NVRMatlabEvaluator();
    ~NVRMatlabEvaluator();
    NVRMatlabEvaluator(const NVRMatlabEvaluator&) = delete;
    NVRMatlabEvaluator& operator=(const NVRMatlabEvaluator&) = delete;

    void setWorkspace(WorkspaceStore* workspace);
    WorkspaceStore* workspace() const;
    // Off: a value is returned but never written to "ans".
    void setStoresAns(bool on);

    // True: `result` is the value ("ans" as stored), or invalid when the
    // text produced none; `error` untouched. False: `error` holds the reason
    // and `result` is untouched.
    bool evaluate(const QString& input, QVariant& result, QString& error);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
