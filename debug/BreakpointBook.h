#pragma once
#include "debug/NVRDebugger.h"

#include <QMap>

// The debugger's breakpoints by id. Ids come from a counter that starts at 1
// and only grows, so an id is never reused after a removal.
class BreakpointBook
{
public:
    // Stores a new enabled, unverified record with the path made absolute.
    NVRDebugger::Breakpoint add(const QString& filePath, int line, const QString& condition);
    bool contains(int id) const { return m_records.contains(id); }
    NVRDebugger::Breakpoint take(int id) { return m_records.take(id); }
    void setEnabled(int id, bool enabled);

    // First in id order at exactly this path and line; 0 when none.
    int findAt(const QString& filePath, int line) const;
    // Marks the first match verified; its id or 0.
    int verify(const QString& filePath, int line);

    QList<NVRDebugger::Breakpoint> all() const { return m_records.values(); }
    QList<NVRDebugger::Breakpoint> enabledAt(const QString& filePath, int line) const;
    QList<int> ids() const { return m_records.keys(); }

private:
    QMap<int, NVRDebugger::Breakpoint> m_records;
    int m_nextId = 1;
};
