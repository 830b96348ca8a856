#pragma once
// Random operands and bit-level comparisons shared by the kernel tests: the
// window tests draw data with NaN, infinities and ties; the element-wise
// loop tests compare doubles by their bits or their distance in ulps.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace samplevalues {

// What a random slice holds besides ordinary values.
struct Mix {
    double nanShare;  // share of NaN elements
    double infShare;  // share of infinities (half of each sign)
    double low;       // ordinary values are uniform in [low, high) ...
    double high;
    double offset = 0.0;  // ... plus this
};

// `length` values from the seed: NaN and infinities by their shares, the
// rest small integers (ties and exact zeros) three times in ten, else
// uniform values; the same seed gives the same values.
inline std::vector<double> slice(int length, unsigned seed, const Mix& mix)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> value(mix.low, mix.high);
    std::uniform_real_distribution<double> pick(0.0, 1.0);
    std::uniform_int_distribution<int> small(-3, 3);
    std::vector<double> x(static_cast<std::size_t>(length));
    for (double& v : x) {
        const double p = pick(gen);
        if (p < mix.nanShare)
            v = std::numeric_limits<double>::quiet_NaN();
        else if (p < mix.nanShare + mix.infShare)
            v = pick(gen) < 0.5 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
        else
            v = mix.offset + (pick(gen) < 0.3 ? double(small(gen)) : value(gen));
    }
    return x;
}

inline bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// Distance in representable doubles; two NaNs and equal values (equal
// infinities too) are 0, a NaN beside a number is the largest distance.
inline std::int64_t ulpsApart(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b) ? 0 : std::numeric_limits<std::int64_t>::max();
    if (a == b)
        return 0;
    auto ordered = [](double v) {
        std::int64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
    };
    const std::int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

}  // namespace samplevalues
