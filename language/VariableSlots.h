#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

class WorkspaceStore;

// The variables of one run of the tree evaluator, one numbered slot per name.
// Assignments stay here; the workspace is only read, once per name, and
// receives the run's variables when the run has ended without an error.
class VariableSlots
{
public:
    explicit VariableSlots(WorkspaceStore* workspace) : m_workspace(workspace) {}

    WorkspaceStore* workspace() const { return m_workspace; }

    // The slot of a name, made on first use.
    int slotFor(const QString& name);
    void assign(int slot, const QVariant& value);
    // A variable of the run, else of the workspace, else the imaginary unit
    // for i, j, I and J. False for an unknown name.
    bool lookup(int slot, const QString& name, QVariant& out);
    // The variables the run assigned.
    QMap<QString, QVariant> locals() const;

private:
    enum class SlotState : std::uint8_t { Unset, Local, FromWorkspace };

    QVariant workspaceValue(const QString& name) const;

    WorkspaceStore* m_workspace;
    QHash<QString, int> m_slotIndex;
    std::vector<QString> m_names;
    std::vector<QVariant> m_values;
    std::vector<SlotState> m_states;
};
