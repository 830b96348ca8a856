#include "core/UniformFill.h"

#include "core/BulkMersenneTwister.h"
#include "core/InterruptPoll.h"
#include "core/ParallelElements.h"
#include "core/ZeroFill.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// 53 random bits from two 32-bit draws, a double in [0, 1).
double uniform53(std::uint32_t y1, std::uint32_t y2)
{
    const double bits = static_cast<double>(y2) * 2097152.0 + static_cast<double>(y1 >> 11);
    return bits * (1.0 / 9007199254740992.0);
}

// Values per batch of the stream: small enough that its words stay in the
// last-level cache, large enough that the helpers' start costs nothing.
constexpr long long kBatch = 1 << 17;
// Rows a matrix takes at a time: a buffer of them stays in cache and is
// written a column piece at a time.
constexpr long long kTile = 64;
// Columns of a tile turned into values at a time: a block's values stay in
// the core's cache until they are written.
constexpr long long kBlockCols = 128;
// The fewest tiles of a wide matrix a batch holds, so its tiles spread over
// the cores.
constexpr long long kTilesPerBatch = 16;
// ... as long as their values stay within this many.
constexpr long long kWideBatch = 1 << 21;
// Fewer values than this stay on the calling thread.
constexpr long long kParallelFrom = 1 << 15;
// A matrix from this many values has its pages faulted in first.
constexpr long long kFaultInFrom = 1 << 22;

// The stream's words for a batch: untempered from the bulk generator (the
// conversion tempers them), tempered from the engine when its state could
// not be read.
class Words {
public:
    explicit Words(std::mt19937& engine) : m_engine(engine), m_bulk(engine) {}

    // The next `count` words into out; true when they still need tempering.
    bool next(std::uint32_t* out, std::size_t count)
    {
        if (m_bulk.valid()) {
            m_bulk.drawUntempered(out, count);
            return true;
        }
        for (std::size_t k = 0; k < count; ++k)
            out[k] = static_cast<std::uint32_t>(m_engine());
        return false;
    }

private:
    std::mt19937& m_engine;
    BulkMersenneTwister m_bulk;
};

struct Scale {
    double low;
    double span;
    bool temper;

    // Values [first, first + n) of a batch whose words start at `words`.
    void values(const std::uint32_t* words, long long first, long long n, double* out) const
    {
        const std::uint32_t* w = words + 2 * first;
        if (temper) {
            for (long long k = 0; k < n; ++k)
                out[k] = uniform53(BulkMersenneTwister::tempered(w[2 * k]), BulkMersenneTwister::tempered(w[2 * k + 1]))
                             * span
                         + low;
        } else {
            for (long long k = 0; k < n; ++k)
                out[k] = uniform53(w[2 * k], w[2 * k + 1]) * span + low;
        }
    }
};

// `pieces` pieces of a batch over the cores (on this thread when the batch
// is small).
template <typename Body>
void overPieces(long long pieces, long long values, const Body& body)
{
    ParallelElements::run(pieces, values >= kParallelFrom ? 2 : pieces + 1, 1, [&](long long first, long long last) {
        for (long long p = first; p < last; ++p)
            body(p);
    });
}

// A vector: the stream's order is the order in memory.
void fillVector(Words& words, Scale scale, double* out, long long count, std::vector<std::uint32_t>& buffer)
{
    for (long long start = 0; start < count; start += kBatch) {
        const long long n = std::min(kBatch, count - start);
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        scale.temper = words.next(buffer.data(), std::size_t(2 * n));
        constexpr long long kPiece = 1 << 13;
        overPieces((n + kPiece - 1) / kPiece, n, [&](long long p) {
            const long long first = p * kPiece;
            scale.values(buffer.data(), first, std::min(kPiece, n - first), out + start + first);
        });
    }
}

// A matrix: a batch of whole tiles of rows, each tile cut into blocks of
// columns; a block is turned into values row by row in a small buffer and
// written into its columns a tile's height at a time. Writing whole rows of
// a wide tile instead touched a page per column for a few values each, and
// rand(10000) spent seconds on the page walks.
void fillMatrix(Words& words, Scale scale, Eigen::MatrixXd& data, std::vector<std::uint32_t>& buffer)
{
    const long long rows = data.rows();
    const long long cols = data.cols();
    double* out = data.data();
    // A very wide matrix takes fewer rows at a time, so no buffer outgrows
    // a batch much.
    const long long tileRows = std::clamp<long long>(kWideBatch / cols, 1, kTile);
    // A batch holds several tiles even when the matrix is wide, so that its
    // blocks spread over the cores.
    const long long tilesPerBatch = std::max(kBatch / (tileRows * cols),
                                             std::clamp<long long>(kWideBatch / (tileRows * cols), 1, kTilesPerBatch));
    const long long batchRows = tilesPerBatch * tileRows;
    const long long blocks = (cols + kBlockCols - 1) / kBlockCols;
    for (long long top = 0; top < rows; top += batchRows) {
        const long long height = std::min(batchRows, rows - top);
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        buffer.resize(std::size_t(2 * height * cols));
        scale.temper = words.next(buffer.data(), buffer.size());
        const long long tiles = (height + tileRows - 1) / tileRows;
        overPieces(tiles * blocks, height * cols, [&](long long piece) {
            const long long first = (piece / blocks) * tileRows;
            const long long left = (piece % blocks) * kBlockCols;
            const long long h = std::min(tileRows, height - first);
            const long long w = std::min(kBlockCols, cols - left);
            // Kept per thread: the blocks are many.
            thread_local std::vector<double> tile;
            tile.resize(std::size_t(h * w));
            for (long long r = 0; r < h; ++r)
                scale.values(buffer.data(), (first + r) * cols + left, w, tile.data() + r * w);
            for (long long j = 0; j < w; ++j) {
                double* column = out + (left + j) * rows + top + first;
                for (long long r = 0; r < h; ++r)
                    column[r] = tile[std::size_t(r * w + j)];
            }
        });
    }
}

}  // namespace

void UniformFill::fill(std::mt19937& engine, double low, double high, Eigen::MatrixXd& data)
{
    const long long count = data.size();
    if (count == 0)
        return;
    Words words(engine);
    const Scale scale{low, high - low, true};
    std::vector<std::uint32_t> buffer(std::size_t(2 * std::min(count, kBatch)));
    if (data.rows() == 1 || data.cols() == 1)
        fillVector(words, scale, data.data(), count, buffer);
    else {
        if (count >= kFaultInFrom)
            ZeroFill::faultIn(data.data(), count);
        fillMatrix(words, scale, data, buffer);
    }
}
