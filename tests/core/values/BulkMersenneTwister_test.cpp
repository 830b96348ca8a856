#include "core/BulkMersenneTwister.h"
#include "core/NVRMatrixDouble.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

// The bulk generator continues the engine's own stream and hands the engine
// back where it stopped; rand of a large matrix fills it in the stream's row
// order, as the engine draw by draw does.
namespace {

TEST(BulkMersenneTwister, DrawsTheEnginesOwnStreamAndHandsItBack)
{
    for (int skipped : {0, 1, 623, 624, 625, 5000}) {
        std::mt19937 engine(12345);
        std::mt19937 reference(12345);
        engine.discard(static_cast<unsigned long long>(skipped));
        reference.discard(static_cast<unsigned long long>(skipped));
        {
            BulkMersenneTwister bulk(engine);
            ASSERT_TRUE(bulk.valid());
            // Runs of several lengths, across the twists.
            std::vector<std::uint32_t> words(700);
            int k = 0;
            for (std::size_t run : {1, 5, 623, 700, 2, 624}) {
                bulk.draw(words.data(), run);
                for (std::size_t j = 0; j < run; ++j, ++k)
                    ASSERT_EQ(words[j], reference()) << "after " << skipped << ", draw " << k;
            }
        }
        for (int k = 0; k < 1500; ++k)
            ASSERT_EQ(engine(), reference()) << "after " << skipped << ", draw " << k << " past the bulk ones";
    }
}

// Untempered draws are the state words that tempered() turns into the
// engine's own draws.
TEST(BulkMersenneTwister, UntemperedDrawsTemperIntoTheStream)
{
    for (int skipped : {0, 7, 624, 1000}) {
        std::mt19937 engine(777);
        std::mt19937 reference(777);
        engine.discard(static_cast<unsigned long long>(skipped));
        reference.discard(static_cast<unsigned long long>(skipped));
        {
            BulkMersenneTwister bulk(engine);
            ASSERT_TRUE(bulk.valid());
            std::vector<std::uint32_t> words(1500);
            int k = 0;
            for (std::size_t run : {3, 1500, 621, 1}) {
                bulk.drawUntempered(words.data(), run);
                for (std::size_t j = 0; j < run; ++j, ++k)
                    ASSERT_EQ(BulkMersenneTwister::tempered(words[j]), reference()) << "after " << skipped << ", draw " << k;
            }
        }
        EXPECT_EQ(engine(), reference());
    }
}

// Single draws mixed with runs follow the stream across twists, and the
// engine goes on after the last single draw.
TEST(BulkMersenneTwister, SingleDrawsFollowTheStream)
{
    for (int skipped : {0, 623, 624, 5000}) {
        std::mt19937 engine(4242);
        std::mt19937 reference(4242);
        engine.discard(static_cast<unsigned long long>(skipped));
        reference.discard(static_cast<unsigned long long>(skipped));
        {
            BulkMersenneTwister bulk(engine);
            ASSERT_TRUE(bulk.valid());
            std::vector<std::uint32_t> words(700);
            for (int k = 0; k < 1300; ++k)
                ASSERT_EQ(bulk.next(), reference()) << "after " << skipped << ", single draw " << k;
            bulk.draw(words.data(), 700);
            for (std::size_t j = 0; j < 700; ++j)
                ASSERT_EQ(words[j], reference()) << "after " << skipped << ", run draw " << j;
            ASSERT_EQ(bulk.next(), reference()) << "after " << skipped << ", the single draw after the run";
        }
        for (int k = 0; k < 700; ++k)
            ASSERT_EQ(engine(), reference()) << "after " << skipped << ", draw " << k << " past the bulk ones";
    }
}

double uniform53(std::mt19937& gen)
{
    const std::uint32_t y1 = gen();
    const std::uint32_t y2 = gen();
    return (static_cast<double>(y2) * 2097152.0 + static_cast<double>(y1 >> 11)) * (1.0 / 9007199254740992.0);
}

TEST(BulkMersenneTwister, RandOfALargeMatrixFillsItRowByRow)
{
    for (const auto& [rows, cols] : {std::pair{300, 70}, std::pair{1, 9000}, std::pair{9000, 1}, std::pair{13, 509},
                                    std::pair{700, 400}, std::pair{2, 150000}, std::pair{1, 200000}, std::pair{200, 20000},
                                    std::pair{150, 10001}, std::pair{1000, 1000}, std::pair{65, 129}}) {
        NVRMatrixDouble::setRandomSeed(99);
        const NVRMatrixDouble m = NVRMatrixDouble::random(rows, cols, -2.0, 3.0);
        std::mt19937 reference(99);
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
                ASSERT_EQ(m(i, j), uniform53(reference) * 5.0 - 2.0) << rows << " x " << cols << " at " << i << ", " << j;
        // The engine goes on from the last draw.
        EXPECT_EQ(NVRMatrixDouble::randomEngine()(), reference());
    }
}

}  // namespace
