#include "builtins/matrices/RandomSource.h"

std::mt19937& RandomSource::engine()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void RandomSource::seed(std::uint32_t value)
{
    engine().seed(value);
}

double RandomSource::uniform()
{
    return std::generate_canonical<double, 53>(engine());
}

double RandomSource::normal()
{
    std::normal_distribution<double> d(0.0, 1.0);
    return d(engine());
}

long long RandomSource::integer(long long low, long long high)
{
    std::uniform_int_distribution<long long> d(low, high);
    return d(engine());
}
