#pragma once

#include "core/NvrValue.h"

#include <QString>
#include <QVariant>

#include <cstdint>

// One stored variable. `type` is the ValueType code as the writer passed it;
// `data` is the only carrier of strings, integers and structs.
struct WorkspaceVariable {
    QString name;
    std::int32_t type = 0;
    NvrValue value;
    QVariant data;
    QString displayText;
    std::int32_t rows = 0;
    std::int32_t cols = 0;
};
