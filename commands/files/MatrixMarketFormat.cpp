#include "commands/files/MatrixMarketFormat.h"

#include "commands/files/MatrixFileText.h"
#include "commands/files/MatrixTriplets.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

namespace {

enum Symmetry { General = 0, Symmetric = 1, SkewSymmetric = 2, Hermitian = 3 };
enum Field { Real = 0, Complex = 1, Integer = 2, Pattern = 3 };

bool fail(QString& error, const QString& text)
{
    error = text;
    return false;
}

bool isSkippable(const QString& trimmed)
{
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('%'));
}

int nextDataLine(const QStringList& lines, int from)
{
    while (from < lines.size() && isSkippable(lines[from].trimmed()))
        ++from;
    return from;
}

QString lineError(int index, const QString& what)
{
    return QCoreApplication::translate("MatrixMarketFormat", "Matrix Market line %1: %2").arg(index + 1).arg(what);
}

bool readSizeLine(QString& error, const QStringList& lines, int& at, MatrixMarketHeader& h)
{
    at = nextDataLine(lines, at);
    const QStringList f = at < lines.size() ? MatrixFileText::fields(lines[at]) : QStringList();
    const int wanted = h.isArray ? 2 : 3;
    if (f.size() != wanted)
        return fail(error, h.isArray ? QCoreApplication::translate("MatrixMarketFormat", "Invalid size line in array format")
                                     : QCoreApplication::translate("MatrixMarketFormat", "Invalid size line in coordinate format"));
    bool ok = MatrixFileText::toInteger(f[0], h.rows) && MatrixFileText::toInteger(f[1], h.cols);
    if (!h.isArray)
        ok = ok && MatrixFileText::toInteger(f[2], h.nnz) && h.nnz >= 0;
    if (!ok)
        return fail(error, h.isArray ? QCoreApplication::translate("MatrixMarketFormat", "Invalid size line in array format")
                                     : QCoreApplication::translate("MatrixMarketFormat", "Invalid size line in coordinate format"));
    // Checked before any product of the sizes, which could overflow.
    if (!MatrixTriplets::checkSize(error, h.rows, h.cols))
        return false;
    if (h.isArray)
        h.nnz = h.rows * h.cols;
    if (h.symmetry != General && h.rows != h.cols)
        return fail(error, QCoreApplication::translate("MatrixMarketFormat", "A symmetric Matrix Market matrix must be square"));
    ++at;
    return true;
}

} // namespace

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
    h.field = int(fields.indexOf(t[3]));
    h.symmetry = int(symmetries.indexOf(t[4]));
    return h.field >= 0 && h.symmetry >= 0;
}

bool MatrixMarketFormat::load(QString& error, const QString& path, NVRMatrixDouble& matrix)
{
    QStringList lines;
    if (!MatrixFileText::readLines(error, path, lines))
        return false;
    int at = 0;
    while (at < lines.size() && !lines[at].trimmed().startsWith(QLatin1String("%%MatrixMarket")))
        ++at;
    if (at == lines.size())
        return fail(error, QCoreApplication::translate("MatrixMarketFormat", "Invalid size line in coordinate format"));
    MatrixMarketHeader h;
    if (!parseBanner(lines[at].trimmed(), h))
        return fail(error, QCoreApplication::translate("MatrixMarketFormat", "Invalid Matrix Market header"));
    if (h.field == Complex)
        return fail(error, QCoreApplication::translate("MatrixMarketFormat", "Complex Matrix Market files are not supported"));
    if (h.isArray && h.field == Pattern)
        return fail(error, QCoreApplication::translate("MatrixMarketFormat", "Invalid Matrix Market header"));
    ++at;
    if (!readSizeLine(error, lines, at, h))
        return false;
    return h.isArray ? readArray(error, lines, at, h, matrix)
                     : readCoordinate(error, lines, at, h, matrix);
}

bool MatrixMarketFormat::readArray(QString& error, const QStringList& lines, int from,
                                   const MatrixMarketHeader& h, NVRMatrixDouble& matrix)
{
    // Stored columns: all rows (general), from the diagonal down (symmetric,
    // hermitian) or below the diagonal (skew-symmetric).
    const long long skip = h.symmetry == SkewSymmetric ? 1 : 0;
    const long long n = h.rows; // square unless general
    const long long expected = h.symmetry == General ? h.rows * h.cols
                               : skip ? n * (n - 1) / 2 : n * (n + 1) / 2;
    QList<int> valueLines;
    for (int i = from; i < lines.size(); ++i)
        if (!isSkippable(lines[i].trimmed()))
            valueLines << i;
    if (valueLines.size() != expected)
        return fail(error, QCoreApplication::translate("MatrixMarketFormat", "Matrix Market array holds %1 values, "
                                                                              "its size line declares %2").arg(valueLines.size()).arg(expected));
    NVRMatrixDouble m = NVRMatrixDouble::zeros(int(h.rows), int(h.cols));
    int k = 0;
    for (int c = 0; c < h.cols; ++c) {
        for (int r = h.symmetry == General ? 0 : c + int(skip); r < h.rows; ++r) {
            const int line = valueLines[k++];
            double v = 0;
            const QStringList f = MatrixFileText::fields(lines[line]);
            if (f.size() != 1 || !MatrixFileText::toNumber(f[0], v))
                return fail(error, lineError(line, QCoreApplication::translate("MatrixMarketFormat", "not a number: %1")
                                                       .arg(lines[line].trimmed())));
            m(r, c) = v;
            if (r != c && h.symmetry != General)
                m(c, r) = h.symmetry == SkewSymmetric ? -v : v;
        }
    }
    matrix = std::move(m);
    return true;
}

bool MatrixMarketFormat::readCoordinate(QString& error, const QStringList& lines, int from,
                                        const MatrixMarketHeader& h, NVRMatrixDouble& matrix)
{
    std::vector<MatrixTriplet> entries;
    entries.reserve(std::size_t(qMin<long long>(h.nnz, lines.size())) * 2);
    const int wanted = h.field == Pattern ? 2 : 3;
    long long count = 0;
    for (int i = from; i < lines.size(); ++i) {
        if (isSkippable(lines[i].trimmed()))
            continue;
        if (count == h.nnz)
            return fail(error, lineError(i, QCoreApplication::translate("MatrixMarketFormat", "more entries than the %1 declared")
                                                .arg(h.nnz)));
        const QStringList f = MatrixFileText::fields(lines[i]);
        long long r = 0, c = 0;
        double v = 1.0;
        if (f.size() != wanted || !MatrixFileText::toInteger(f[0], r)
            || !MatrixFileText::toInteger(f[1], c)
            || (wanted == 3 && !MatrixFileText::toNumber(f[2], v)))
            return fail(error, lineError(i, QCoreApplication::translate("MatrixMarketFormat", "malformed entry: %1").arg(lines[i].trimmed())));
        if (r < 1 || c < 1 || r > h.rows || c > h.cols)
            return fail(error, lineError(i, QCoreApplication::translate("MatrixMarketFormat", "entry (%1, %2) lies outside the %3 x %4 matrix")
                                                .arg(r).arg(c).arg(h.rows).arg(h.cols)));
        if (h.symmetry == SkewSymmetric && r == c)
            return fail(error, lineError(i, QCoreApplication::translate("MatrixMarketFormat", "a skew-symmetric matrix stores no diagonal")));
        entries.push_back({std::int32_t(r - 1), std::int32_t(c - 1), v});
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
    text += QStringLiteral("%1 %2 %3\n").arg(matrix.rows()).arg(matrix.cols())
                .arg(MatrixFileText::countStored(matrix));
    return MatrixFileText::saveEntries(error, path, text.toUtf8(), matrix, 1);
}
