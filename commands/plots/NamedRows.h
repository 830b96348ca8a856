#pragma once
#include <QLatin1String>
#include <QString>

#include <cstddef>

// The commands that serve several names keep one row of texts per name in a
// table whose rows start with `const char* name`; this finds a name's row.
class NamedRows
{
public:
    // The row naming `name`; the first row for a name the table lacks.
    template <typename Row, std::size_t N>
    static const Row& find(const Row (&rows)[N], const QString& name)
    {
        for (const Row& row : rows)
            if (name == QLatin1String(row.name))
                return row;
        return rows[0];
    }
};
