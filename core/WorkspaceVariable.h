#pragma once

#include "core/NvrValue.h"
#include "core/ResultCodes.h"

#include <QString>
#include <QVariant>

#include <cstdint>

// One stored variable. `type` is the label the writer passed;
// `data` is the only carrier of strings, integers and structs.
struct WorkspaceVariable {
    QString name;
    ValueType type = DoubleType;
    NvrValue value;
    QVariant data;
    QString displayText;
    std::int32_t rows = 0;
    std::int32_t cols = 0;
};
