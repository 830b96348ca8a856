/*
 * Reads and writes real matrices as Matrix Market text. Loading finds the banner, takes layout,
 * field and symmetry from it, reads the size line and hands the rest to the array or the
 * coordinate reader, moving one line position forward from step to step. Both readers fill in the
 * mirrored half of a symmetric matrix themselves, so the caller receives a full matrix, assigned
 * only once the body has been accepted. Saving builds the header text here and leaves the entries
 * to MatrixFileText.
 */
#include "commands/files/MatrixMarketFormat.h"

#include "commands/files/ByteLines.h"
#include "commands/files/MatrixFileText.h"
#include "commands/files/MatrixTriplets.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

namespace {

// The numbers of both enums are positions in parseBanner's word lists. Reordering one side without
// the other would load files with the wrong symmetry or field.
enum Symmetry { General = 0, Symmetric = 1, SkewSymmetric = 2, Hermitian = 3 };
enum Field { Real = 0, Complex = 1, Integer = 2, Pattern = 3 };

bool fail(QString& error, const QString& text)
{
    error = text;
    return false;
}

int nextDataLine(const ByteLines& lines, int from)
{
    while (from < lines.size() && lines.isSkippable(from))
        ++from;
    return from;
}

// The fields of line i (at most `max` kept); the count, or -1 past `max`.
int fieldsOf(const ByteLines& lines, int i, std::string_view* out, int max)
{
    // A negative count sends the line to the slower split below. A count above max becomes -1, so
    // a line with surplus fields fails the callers' comparison with the number they want.
    const int count = lines.fields(i, out, max);
    if (count >= 0)
        return count <= max ? count : -1;
    // Unicode blanks: the text's own splitting.
    static thread_local QList<QByteArray> held;
    // The views handed out point into held, which therefore outlives the call. The next line split
    // this way on the same thread invalidates them, so fields must be used before another line is
    // asked for.
    held.clear();
    const QStringList f = MatrixFileText::fields(lines.text(i));
    if (f.size() > max)
        return -1;
    for (const QString& field : f)
        held << field.toUtf8();
    for (int k = 0; k < held.size(); ++k)
        out[k] = std::string_view(held[k].constData(), std::size_t(held[k].size()));
    return static_cast<int>(held.size());
}

QString lineError(int index, const QString& what)
{
    return QCoreApplication::translate("MatrixMarketFormat", "Matrix Market line %1: %2").arg(index + 1).arg(what);
}

// On success `at` has moved past the size line, so the body readers can start there.
bool readSizeLine(QString& error, const ByteLines& lines, int& at, MatrixMarketHeader& h)
{
    at = nextDataLine(lines, at);
    std::string_view f[3];
    // Three fields are allowed even in array layout, so a third number there gives 3 against the
    // wanted 2 and is refused. Running out of lines counts as 0 fields and fails the same way.
    const int count = at < lines.size() ? fieldsOf(lines, at, f, 3) : 0;
    const int wanted = h.isArray ? 2 : 3;
    if (count != wanted)
        return fail(error, h.isArray ? QCoreApplication::translate("MatrixMarketFormat", "Invalid size line in array format")
                                     : QCoreApplication::translate("MatrixMarketFormat", "Invalid size line in coordinate format"));
    bool ok = ByteLines::toInteger(f[0], h.rows) && ByteLines::toInteger(f[1], h.cols);
    if (!h.isArray)
        ok = ok && ByteLines::toInteger(f[2], h.nnz) && h.nnz >= 0;
    if (!ok)
        return fail(error, h.isArray ? QCoreApplication::translate("MatrixMarketFormat", "Invalid size line in array format")
                                     : QCoreApplication::translate("MatrixMarketFormat", "Invalid size line in coordinate format"));
    // Checked before any product of the sizes, which could overflow.
    if (!MatrixTriplets::checkSize(error, h.rows, h.cols))
        return false;
    if (h.isArray)
        h.nnz = h.rows * h.cols;
    // Mirroring writes (c, r) for an entry (r, c), which is sure to lie inside the matrix only
    // when it is square.
    if (h.symmetry != General && h.rows != h.cols)
        return fail(error, QCoreApplication::translate("MatrixMarketFormat", "A symmetric Matrix Market matrix must be square"));
    ++at;
    return true;
}

} // namespace

// Words are compared with exact case and those after the fifth are ignored. On false the header
// may be partly filled in and must not be used.
bool MatrixMarketFormat::parseBanner(const QString& banner, MatrixMarketHeader& h)
{
    const QStringList t = MatrixFileText::fields(banner);
    if (t.size() < 5 || t[0] != QLatin1String("%%MatrixMarket") || t[1] != QLatin1String("matrix"))
        return false;
    if (t[2] == QLatin1String("coordinate"))
        h.isArray = false;
    else if (t[2] == QLatin1String("array"))
        h.isArray = true;
    else
        return false;
    static const QStringList fields = {QStringLiteral("real"), QStringLiteral("complex"),
                                       QStringLiteral("integer"), QStringLiteral("pattern")};
    static const QStringList symmetries = {QStringLiteral("general"), QStringLiteral("symmetric"),
                                           QStringLiteral("skew-symmetric"),
                                           QStringLiteral("hermitian")};
    // indexOf gives -1 for an unknown word, which the return line turns into a refusal;
    // skew-symmetric gives 2, the value of SkewSymmetric.
    h.field = int(fields.indexOf(t[3]));
    h.symmetry = int(symmetries.indexOf(t[4]));
    return h.field >= 0 && h.symmetry >= 0;
}

bool MatrixMarketFormat::load(QString& error, const QString& path, NVRMatrixDouble& matrix)
{
    QByteArray bytes;
    if (!MatrixFileText::readBytes(error, path, bytes))
        return false;
    const ByteLines lines(std::move(bytes));
    int at = 0;
    // Lines ahead of the banner are passed over. The banner starts with a percent sign just as
    // comments do, so it is searched for by its text and not through nextDataLine.
    while (at < lines.size() && !lines.text(at).trimmed().startsWith(QLatin1String("%%MatrixMarket")))
        ++at;
    if (at == lines.size())
        return fail(error, QCoreApplication::translate("MatrixMarketFormat", "Invalid size line in coordinate format"));
    MatrixMarketHeader h;
    if (!parseBanner(lines.text(at).trimmed(), h))
        return fail(error, QCoreApplication::translate("MatrixMarketFormat", "Invalid Matrix Market header"));
    if (h.field == Complex)
        return fail(error, QCoreApplication::translate("MatrixMarketFormat", "Complex Matrix Market files are not supported"));
    // A pattern file lists positions without values, while the array layout has values without
    // positions, so the two cannot be combined.
    if (h.isArray && h.field == Pattern)
        return fail(error, QCoreApplication::translate("MatrixMarketFormat", "Invalid Matrix Market header"));
    ++at;
    if (!readSizeLine(error, lines, at, h))
        return false;
    return h.isArray ? readArray(error, lines, at, h, matrix)
                     : readCoordinate(error, lines, at, h, matrix);
}

bool MatrixMarketFormat::readArray(QString& error, const ByteLines& lines, int from,
                                   const MatrixMarketHeader& h, NVRMatrixDouble& matrix)
{
    // Stored columns: all rows (general), from the diagonal down (symmetric,
    // hermitian) or below the diagonal (skew-symmetric).
    const long long skip = h.symmetry == SkewSymmetric ? 1 : 0;
    const long long n = h.rows; // square unless general
    // For n = 3 this gives 6 values for symmetric or hermitian and 3 for skew-symmetric. It must
    // equal the number of elements the loops below visit, because k indexes valueLines without a
    // bounds check.
    const long long expected = h.symmetry == General ? h.rows * h.cols
                               : skip ? n * (n - 1) / 2 : n * (n + 1) / 2;
    std::vector<int> valueLines;
    for (int i = from; i < lines.size(); ++i)
        if (!lines.isSkippable(i))
            valueLines.push_back(i);
    if (static_cast<long long>(valueLines.size()) != expected)
        return fail(error, QCoreApplication::translate("MatrixMarketFormat", "Matrix Market array holds %1 values, "
                                                                              "its size line declares %2").arg(valueLines.size()).arg(expected));
    // Values go into a local matrix, so a bad number halfway leaves the caller's matrix as it was.
    // The zeros also supply the skew-symmetric diagonal, which the file does not store.
    NVRMatrixDouble result = NVRMatrixDouble::zeros(int(h.rows), int(h.cols));
    Eigen::MatrixXd& m = result.eigen();
    std::size_t k = 0;
    for (int c = 0; c < h.cols; ++c) {
        // Columns run outermost because the values are stored column by column. A 3 x 3 symmetric
        // file fills (0,0), (1,0), (2,0), (1,1), (2,1), (2,2) in that order.
        for (int r = h.symmetry == General ? 0 : c + int(skip); r < h.rows; ++r) {
            const int line = valueLines[k++];
            double v = 0;
            std::string_view f[1];
            if (fieldsOf(lines, line, f, 1) != 1 || !ByteLines::toNumber(f[0], v))
                return fail(error, lineError(line, QCoreApplication::translate("MatrixMarketFormat", "not a number: %1")
                                                       .arg(lines.text(line).trimmed())));
            m(r, c) = v;
            // Hermitian is mirrored like symmetric, since the conjugate of a real value is the
            // value itself.
            if (r != c && h.symmetry != General)
                m(c, r) = h.symmetry == SkewSymmetric ? -v : v;
        }
    }
    matrix = std::move(result);
    return true;
}

bool MatrixMarketFormat::readCoordinate(QString& error, const ByteLines& lines, int from,
                                        const MatrixMarketHeader& h, NVRMatrixDouble& matrix)
{
    std::vector<MatrixTriplet> entries;
    // The declared count is capped by the lines really present, so a huge number in the size line
    // cannot force a huge reservation. Symmetric kinds may need a second slot for each entry.
    entries.reserve(std::size_t(qMin<long long>(h.nnz, lines.size())) * (h.symmetry == General ? 1 : 2));
    const int wanted = h.field == Pattern ? 2 : 3;
    long long count = 0;
    for (int i = from; i < lines.size(); ++i) {
        if (InterruptPoll::requestedEvery(i))
            return fail(error, NVRExpressionEvaluator::interruptedMessage());
        if (lines.isSkippable(i))
            continue;
        // Tested before parsing, so a surplus line is reported as surplus even if it is malformed
        // too.
        if (count == h.nnz)
            return fail(error, lineError(i, QCoreApplication::translate("MatrixMarketFormat", "more entries than the %1 declared")
                                                .arg(h.nnz)));
        std::string_view f[3];
        long long r = 0, c = 0;
        // Pattern entries carry no value and keep this 1.0.
        double v = 1.0;
        if (fieldsOf(lines, i, f, 3) != wanted || !ByteLines::toInteger(f[0], r)
            || !ByteLines::toInteger(f[1], c)
            || (wanted == 3 && !ByteLines::toNumber(f[2], v)))
            return fail(error, lineError(i, QCoreApplication::translate("MatrixMarketFormat", "malformed entry: %1").arg(lines.text(i).trimmed())));
        // File indexes are 1-based. The range is checked on the long long values, before they are
        // narrowed to 32 bits below.
        if (r < 1 || c < 1 || r > h.rows || c > h.cols)
            return fail(error, lineError(i, QCoreApplication::translate("MatrixMarketFormat", "entry (%1, %2) lies outside the %3 x %4 matrix")
                                                .arg(r).arg(c).arg(h.rows).arg(h.cols)));
        if (h.symmetry == SkewSymmetric && r == c)
            return fail(error, lineError(i, QCoreApplication::translate("MatrixMarketFormat", "a skew-symmetric matrix stores no diagonal")));
        entries.push_back({std::int32_t(r - 1), std::int32_t(c - 1), v});
        // The entry "3 1 5.0" of a symmetric file becomes (2,0) and (0,2), both 5.0;
        // skew-symmetric makes the second -5.0. A diagonal entry is added once, because toMatrix
        // sums repeated positions and would double it.
        if (r != c && h.symmetry != General)
            entries.push_back({std::int32_t(c - 1), std::int32_t(r - 1),
                               h.symmetry == SkewSymmetric ? -v : v});
        ++count;
    }
    if (count != h.nnz)
        return fail(error, QCoreApplication::translate("MatrixMarketFormat", "Matrix Market file ends after %1 of %2 entries")
                               .arg(count).arg(h.nnz));
    return MatrixTriplets::toMatrix(error, h.rows, h.cols, entries, matrix);
}

bool MatrixMarketFormat::save(QString& error, const QString& path, const NVRMatrixDouble& matrix,
                              const QString& comment)
{
    QString text = QStringLiteral("%%MatrixMarket matrix coordinate real general\n");
    if (!comment.isEmpty())
        text += QStringLiteral("% ") + comment + QLatin1Char('\n');
    text += QStringLiteral("% Generated by Nuvrel\n");
    // load accepts only a body with exactly the declared number of entries, so this count must
    // follow the same rule as the entries that saveEntries writes.
    text += QStringLiteral("%1 %2 %3\n").arg(matrix.rows()).arg(matrix.cols())
                .arg(MatrixFileText::countStored(matrix));
    return MatrixFileText::saveEntries(error, path, text.toUtf8(), matrix, 1);
}
