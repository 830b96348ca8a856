#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class NVRExpressionEvaluator;

// Argument readers and slice walks shared by the statistics, calculus and
// signal families. Readers read an argument the call has evaluated.
class StatisticsData {
public:
    using Result = EvaluationResult;
    using Slice = std::vector<double>;

    // One slice of a matrix in place: n elements `stride` apart.
    struct View {
        const double* data = nullptr;
        int n = 0;
        std::ptrdiff_t stride = 1;
        double operator[](int k) const { return data[k * stride]; }
        Slice copy() const;
    };

    // A matrix, a number or a logical value (as 1 x 1); anything else gives
    // `message` with status 4.
    static bool readData(const Result& value, const QString& message, NVRMatrixDouble* out, Result* failure);
    // As readData, and a complex number or matrix too: its real part in
    // *out, its imaginary part in *imag, and *complex set.
    static bool numericDataOf(const Result& r, const QString& message, NVRMatrixDouble* out, NVRMatrixDouble* imag,
                              bool* complex, Result* failure);
    // A positive integer dimension; anything else gives `message`.
    static bool readDimension(const Result& value, const QString& message, int* out, Result* failure);
    // A number (also a 1 x 1 matrix or a logical value).
    static bool readNumber(const Result& value, const QString& message, double* out, Result* failure);
    // An option word: the text a text value holds, lower-cased and
    // trimmed; empty for a value that is no text.
    static QString optionWord(const Result& value);
    // The language's default dimension: the first whose size is not 1
    // (1 for a scalar).
    static int firstNonSingleton(const NVRMatrixDouble& m);
    // Number of slices and slice length along `dim` (dimensions above 2 have
    // slices of one element).
    static Slice slice(const NVRMatrixDouble& m, int dim, int index);
    static View view(const NVRMatrixDouble& m, int dim, int index);
    static void putSlice(NVRMatrixDouble& m, int dim, int index, const Slice& values);
    static int sliceCount(const NVRMatrixDouble& m, int dim);
    static int sliceLength(const NVRMatrixDouble& m, int dim);
    // Shape of a reduction along dim: that dimension becomes 1 (or stays 0
    // when `keepEmpty` and the slices have no elements).
    static NVRMatrixDouble reducedShape(const NVRMatrixDouble& m, int dim, bool keepEmpty = false);

    // One value per slice along dim.
    static NVRMatrixDouble reduce(const NVRMatrixDouble& m, int dim,
                                  const std::function<double(const View&)>& f);
    // Each slice replaced by the transform's output of the same length.
    static NVRMatrixDouble transform(const NVRMatrixDouble& m, int dim,
                                     const std::function<Slice(const Slice&)>& f);
    // The same written in place: write(in, n, out) fills the n places at
    // out from the n elements at in, both contiguous (a row of a matrix
    // goes through a copy; a column or a vector is read where it is).
    using SliceWriter = std::function<void(const double* in, long long n, double* out)>;
    static NVRMatrixDouble transformInto(const NVRMatrixDouble& m, int dim, const SliceWriter& write);

    // A 1 x 1 matrix as a number, anything else as a matrix.
    static Result valueResult(NVRMatrixDouble&& m);
    // Several outputs; the first is also the value.
    static Result multiResult(std::vector<NVRMatrixDouble>&& outputs);

    // Basic slice statistics (NaN propagates unless noted).
    static double sum(const View& v);
    static double mean(const View& v);
    static double median(Slice v);
    // Sum of squared deviations over n - 1 (w 0) or n (w 1).
    static double variance(const View& v, int normalisation);
    static View whole(const Slice& v) { return View{v.data(), static_cast<int>(v.size()), 1}; }
    static bool hasNaN(const Slice& v);
    static Slice withoutNaN(const Slice& v);

private:
    // The real data an evaluated value holds (see readData).
    static bool realData(const Result& r, const QString& message, NVRMatrixDouble* out, Result* failure);
};
