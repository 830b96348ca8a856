/*
 * Undoes a pass: scalars first, then elements, matrix sizes and values.
 */
#include "core/LoopPassState.h"

#include "core/LoopMatrixStore.h"

#include <utility>

void LoopPassState::rollback(const std::vector<int>& written)
{
    for (size_t k = 0; k < written.size(); ++k)
        scalars[static_cast<size_t>(written[k])] = saved[k];
    // Newest first, so an address noted twice ends with its oldest value.
    for (auto it = undo.rbegin(); it != undo.rend(); ++it)
        *it->first = it->second;
    undo.clear();
    LoopMatrixStore::rollbackSizes(*this);
    for (auto it = valueUndo.rbegin(); it != valueUndo.rend(); ++it)
        values[static_cast<size_t>(it->first)] = std::move(it->second);
    valueUndo.clear();
}
