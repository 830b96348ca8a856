/*
 * Rewrites the extents and block pointer inside an Eigen matrix, so that it can change size within
 * a block larger than it needs. storageOf guards each rewrite, and of asks the allocator what the
 * block really holds. Growing in place takes two steps: reserve enlarges the block, then resize
 * claims the room.
 */
#include "core/ElementCapacity.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <type_traits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Eigen's dynamic storage: the block, then the two extents. Checked on
// every use against what the matrix reports, so a different layout only
// means no spare room.
struct Storage {
    double* data;
    Eigen::Index rows;
    Eigen::Index cols;
};

#if defined(__GLIBC__) && EIGEN_MALLOC_ALREADY_ALIGNED && !defined(EIGEN_DENSE_STORAGE_CTOR_PLUGIN)
// realloc and malloc_usable_size need a pointer straight from malloc, which holds only where Eigen
// adds no alignment padding of its own.
constexpr bool kKnowsBlocks = sizeof(Eigen::MatrixXd) == sizeof(Storage);
#else
constexpr bool kKnowsBlocks = false;
#endif

Storage* storageOf(Eigen::MatrixXd& m)
{
    if (!kKnowsBlocks)
        return nullptr;
    auto* s = reinterpret_cast<Storage*>(&m);
    if (s->data != m.data() || s->rows != m.rows() || s->cols != m.cols())
        return nullptr;
    return s;
}

}  // namespace

long long ElementCapacity::of(const Eigen::MatrixXd& m)
{
#if defined(__GLIBC__)
    if (kKnowsBlocks && m.data())
        return std::max<long long>(m.size(), static_cast<long long>(malloc_usable_size(const_cast<double*>(m.data()))
                                                                    / sizeof(double)));
#endif
    return m.size();
}

Eigen::MatrixXd ElementCapacity::reserved(Eigen::Index rows, Eigen::Index cols, long long capacity)
{
    const long long need = static_cast<long long>(rows) * cols;
    if (capacity > need && kKnowsBlocks) {
        try {
            // Taken as one column, then relabelled: 2 x 3 with capacity 10 shows six elements and
            // keeps room for at least four more.
            Eigen::MatrixXd m(capacity, 1);
            if (resize(m, rows, cols))
                return m;
        } catch (const std::bad_alloc&) {
            // No spare room to be had: the exact size below.
        }
    }
    return Eigen::MatrixXd(rows, cols);
}

bool ElementCapacity::resize(Eigen::MatrixXd& m, Eigen::Index rows, Eigen::Index cols)
{
    Storage* s = storageOf(m);
    if (!s || !s->data || static_cast<long long>(rows) * cols > of(m))
        return false;
    s->rows = rows;
    s->cols = cols;
    return true;
}

bool ElementCapacity::reserve(Eigen::MatrixXd& m, long long capacity)
{
    Storage* s = storageOf(m);
    if (!s || !s->data || capacity > static_cast<long long>(PTRDIFF_MAX / sizeof(double)))
        return false;
    if (capacity <= of(m))
        return true;
    // A failed realloc leaves the old block in place, so m still owns valid elements.
    void* block = std::realloc(s->data, static_cast<std::size_t>(capacity) * sizeof(double));
    if (!block)
        return false;
    s->data = static_cast<double*>(block);
    return true;
}

long long ElementCapacity::toGrow(long long had, long long need)
{
    // From 10 to 11 this gives max(11, 15) = 15; from 1 to 2 it gives max(2, 1) = 2.
    return std::max(need, had + had / 2);
}
