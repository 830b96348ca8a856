/*
 * Turns evaluator results into matrices, cuts a matrix into slices along a dimension, feeds the
 * slices to a function and packs what comes back into results, next to the basic statistics of one
 * slice. Along dimension 1 a slice is a column, along 2 a row, and along a higher dimension a
 * single element; the counting, viewing, copying and writing code must agree on this and on
 * column-major storage. The readers report bad input by returning false with a failure filled in,
 * while Ctrl+C leaves long passes as a thrown InterruptPoll::Stopped.
 */
#include "builtins/statistics/StatisticsData.h"

#include "builtins/statistics/LongPairwiseSum.h"

#include "core/CallArguments.h"
#include "core/TextCodes.h"
#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/InterruptibleSort.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

using Result = StatisticsData::Result;
using Slice = StatisticsData::Slice;

namespace {

// A slice costs a call and copies besides its elements: the work counted
// for Ctrl+C is weighted so a poll comes every few milliseconds.
void pollAfterSlice(long long* work, long long length)
{
    // The added 16 keeps tiny slices from counting as almost nothing: a slice of 1 element counts
    // 272, one of 1000 counts 16256.
    InterruptPoll::stopAfter(work, 16 * (length + 16));
}


constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A pass over n elements of a slice a stretch at a time, in order, with a
// Ctrl+C poll between stretches (throws InterruptPoll::Stopped): a slice
// may be a row of ~10^8 elements, a pass over ~1 GB.
template <class Pass>
void inStretchesPolled(int n, const Pass& pass)
{
    // 262144 elements, 2 MB of doubles when the slice is contiguous.
    constexpr int kStretch = 1 << 18;
    for (int begin = 0; begin < n; begin += kStretch) {
        // A slice of one stretch or less is never polled here, and n = 0 does not call pass at
        // all.
        if (begin > 0 && InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        pass(begin, std::min(n, begin + kStretch));
    }
}

// sum((a[k] - m)^2) in the very order of Eigen's vectorised sum of
// (Map(a, n) - m).square() (two packet accumulators, their lanes, then the
// tail one by one), so the bits are Eigen's; with a Ctrl+C poll every
// stretch (throws InterruptPoll::Stopped): a slice may be ~1 GB.
double squaredDeviationsPolled(const double* a, long long n, double m)
{
    namespace in = Eigen::internal;
    using Packet = in::packet_traits<double>::type;
    constexpr long long P = in::packet_traits<double>::size;
    constexpr long long kStretch = 1 << 18;
    // Unaligned loads, so a may start at any element.
    const auto square = [&](long long k) {
        const Packet d = in::psub(in::ploadu<Packet>(a + k), in::pset1<Packet>(m));
        return in::pmul(d, d);
    };
    // With P = 2 and n = 11, size2 is 8 and size1 is 10: elements 0 to 7 go to the two
    // accumulators in pairs of packets, the packet at 8 goes to r0, and element 10 is left for the
    // tail.
    const long long size2 = n / (2 * P) * (2 * P);
    const long long size1 = n / P * P;
    double sum = 0.0;
    long long k = size1;
    // Too few elements for one packet. a[0] is read unasked, so n must be at least 1.
    if (size1 == 0) {
        sum = (a[0] - m) * (a[0] - m);
        k = 1;
    } else {
        Packet r0 = square(0);
        if (size1 > P) {
            Packet r1 = square(P);
            // Starts at 2 * P because r0 and r1 already hold the first two packets. The stretch is
            // a multiple of 2 * P, so cutting the loop for polls leaves the order of additions as
            // it was.
            for (long long from = 2 * P; from < size2; from += kStretch) {
                if (InterruptPoll::requested())
                    throw InterruptPoll::Stopped();
                for (long long i = from; i < std::min(size2, from + kStretch); i += 2 * P) {
                    r0 = in::padd(r0, square(i));
                    r1 = in::padd(r1, square(i + P));
                }
            }
            // The order from here on matters for the last bits: r1 into r0, then the odd packet,
            // then the lanes, then the tail.
            r0 = in::padd(r0, r1);
            if (size1 > size2)
                r0 = in::padd(r0, square(size2));
        }
        sum = in::predux(r0);
    }
    for (; k < n; ++k)
        sum += (a[k] - m) * (a[k] - m);
    return sum;
}

// Either sign is enough: the declared type or the stored form of the value.
bool isText(const Result& r)
{
    return r.valueType == StringType || CompactText::isText(r.value);
}

}  // namespace

// Text is refused here, unlike in numericDataOf, which reads it as character codes.
bool StatisticsData::readData(const Result& value, const QString& message, NVRMatrixDouble* out, Result* failure)
{
    return realData(value, message, out, failure);
}

// imag is written only when *complex comes back true; for text and real data it keeps what the
// caller had in it. Failure can come only from the real path.
bool StatisticsData::numericDataOf(const Result& r, const QString& message, NVRMatrixDouble* out,
                                   NVRMatrixDouble* imag, bool* complex, Result* failure)
{
    NVRComplexMatrix z;
    // Data given as a text is its row of character codes, as the language
    // reads a char array.
    if (isText(r)) {
        *complex = false;
        *out = TextCodes::of(r.value.toString());
        return true;
    }
    *complex = (isComplexMatrix(r.value) || r.value.metaType().id() == nvrComplexTypeId())
        && toComplexMatrix(r.value, &z);
    if (!*complex)
        return realData(r, message, out, failure);
    *out = z.real();
    *imag = z.imag();
    return true;
}

// A logical value becomes a 1 by 1 matrix of 1 or 0 before the general conversion is tried. Text
// is turned away even if the conversion would take it.
bool StatisticsData::realData(const Result& r, const QString& message, NVRMatrixDouble* out, Result* failure)
{
    if (r.value.metaType().id() == QMetaType::Bool) {
        *out = NVRMatrixDouble(1, 1, r.value.toBool() ? 1.0 : 0.0);
        return true;
    }
    if (isText(r) || !r.toMatrixOrScalar(out)) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    return true;
}

// Accepts exactly one element, so an empty matrix fails like a larger one. On failure out is left
// untouched.
bool StatisticsData::readNumber(const Result& value, const QString& message, double* out, Result* failure)
{
    NVRMatrixDouble m;
    if (!realData(value, message, &m, failure))
        return false;
    if (m.rows() != 1 || m.cols() != 1) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    *out = m(0, 0);
    return true;
}

// There is no upper limit: 3 and above pass, and the slice methods then treat every element as its
// own slice. The failure of the inner read is dropped and built again here, so all causes end in
// the same message.
bool StatisticsData::readDimension(const Result& value, const QString& message, int* out, Result* failure)
{
    double x = 0.0;
    Result inner;
    int d = 0;
    if (!readNumber(value, message, &x, &inner) || !isNearInteger(x, &d, 0.0) || d < 1) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    *out = d;
    return true;
}

// Text such as " OmitNaN " gives "omitnan". A value that is not text gives an empty string, the
// same as blank text does.
QString StatisticsData::optionWord(const Result& value)
{
    return isText(value) ? value.value.toString().trimmed().toLower() : QString();
}

// A 1 by 5 matrix gives 2, as does 1 by 0; 0 by 0 gives 1 because its row count is not 1, and a
// single element falls back to 1.
int StatisticsData::firstNonSingleton(const NVRMatrixDouble& m)
{
    if (m.rows() != 1)
        return 1;
    return m.cols() != 1 ? 2 : 1;
}

// A 3 by 4 matrix has 4 slices along dimension 1, 3 along 2 and 12 along 3. Multiplied by
// sliceLength this gives the element count in each case.
int StatisticsData::sliceCount(const NVRMatrixDouble& m, int dim)
{
    if (dim == 1)
        return m.cols();
    if (dim == 2)
        return m.rows();
    return m.rows() * m.cols();
}

int StatisticsData::sliceLength(const NVRMatrixDouble& m, int dim)
{
    if (dim == 1)
        return m.rows();
    if (dim == 2)
        return m.cols();
    return 1;
}

Slice StatisticsData::View::copy() const
{
    // Appended, not zeroed first: a pass over fresh memory unpolled.
    Slice v;
    // The max keeps a negative n from turning into a huge unsigned size.
    v.reserve(static_cast<std::size_t>(std::max(n, 0)));
    inStretchesPolled(n, [&](int begin, int end) {
        for (int k = begin; k < end; ++k)
            v.push_back(data[k * stride]);
    });
    return v;
}

// The view points into m's own storage, so it must not outlive m or a change of its size. In a 3
// by 4 matrix, row 1 is read at offsets 1, 4, 7 and 10: base + 1 with stride 3.
StatisticsData::View StatisticsData::view(const NVRMatrixDouble& m, int dim, int index)
{
    const double* base = m.eigen().data();
    if (dim == 1)
        return View{base + static_cast<std::ptrdiff_t>(index) * m.rows(), m.rows(), 1};
    // A one-row matrix gets stride 1, which lets sum and variance take their contiguous paths; the
    // max keeps the stride at 1 for a matrix without rows.
    if (dim == 2)
        return View{base + index, m.cols(), std::max<std::ptrdiff_t>(m.rows(), 1)};
    return View{base + index, 1, 1};
}

Slice StatisticsData::slice(const NVRMatrixDouble& m, int dim, int index)
{
    const int n = sliceLength(m, dim);
    // Appended, not zeroed first: a pass over fresh memory unpolled.
    Slice v;
    v.reserve(static_cast<std::size_t>(n));
    const double* first = m.eigen().data() + (dim == 1 ? std::ptrdiff_t(index) * m.rows() : index);
    // Step 0 belongs to the higher dimensions, where n is 1 and just first[0] is read.
    const std::ptrdiff_t step = dim == 1 ? 1 : dim == 2 ? m.rows() : 0;
    inStretchesPolled(n, [&](int begin, int end) {
        if (step == 1) {
            v.insert(v.end(), first + begin, first + end);
            return;
        }
        for (int k = begin; k < end; ++k)
            v.push_back(first[k * step]);
    });
    return v;
}

// The target's shape decides how much is written: with 5 places, 3 given values are followed by
// two NaN, and 7 given values lose their last two. Every place of the slice is thus written, which
// transform relies on.
void StatisticsData::putSlice(NVRMatrixDouble& m, int dim, int index, const Slice& values)
{
    const int n = sliceLength(m, dim);
    if (n <= 0)
        return;
    // The elements are made writable once, not per element.
    double* data = m.eigen().data();
    double* first = dim == 1 ? data + std::ptrdiff_t(index) * m.rows() : data + index;
    const std::ptrdiff_t step = dim == 1 ? 1 : dim == 2 ? m.rows() : 0;
    const int given = std::min(n, static_cast<int>(values.size()));
    inStretchesPolled(n, [&](int begin, int end) {
        for (int k = begin; k < end; ++k)
            first[k * step] = k < given ? values[std::size_t(k)] : kNaN;
    });
}

// For a 0 by 4 matrix along dimension 1 the result is 1 by 4, or 0 by 4 with keepEmpty. Higher
// dimensions keep the shape, since each element reduces to itself.
NVRMatrixDouble StatisticsData::reducedShape(const NVRMatrixDouble& m, int dim, bool keepEmpty)
{
    const int length = keepEmpty && sliceLength(m, dim) == 0 ? 0 : 1;
    if (dim == 1)
        return NVRMatrixDouble(length, m.cols());
    if (dim == 2)
        return NVRMatrixDouble(m.rows(), length);
    return NVRMatrixDouble(m.rows(), m.cols());
}

// The reduced matrix is one row, one column or the full shape, so slice s belongs at linear place
// s in all three. f is also called for empty slices: a 0 by 4 matrix along dimension 1 gives four
// calls with n = 0, and f decides their value.
NVRMatrixDouble StatisticsData::reduce(const NVRMatrixDouble& m, int dim,
                                       const std::function<double(const View&)>& f)
{
    NVRMatrixDouble out = reducedShape(m, dim);
    const int count = sliceCount(m, dim);
    double* data = out.eigen().data();
    long long work = 0;
    for (int s = 0; s < count; ++s) {
        data[s] = f(view(m, dim, s));
        pollAfterSlice(&work, sliceLength(m, dim));
    }
    return out;
}

// f works on a copy of each slice, and its answer may differ in length from the slice: putSlice
// pads or cuts it.
NVRMatrixDouble StatisticsData::transform(const NVRMatrixDouble& m, int dim,
                                          const std::function<Slice(const Slice&)>& f)
{
    // putSlice writes every element: no zeros first, a pass unpolled.
    NVRMatrixDouble::ensureAllocatable(m.rows(), m.cols());
    NVRMatrixDouble out(Eigen::MatrixXd(m.rows(), m.cols()));
    const int count = sliceCount(m, dim);
    const long long length = sliceLength(m, dim);
    long long work = 0;
    for (int s = 0; s < count; ++s) {
        putSlice(out, dim, s, f(slice(m, dim, s)));
        pollAfterSlice(&work, length);
    }
    return out;
}

// write must fill all n places it is given: the output starts uninitialised, and the row buffer
// still holds the previous row's values.
NVRMatrixDouble StatisticsData::transformInto(const NVRMatrixDouble& m, int dim, const SliceWriter& write)
{
    const Eigen::MatrixXd& in = m.eigen();
    // Every place is written by `write`: no zeros to fill first.
    Eigen::MatrixXd out(in.rows(), in.cols());
    const long long n = sliceLength(m, dim);
    const int count = sliceCount(m, dim);
    // These slices lie back to back, slice s starting at s * n, so write reads and writes the
    // matrices directly without buffers.
    if (dim != 2 || in.rows() == 1) {
        // Slices one after the other: columns, a row vector, single elements.
        long long work = 0;
        for (int s = 0; s < count; ++s) {
            write(in.data() + s * n, n, out.data() + s * n);
            pollAfterSlice(&work, n);
        }
        return NVRMatrixDouble(std::move(out));
    }
    // Rows are spread through the storage, so each is gathered into one buffer and scattered from
    // the other; both are reused for all rows.
    Slice row(static_cast<std::size_t>(n));
    Slice written(static_cast<std::size_t>(n));
    long long work = 0;
    for (int s = 0; s < count; ++s) {
        pollAfterSlice(&work, n);
        for (long long j = 0; j < n; ++j)
            row[std::size_t(j)] = in(s, j);
        write(row.data(), n, written.data());
        for (long long j = 0; j < n; ++j)
            out(s, j) = written[std::size_t(j)];
    }
    return NVRMatrixDouble(std::move(out));
}

Result StatisticsData::valueResult(NVRMatrixDouble&& m)
{
    // An int32 value keeps the matrix form that carries its class.
    if (m.rows() == 1 && m.cols() == 1 && !m.isInt32())
        return doubleResult(m(0, 0));
    return matrixResult(std::move(m));
}

// Moves the larger matrices out of outputs. The first output also becomes the result's plain
// value, for use where a single value is wanted; with no outputs the result is still a success.
Result StatisticsData::multiResult(std::vector<NVRMatrixDouble>&& outputs)
{
    Result r;
    for (NVRMatrixDouble& m : outputs) {
        if (m.rows() == 1 && m.cols() == 1 && !m.isInt32()) {
            r.values << QVariant(m(0, 0));
            r.valueTypes << DoubleType;
        } else {
            r.values << QVariant::fromValue(std::move(m));
            r.valueTypes << MatrixType;
        }
    }
    r.status = Success;
    r.isMultiOutput = true;
    if (!r.values.isEmpty()) {
        r.setValue(r.values.front());
        r.valueType = r.valueTypes.front();
    }
    return r;
}

// Strided values are added first to last from 0, the order RowFolds::sums uses for rows.
double StatisticsData::sum(const View& v)
{
    if (v.stride == 1)
        return LongPairwiseSum::of(v.data, v.n);
    // Strided: a row of a matrix of few rows may hold ~10^8 elements.
    double s = 0.0;
    inStretchesPolled(v.n, [&](int begin, int end) {
        for (int k = begin; k < end; ++k)
            s += v[k];
    });
    return s;
}

double StatisticsData::mean(const View& v)
{
    return v.n == 0 ? kNaN : sum(v) / static_cast<double>(v.n);
}

// Takes its own copy because the selection reorders the values. NaN is ruled out first, as it has
// no place in the ordering the selection needs.
double StatisticsData::median(Slice v)
{
    if (v.empty() || hasNaN(v))
        return kNaN;
    const std::size_t n = v.size();
    const std::size_t mid = n / 2;
    InterruptibleSort::nthElement(v.begin(), v.begin() + std::ptrdiff_t(mid), v.end());
    const double upper = v[mid];
    if (n % 2)
        return upper;
    // After the selection nothing before mid exceeds v[mid], so the largest of that part is the
    // lower middle value. For 5, 1, 4, 2 the upper is 4 and the lower 2, giving 3.
    const double lower = *std::max_element(v.begin(), v.begin() + std::ptrdiff_t(mid));
    return (lower + upper) / 2.0;
}

// Normalisation 1 divides by n, any other value by n - 1: for 1, 2, 3, 4 the mean is 2.5 and the
// squares sum to 5, giving 1.25 or 5/3.
double StatisticsData::variance(const View& v, int normalisation)
{
    const int n = v.n;
    if (n == 0)
        return kNaN;
    const double m = mean(v);
    // Answered here because n - 1 would divide by zero; a lone NaN or infinity gives NaN.
    if (n == 1)
        return std::isfinite(m) ? 0.0 : kNaN;
    double ss = 0.0;
    constexpr int kPolledFrom = 1 << 20;
    // From about a million contiguous elements the polled loop takes over from Eigen's expression,
    // which cannot be interrupted midway.
    if (v.stride == 1 && n >= kPolledFrom) {
        ss = squaredDeviationsPolled(v.data, n, m);
    } else if (v.stride == 1) {
        ss = (Eigen::Map<const Eigen::ArrayXd>(v.data, n) - m).square().sum();
    } else {
        for (int k = 0; k < n; ++k) {
            if (InterruptPoll::requestedEvery(k + 1, 1 << 18))
                throw InterruptPoll::Stopped();
            ss += (v[k] - m) * (v[k] - m);
        }
    }
    return ss / (normalisation == 1 ? double(n) : double(n - 1));
}

bool StatisticsData::hasNaN(const Slice& v)
{
    return std::any_of(v.begin(), v.end(), [](double x) { return std::isnan(x); });
}

// Keeps the order of the rest, infinities included. A slice of nothing but NaN comes back empty,
// which median answers with NaN.
Slice StatisticsData::withoutNaN(const Slice& v)
{
    Slice out;
    out.reserve(v.size());
    inStretchesPolled(static_cast<int>(v.size()), [&](int begin, int end) {
        for (int k = begin; k < end; ++k)
            if (!std::isnan(v[std::size_t(k)]))
                out.push_back(v[std::size_t(k)]);
    });
    return out;
}
