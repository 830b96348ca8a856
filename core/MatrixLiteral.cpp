#include "core/MatrixLiteral.h"

#include "core/BulkText.h"
#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/Int32Values.h"
#include "core/LogicalValues.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"
#include "core/SizeMismatch.h"
#include "core/TextCodes.h"
#include "core/TextTarget.h"
#include "core/VariantValues.h"

#include <QVarLengthArray>

#include <algorithm>
#include <limits>

using Result = EvaluationResult;

namespace {

// One element of a literal: its real part and, for a complex element, its
// imaginary part (a real element's is zero and never built).
// Texts side by side. Texts held one byte a character are joined as bytes
// when every part is plain ASCII; otherwise as QStrings.
QVariant joinedTexts(const std::vector<QVariant>& texts)
{
    bool anyCompact = false;
    bool allAscii = true;
    for (const QVariant& t : texts) {
        if (CompactText::of(t))
            anyCompact = true;
        else
            allAscii = allAscii && QtPrivate::isAscii(QStringView(*static_cast<const QString*>(t.constData())));
    }
    if (anyCompact && allAscii) {
        std::vector<QByteArray> narrowed;
        narrowed.reserve(texts.size());
        std::vector<QByteArrayView> parts;
        for (const QVariant& t : texts) {
            if (const CompactText* c = CompactText::of(t)) {
                parts.emplace_back(c->data(), c->size());
            } else {
                narrowed.push_back(static_cast<const QString*>(t.constData())->toLatin1());
                parts.emplace_back(narrowed.back());
            }
        }
        return CompactText::hold(BulkText::joinedBytes(parts));
    }
    std::vector<QString> wide;
    wide.reserve(texts.size());
    for (const QVariant& t : texts)
        wide.push_back(t.toString());
    return QVariant(BulkText::joined(wide));
}

struct Piece {
    NVRMatrixDouble re;
    NVRMatrixDouble im;
    bool complex = false;
    // A text whose character codes are made only when it joins numbers.
    QVariant text;
    bool codesPending = false;
};

// Only empty pieces: they join as their shapes do (zeros(0, 3) beside
// itself is 0 x 6, zeros(1, 0) above itself 2 x 0), [] taking no part.
// Pieces that do not line up, or none but [], give 0 x 0.
void emptyExtent(const std::vector<Piece>& pieces, bool vertical, int* rows, int* cols)
{
    int across = -1;
    long long along = 0;
    for (const Piece& p : pieces) {
        if (p.re.rows() == 0 && p.re.cols() == 0)
            continue;
        const int shared = vertical ? p.re.cols() : p.re.rows();
        if (across >= 0 && shared != across)
            across = -2;
        if (across == -2)
            break;
        across = shared;
        along += vertical ? p.re.rows() : p.re.cols();
    }
    if (across < 0 || along > std::numeric_limits<int>::max())
        across = along = 0;
    *rows = vertical ? int(along) : across;
    *cols = vertical ? across : int(along);
}

// The extent of pieces side by side (vertical: one below the other); empty
// pieces take no room, and pieces all empty join as their shapes do.
bool joinedExtent(const std::vector<Piece>& pieces, bool vertical, int* rows, int* cols, QString* error)
{
    int across = -1;  // the extent every piece shares
    int along = 0;
    for (const Piece& p : pieces) {
        if (p.re.isEmpty())
            continue;
        const int shared = vertical ? p.re.cols() : p.re.rows();
        if (across >= 0 && shared != across) {
            *error = vertical ? SizeMismatch::concatenation(true, along, across, p.re.rows(), p.re.cols())
                              : SizeMismatch::concatenation(false, across, along, p.re.rows(), p.re.cols());
            return false;
        }
        across = shared;
        along += vertical ? p.re.rows() : p.re.cols();
    }
    if (across < 0) {
        emptyExtent(pieces, vertical, rows, cols);
        return true;
    }
    *rows = vertical ? along : across;
    *cols = vertical ? across : along;
    return true;
}

// Elements of a piece from which it is copied over the cores.
constexpr long long kCopyInParallelFrom = 1 << 18;

// A lone non-empty block shared rather than copied, as a plain double matrix.
NVRMatrixDouble sharedWhole(const NVRMatrixDouble& block)
{
    NVRMatrixDouble shared = block;
    shared.resetShape();
    shared.setLogical(false);
    return shared;
}

// Copies an h x w block (zeros when `from` is null) to `to`, whose columns
// are `stride` apart; a large block goes over the cores, a few columns per
// block of work, and Ctrl+C stops it between them.
void copyBlock(const double* from, long long h, long long w, double* to, long long stride)
{
    const long long block = std::max(1LL, (1LL << 13) / std::max(h, 1LL));
    ParallelElements::run(w, h * w >= kCopyInParallelFrom ? 2 : w + 1, block, [&](long long first, long long last) {
        for (long long j = first; j < last; ++j) {
            double* column = to + j * stride;
            if (from)
                std::copy(from + j * h, from + (j + 1) * h, column);
            else
                std::fill(column, column + h, 0.0);
        }
    });
}

// One part (real or imaginary) of pieces joined, copied a whole block at a
// time; a lone non-empty piece is shared rather than copied.
NVRMatrixDouble joinedPart(const std::vector<Piece>& pieces, bool vertical, bool imaginary, int rows, int cols)
{
    const Piece* lone = nullptr;
    int filled = 0;
    for (const Piece& p : pieces)
        if (!p.re.isEmpty()) {
            lone = &p;
            ++filled;
        }
    if (filled == 1 && (!imaginary || lone->complex))
        return sharedWhole(imaginary ? lone->im : lone->re);
    Eigen::MatrixXd out(rows, cols);
    int at = 0;
    for (const Piece& p : pieces) {
        if (p.re.isEmpty())
            continue;
        const long long h = p.re.rows();
        const long long w = p.re.cols();
        const double* from = imaginary && !p.complex ? nullptr : std::as_const(imaginary ? p.im : p.re).eigen().data();
        copyBlock(from, h, w, vertical ? out.data() + at : out.data() + at * out.rows(), out.rows());
        at += static_cast<int>(vertical ? h : w);
    }
    return NVRMatrixDouble(std::move(out));
}

// Pieces joined into one piece; false with *error when their sizes disagree.
bool join(const std::vector<Piece>& pieces, bool vertical, bool anyComplex, Piece* out, QString* error)
{
    int rows = 0;
    int cols = 0;
    if (!joinedExtent(pieces, vertical, &rows, &cols, error))
        return false;
    out->re = joinedPart(pieces, vertical, false, rows, cols);
    out->complex = anyComplex;
    if (anyComplex)
        out->im = joinedPart(pieces, vertical, true, rows, cols);
    return true;
}

}  // namespace

NVRMatrixDouble MatrixLiteral::joinBlocks(const std::vector<NVRMatrixDouble>& blocks, bool vertical, int rows,
                                          int cols)
{
    if (blocks.size() == 1)
        return sharedWhole(blocks.front());
    Eigen::MatrixXd out(rows, cols);
    long long at = 0;
    for (const NVRMatrixDouble& b : blocks) {
        copyBlock(b.eigen().data(), b.rows(), b.cols(), vertical ? out.data() + at : out.data() + at * out.rows(),
                  out.rows());
        at += vertical ? b.rows() : b.cols();
    }
    return NVRMatrixDouble(std::move(out));
}

namespace {

// Plain real numbers, one row after another, while every element is one.
struct ScalarRows {
    bool plain = true;
    // The numbers row after row, and where each row starts: a small
    // literal is held without an allocation.
    QVarLengthArray<double, 16> values;
    QVarLengthArray<qsizetype, 4> starts;

    void startRow() { starts.push_back(values.size()); }
    void add(double x) { values.push_back(x); }
    qsizetype width(qsizetype row) const
    {
        return (row + 1 < starts.size() ? starts[row + 1] : values.size()) - starts[row];
    }

    // The rows read so far as pieces, for the general join.
    std::vector<std::vector<Piece>> asPieces() const
    {
        std::vector<std::vector<Piece>> pieces;
        for (qsizetype row = 0; row < starts.size(); ++row) {
            std::vector<Piece> line;
            for (qsizetype j = 0; j < width(row); ++j)
                line.push_back({NVRMatrixDouble(1, 1, values[starts[row] + j]), NVRMatrixDouble(), false, QVariant(),
                                false});
            pieces.push_back(std::move(line));
        }
        return pieces;
    }

    // Rows of one length made into their matrix; false when they differ.
    bool joined(NVRMatrixDouble* out) const
    {
        const qsizetype w = width(0);
        for (qsizetype row = 0; row < starts.size(); ++row)
            if (width(row) != w || w == 0)
                return false;
        // Every element is written below: none is zeroed first.
        Eigen::MatrixXd m(starts.size(), w);
        for (qsizetype i = 0; i < starts.size(); ++i)
            for (qsizetype j = 0; j < w; ++j)
                m(i, j) = values[starts[i] + j];
        *out = NVRMatrixDouble(std::move(m));
        return true;
    }
};

}  // namespace

Result MatrixLiteral::joinElements(LiteralElements& rows)
{
    if (rows.rows() == 0)
        return matrixResult(NVRMatrixDouble());
    // Rows are checked as they come (a mismatch is reported before a later
    // row is evaluated) and joined once it is known whether any is complex.
    std::vector<std::vector<Piece>> rowPieces;
    bool allText = true;
    bool anyComplex = false;
    // Logical elements joined with nothing else stay logical; any number makes the whole double.
    bool allLogical = true;
    // One int32 element makes the whole int32, the other numbers rounded into its range.
    bool anyInt32 = false;
    std::vector<QVariant> texts;
    // Rows of plain real numbers are joined without a piece each.
    ScalarRows scalars;
    for (int i = 0; i < rows.rows(); ++i) {
        std::vector<Piece> pieces;
        if (scalars.plain)
            scalars.startRow();
        for (int j = 0; j < rows.columns(i); ++j) {
            double x = 0.0;
            if (scalars.plain && rows.realScalar(i, j, &x)) {
                allLogical = false;
                allText = false;
                scalars.add(x);
                continue;
            }
            Result r = rows.value(i, j);
            if (r.status != Success)
                return r;
            if (scalars.plain && r.value.typeId() == QMetaType::Double) {
                allLogical = false;
                allText = false;
                scalars.add(*static_cast<const double*>(r.value.constData()));
                continue;
            }
            if (scalars.plain) {
                // The rows so far join the general way from here on.
                scalars.plain = false;
                std::vector<std::vector<Piece>> before = scalars.asPieces();
                pieces = std::move(before.back());
                before.pop_back();
                for (std::vector<Piece>& done : before)
                    rowPieces.push_back(std::move(done));
            }
            allLogical = allLogical && LogicalValues::isLogical(r.value);
            anyInt32 = anyInt32 || Int32Values::isInt32(r.value);
            if (CompactText::isText(r.value)) {
                // Its codes are made (and refused when too large for the
                // memory left) only if it joins numbers.
                texts.push_back(r.value);
                Piece piece;
                piece.text = r.value;
                piece.codesPending = true;
                pieces.push_back(std::move(piece));
                continue;
            }
            allText = false;
            if (isComplexMatrix(r.value) || r.value.metaType().id() == nvrComplexTypeId()) {
                if (rows.rows() == 1 && rows.columns(i) == 1)
                    return r;
                NVRComplexMatrix c;
                toComplexMatrix(r.value, &c);
                anyComplex = true;
                pieces.push_back({c.real(), c.imag(), true, QVariant(), false});
                continue;
            }
            NVRMatrixDouble m;
            if (!r.toMatrix(&m, true))
                return makeResult(ArgumentError, NVRExpressionEvaluator::tr("Cannot parse expression: %1").arg(rows.text(i, j)));
            pieces.push_back({std::move(m), NVRMatrixDouble(), false, QVariant(), false});
        }
        if (scalars.plain)
            continue;
        // A single row of texts is joined as text, without codes.
        if (allText && rows.rows() == 1)
            break;
        for (Piece& p : pieces)
            if (p.codesPending)
                p.re = TextCodes::of(p.text.toString());
        int height = 0;
        int width = 0;
        QString mismatch;
        if (!joinedExtent(pieces, false, &height, &width, &mismatch))
            return makeResult(ArgumentError, mismatch);
        rowPieces.push_back(std::move(pieces));
    }
    if (scalars.plain) {
        NVRMatrixDouble joined;
        if (scalars.joined(&joined)) {
            joined.setLogical(false);
            return matrixResult(std::move(joined));
        }
        for (std::vector<Piece>& row : scalars.asPieces()) {
            int height = 0;
            int width = 0;
            QString mismatch;
            if (!joinedExtent(row, false, &height, &width, &mismatch))
                return makeResult(ArgumentError, mismatch);
            rowPieces.push_back(std::move(row));
        }
    }
    if (allText && rows.rows() == 1) {
        Result out;
        out.status = Success;
        out.setValue(joinedTexts(texts));
        out.valueType = StringType;
        return out;
    }
    std::vector<Piece> blockRows(rowPieces.size());
    QString mismatch;
    for (std::size_t k = 0; k < rowPieces.size(); ++k)
        join(rowPieces[k], false, anyComplex, &blockRows[k], &mismatch);
    Piece all;
    if (!join(blockRows, true, anyComplex, &all, &mismatch))
        return makeResult(ArgumentError, mismatch);
    if (anyComplex)
        return valueResult(complexValue(NVRComplexMatrix(std::move(all.re), std::move(all.im)), false));
    NVRMatrixDouble joined(std::move(all.re));
    // A text joined with numbers is a text, the numbers taken as character
    // codes, while it is one row of such codes.
    if (!texts.empty())
        return TextTarget::textOrNumbers(std::move(joined));
    joined.setLogical(allLogical);
    if (anyInt32) {
        Int32Values::mark(&joined);
        return matrixResult(std::move(joined));
    }
    if (allLogical && joined.rows() == 1 && joined.cols() == 1)
        return LogicalValues::scalar(std::as_const(joined)(0, 0) != 0.0);
    return matrixResult(std::move(joined));
}
