/*
 * Keeps a run's variables in parallel vectors, with a hash from name to slot number. slotFor hands
 * out the number that assign and lookup then use directly, without a range check. The state of a
 * slot separates values the run assigned from copies of workspace values, so locals returns only
 * the former.
 */
#include "language/VariableSlots.h"

#include "core/EvaluationResult.h"
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

int VariableSlots::slotFor(const QString& name)
{
    auto it = m_slotIndex.constFind(name);
    if (it != m_slotIndex.constEnd())
        return it.value();
    // The next free index is the current size, so all three vectors must grow together, and slots
    // are not removed.
    const int slot = static_cast<int>(m_names.size());
    m_slotIndex.insert(name, slot);
    m_names.push_back(name);
    m_values.emplace_back();
    m_states.push_back(SlotState::Unset);
    return slot;
}

void VariableSlots::assign(int slot, const QVariant& value)
{
    m_values[slot] = value;
    m_states[slot] = SlotState::Local;
}

bool VariableSlots::lookup(int slot, const QString& name, QVariant& out)
{
    if (m_states[slot] != SlotState::Unset) {
        out = m_values[slot];
        return true;
    }
    if (m_workspace && m_workspace->hasVariable(name)) {
        // The workspace does not change while a program runs, so one read
        // serves every later use.
        out = workspaceValue(name);
        m_values[slot] = out;
        m_states[slot] = SlotState::FromWorkspace;
        return true;
    }
    // Only the lower-case names are the imaginary unit; I and J are names.
    if (name == QLatin1String("i") || name == QLatin1String("j")) {
        // The slot stays Unset, so a later assignment to i or j takes over. A workspace variable
        // of that name has already won above.
        out = QVariant::fromValue(NVRComplex{0.0, 1.0});
        return true;
    }
    return false;
}

QVariant VariableSlots::workspaceValue(const QString& name) const
{
    // Needs a workspace; lookup tests the pointer before calling.
    const WorkspaceVariable record = m_workspace->getVariable(name);
    switch (record.value.kind()) {
    case NvrValue::Double:
        return record.value.toDouble();
    case NvrValue::Logical:
        return record.value.toBool();
    case NvrValue::Matrix:
        return QVariant::fromValue(record.value.toMatrix());
    case NvrValue::Complex:
        return QVariant::fromValue(record.value.toComplex());
    case NvrValue::Null:
        break;
    }
    return record.data;
}

QMap<QString, QVariant> VariableSlots::locals() const
{
    QMap<QString, QVariant> result;
    for (size_t i = 0; i < m_names.size(); ++i) {
        // A workspace copy appears here only once assign has turned its slot Local.
        if (m_states[i] == SlotState::Local)
            result.insert(m_names[i], m_values[i]);
    }
    return result;
}
