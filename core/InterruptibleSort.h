#pragma once

#include "core/InterruptPoll.h"

#include <algorithm>
#include <functional>
#include <utility>

// The standard sorts with Ctrl+C polled from the comparison: one sort of
// 10^7 values is a single call of seconds. On Ctrl+C the comparison throws
// InterruptPoll::Stopped and the range is left holding its own values in
// some order, which the caller drops with the rest of its work. The count
// of comparisons is kept per thread across calls, so many short sorts (one
// per column) poll as often as one long one.
class InterruptibleSort {
public:
    template <class It, class Less = std::less<>>
    static void sort(It first, It last, Less less = Less())
    {
        Counter c;
        std::sort(first, last, Polling<Less>{less, &c.n});
    }

    template <class It, class Less = std::less<>>
    static void stableSort(It first, It last, Less less = Less())
    {
        Counter c;
        std::stable_sort(first, last, Polling<Less>{less, &c.n});
    }

    template <class It, class Less = std::less<>>
    static void nthElement(It first, It nth, It last, Less less = Less())
    {
        Counter c;
        std::nth_element(first, nth, last, Polling<Less>{less, &c.n});
    }

private:
    // About a millisecond of comparisons between polls.
    static constexpr long long kStride = 1 << 18;

    static long long& count()
    {
        static thread_local long long n = 0;
        return n;
    }

    // One count per call, which every copy of the comparison the sort makes
    // shares, taken from the thread's count and given back at the end (on
    // Ctrl+C too). A count carried in each copy restarted from its parent's
    // value in every partition, so the polls never came.
    struct Counter {
        long long n = count();
        ~Counter() { count() = n; }
    };

    template <class Less>
    struct Polling {
        Less less;
        long long* n;
        template <class A, class B>
        bool operator()(const A& a, const B& b)
        {
            if (InterruptPoll::requestedEvery(++*n, kStride))
                throw InterruptPoll::Stopped();
            return less(a, b);
        }
    };
};
