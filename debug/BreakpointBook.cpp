/*
 * Keeps breakpoint records in a map ordered by id and finds them by position with a linear scan.
 * Only add() makes a path absolute; the lookups compare the string as given, so callers pass the
 * absolute form found in the record add() returns.
 */
#include "debug/BreakpointBook.h"

#include <QFileInfo>

NVRDebugger::Breakpoint BreakpointBook::add(const QString& filePath, int line,
                                            const QString& condition)
{
    NVRDebugger::Breakpoint b;
    b.id = m_nextId++;
    b.filePath = QFileInfo(filePath).absoluteFilePath();
    b.line = line;
    b.condition = condition;
    m_records.insert(b.id, b);
    return b;
}

void BreakpointBook::setEnabled(int id, bool enabled)
{
    auto it = m_records.find(id);
    if (it != m_records.end())
        it->enabled = enabled;
}

int BreakpointBook::findAt(const QString& filePath, int line) const
{
    for (const NVRDebugger::Breakpoint& b : m_records) {
        if (b.filePath == filePath && b.line == line)
            return b.id;
    }
    return 0;
}

int BreakpointBook::verify(const QString& filePath, int line)
{
    const int id = findAt(filePath, line);
    // Zero means no match, and indexing the map with it would insert an empty record under id 0.
    if (id > 0)
        m_records[id].verified = true;
    return id;
}

QList<NVRDebugger::Breakpoint> BreakpointBook::enabledAt(const QString& filePath, int line) const
{
    QList<NVRDebugger::Breakpoint> found;
    for (const NVRDebugger::Breakpoint& b : m_records) {
        if (b.enabled && b.filePath == filePath && b.line == line)
            found.append(b);
    }
    return found;
}
