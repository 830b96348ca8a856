#pragma once

// Pairwise summation as numpy does it: eight running sums over blocks of up
// to 128 terms, the blocks added in halves. The eight sums keep the adder
// busy (a single running sum waits on every addition), and the rounding
// error grows with log n, not n. `term(k)` gives the k-th term.
class PairwiseSum {
public:
    template <typename Term>
    static double of(long long n, const Term& term)
    {
        return range(0, n, term);
    }

    static double of(const double* a, long long n)
    {
        return range(0, n, [a](long long k) { return a[k]; });
    }

private:
    template <typename Term>
    static double range(long long first, long long n, const Term& term)
    {
        if (n < 8) {
            double s = 0.0;
            for (long long k = 0; k < n; ++k)
                s += term(first + k);
            return s;
        }
        if (n <= 128) {
            double r[8];
            for (int j = 0; j < 8; ++j)
                r[j] = term(first + j);
            long long k = 8;
            for (; k < n - (n % 8); k += 8)
                for (int j = 0; j < 8; ++j)
                    r[j] += term(first + k + j);
            double s = ((r[0] + r[1]) + (r[2] + r[3])) + ((r[4] + r[5]) + (r[6] + r[7]));
            for (; k < n; ++k)
                s += term(first + k);
            return s;
        }
        long long half = n / 2;
        half -= half % 8;
        return range(first, half, term) + range(first + half, n - half, term);
    }
};
