#include "builtins/polynomials/PolynomialFit.h"

#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <Eigen/QR>

#include <algorithm>
#include <vector>

namespace {

// Rows given to one thread, folded into a triangle of their own: tens of
// milliseconds of work at most, so that a poll between chunks comes soon.
long long chunkRows(int columns)
{
    return std::clamp<long long>((1LL << 24) / (columns * columns), 1 << 12, 1 << 15);
}
// Rows stacked under the triangle at each Householder pass: the stack
// stays in the cache.
constexpr Eigen::Index kBlock = 1024;

}  // namespace

void PolynomialFit::triangulate(Eigen::MatrixXd* block, Eigen::Index rows, Eigen::MatrixXd* r)
{
    const Eigen::Index w = block->cols();
    const Eigen::HouseholderQR<Eigen::MatrixXd> qr(block->topRows(rows));
    const Eigen::Index kept = std::min(rows, w);
    *r = qr.matrixQR().topRows(kept).triangularView<Eigen::Upper>();
}

void PolynomialFit::reduceRows(const double* x, const double* y, long long begin, long long end, int n,
                               Eigen::MatrixXd* r)
{
    const Eigen::Index w = n + 2;
    Eigen::MatrixXd stack(kBlock + w, w);
    for (long long start = begin; start < end; start += kBlock) {
        // The caller sees the key and drops what was folded.
        if (NVRExpressionEvaluator::isInterruptRequested())
            return;
        const Eigen::Index count = Eigen::Index(std::min<long long>(kBlock, end - start));
        const Eigen::Index top = r->rows();
        stack.topRows(top) = *r;
        for (Eigen::Index i = 0; i < count; ++i) {
            const double xi = x[start + i];
            double power = 1.0;
            for (int j = n; j >= 0; --j) {
                stack(top + i, j) = power;
                power *= xi;
            }
            stack(top + i, n + 1) = y[start + i];
        }
        triangulate(&stack, top + count, r);
    }
}

bool PolynomialFit::solve(const double* x, const double* y, long long m, int n, Eigen::VectorXd* p)
{
    const int c = n + 1;
    const Eigen::Index w = c + 1;
    const long long chunk = chunkRows(int(w));
    const long long chunks = (m + chunk - 1) / chunk;
    std::vector<Eigen::MatrixXd> parts(std::size_t(chunks), Eigen::MatrixXd(0, w));
    ParallelElements::run(chunks, 2, 1, [&](long long first, long long last) {
        for (long long k = first; k < last; ++k)
            reduceRows(x, y, k * chunk, std::min(m, (k + 1) * chunk), n, &parts[std::size_t(k)]);
    });
    if (InterruptPoll::requested())
        throw InterruptPoll::Stopped();
    // The chunks' triangles folded together in their order, a stack of
    // about kBlock rows at a time.
    Eigen::MatrixXd r(0, w);
    Eigen::MatrixXd stack(kBlock + 2 * w, w);
    std::size_t next = 0;
    while (next < parts.size()) {
        Eigen::Index top = r.rows();
        stack.topRows(top) = r;
        while (next < parts.size() && top + parts[next].rows() <= stack.rows()) {
            stack.middleRows(top, parts[next].rows()) = parts[next];
            top += parts[next].rows();
            ++next;
        }
        triangulate(&stack, top, &r);
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
    }
    // m > n, so the triangle has at least c rows.
    const Eigen::MatrixXd rv = r.topLeftCorner(c, c);
    // Columns scaled to unit norm keep high degrees well conditioned; a
    // column's norm is that of the same column of V.
    Eigen::VectorXd scale = rv.colwise().norm().transpose();
    for (Eigen::Index j = 0; j < scale.size(); ++j)
        if (scale(j) == 0.0)
            scale(j) = 1.0;
    const Eigen::MatrixXd scaled = rv * scale.cwiseInverse().asDiagonal();
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(scaled);
    if (qr.rank() < c)
        return false;
    *p = qr.solve(r.col(c).head(c)).cwiseQuotient(scale);
    return true;
}
