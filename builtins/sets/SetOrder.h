#pragma once

#include "core/NVRMatrixDouble.h"

#include <vector>

// The total order of the set functions: ascending with NaN after every
// number; NaN never equals anything, itself included.
class SetOrder {
public:
    struct Entry {
        double value;
        long long position;  // 1-based, column-major
    };

    // Polls Ctrl+C every few thousand passes of a loop over the elements
    // (throws InterruptPoll::Stopped).
    static void poll(std::size_t pass);
    // Faults in the pages of a fresh block of zeros (a result that ZeroFill
    // may have left unmapped) through ZeroFill::faultIn, which leaves them
    // zeros and polls between runs of pages. A pass that then writes all
    // over the block would meet every page within one poll's worth of
    // elements: seconds without a poll where the host hands pages over
    // slowly.
    static void faultInZeros(double* data, std::size_t n);
    // n copies of value, written in polled runs.
    template <class T>
    static std::vector<T> filled(std::size_t n, T value)
    {
        std::vector<T> out;
        out.reserve(n);
        for (std::size_t k = 0; k < n; ++k) {
            poll(k);
            out.push_back(value);
        }
        return out;
    }

    static bool less(double a, double b);
    static bool same(double a, double b) { return a == b; }

    // The elements of m with their positions, sorted by value, ties by
    // position.
    static std::vector<Entry> sortedEntries(const NVRMatrixDouble& m);
    // First occurrence of each distinct value, in sorted order (each NaN is
    // its own value).
    static std::vector<Entry> distinct(const std::vector<Entry>& sorted);
    // distinct(sortedEntries(m)).
    static std::vector<Entry> distinctEntries(const NVRMatrixDouble& m);

    // The distinct values of m alone, sorted as above (each NaN its own
    // value, last); a zero is the first zero of m, with its sign.
    static std::vector<double> distinctValues(const NVRMatrixDouble& m);

    // The language's orientation of a set result: a row when `row`, else a
    // column.
    static NVRMatrixDouble vector(const std::vector<double>& values, bool row);
    static NVRMatrixDouble positions(const std::vector<Entry>& entries);
    static NVRMatrixDouble values(const std::vector<Entry>& entries, bool row);
    // A row vector, a scalar or nothing at all counts as a row.
    static bool isRowLike(const NVRMatrixDouble& m) { return m.rows() == 1; }
};
