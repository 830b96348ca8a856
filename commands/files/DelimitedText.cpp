/*
 * Turns delimited text into a dense matrix and a matrix back into text. read() loads all bytes,
 * readRows() cuts them at newlines, and each line goes to readByteLine() when it and the separator
 * are ASCII, otherwise to readTextLine(); both append to one shared Rows. fillColumns() then
 * spreads the rows, which may differ in length, over a zeroed matrix. The caller's matrix is
 * assigned last, so a failed read leaves it as it was. write() streams numbers through an
 * AtomicFileWriter and succeeds only after commit().
 */
#include "commands/files/DelimitedText.h"

#include "base/AtomicFileWriter.h"

#include "commands/files/MatrixFileText.h"
#include "commands/files/MatrixTriplets.h"
#include "core/NVRMatrixDouble.h"

#include "commands/files/ByteLines.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

namespace {

bool isBlank(char c)
{
    // The carriage return counts as blank because lines are cut at '\n' only: this is what removes
    // the '\r' of a CRLF file.
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view v)
{
    while (!v.empty() && isBlank(v.front()))
        v.remove_prefix(1);
    while (!v.empty() && isBlank(v.back()))
        v.remove_suffix(1);
    return v;
}

bool isAscii(std::string_view v)
{
    for (char c : v)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

QStringList splitLine(const QString& line, QChar separator)
{
    if (separator.isNull())
        return MatrixFileText::fields(line);
    return line.split(separator);
}

// Fields of one trimmed line, as views: split at `separator`, or at runs of
// blanks when it is 0.
void byteFields(std::string_view line, char separator, std::vector<std::string_view>* out)
{
    out->clear();
    if (separator) {
        std::size_t from = 0;
        for (;;) {
            const std::size_t at = line.find(separator, from);
            // An empty piece is kept as a field, also after a trailing separator: "1,,3," gives
            // "1", "", "3" and "", which the caller turns into 1 0 3 0.
            out->push_back(trimmed(line.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from)));
            if (at == std::string_view::npos)
                return;
            from = at + 1;
        }
    }
    std::size_t k = 0;
    while (k < line.size()) {
        while (k < line.size() && isBlank(line[k]))
            ++k;
        const std::size_t begin = k;
        while (k < line.size() && !isBlank(line[k]))
            ++k;
        if (k > begin)
            out->push_back(line.substr(begin, k - begin));
    }
}

// The rows read so far: values one row after another, each row's start.
struct Rows {
    std::vector<double> values;
    // Row r runs from values[starts[r]] up to, but not including, values[starts[r + 1]]; read()
    // adds the closing entry for the last row once the row count has been taken.
    std::vector<std::size_t> starts;
    std::size_t width = 0;

    void endRow(std::size_t begin)
    {
        starts.push_back(begin);
        width = std::max(width, values.size() - begin);
    }
};

QString notANumber(qsizetype line, const QString& field)
{
    // The index is 0-based and counts blank and skipped lines too, so adding 1 gives the line
    // number a text editor shows.
    return QCoreApplication::translate("DelimitedText", "第 %1 行的字段 '%2' 不是数字").arg(line + 1).arg(field);
}

// A line with characters past ASCII goes through the text's own rules.
bool readTextLine(QString& error, std::string_view bytes, qsizetype index, const DelimitedText::Options& options,
                  Rows& rows)
{
    const QString line = QString::fromUtf8(bytes.data(), qsizetype(bytes.size())).trimmed();
    if (line.isEmpty())
        return true;
    const QStringList fields = splitLine(line, options.separator);
    // A line with no field at or past startCol gives no row at all, not a row of zeros: with
    // startCol 2, "5,6" is dropped and "5,6,7" gives the row 7.
    if (fields.size() <= options.startCol)
        return true;
    const std::size_t begin = rows.values.size();
    for (qsizetype k = qMax(0, options.startCol); k < fields.size(); ++k) {
        const QString field = fields[k].trimmed();
        double v = 0.0;
        if (!field.isEmpty() && !MatrixFileText::toNumber(field, v)) {
            error = notANumber(index, field);
            return false;
        }
        rows.values.push_back(v);
    }
    rows.endRow(begin);
    return true;
}

// Takes the same steps as readTextLine() on views into the file's bytes, making no QString unless
// a field fails. Both must keep the same rules for blank lines, startCol and empty fields, since
// one file can use both. fields is scratch space reused from line to line.
bool readByteLine(QString& error, std::string_view bytes, qsizetype index, const DelimitedText::Options& options,
                  char separator, std::vector<std::string_view>& fields, Rows& rows)
{
    const std::string_view line = trimmed(bytes);
    if (line.empty())
        return true;
    byteFields(line, separator, &fields);
    if (qsizetype(fields.size()) <= options.startCol)
        return true;
    const std::size_t begin = rows.values.size();
    for (std::size_t k = std::size_t(qMax(0, options.startCol)); k < fields.size(); ++k) {
        double v = 0.0;
        if (!fields[k].empty() && !ByteLines::toNumber(fields[k], v)) {
            error = notANumber(index, QString::fromLatin1(fields[k].data(), qsizetype(fields[k].size())));
            return false;
        }
        rows.values.push_back(v);
    }
    rows.endRow(begin);
    return true;
}

// The rows into the columns, a band of rows at a time: each column takes a
// short contiguous run, each row is read in order.
void fillColumns(Eigen::MatrixXd& e, const Rows& rows)
{
    constexpr std::size_t kBand = 64;
    const std::size_t count = rows.starts.size() - 1;
    for (std::size_t r0 = 0; r0 < count; r0 += kBand) {
        const std::size_t r1 = std::min(count, r0 + kBand);
        for (Eigen::Index c = 0; c < e.cols(); ++c) {
            double* column = e.col(c).data();
            for (std::size_t r = r0; r < r1; ++r) {
                const std::size_t at = rows.starts[r] + std::size_t(c);
                // A short row ends before column c and leaves the zero in place. For the lines
                // "1,2,3" and "4", starts is 0, 3, 4 once closed; row 1, column 1 looks at 4,
                // which is not below 4.
                if (at < rows.starts[r + 1])
                    column[r] = rows.values[at];
            }
        }
    }
}

bool readRows(QString& error, const QByteArray& bytes, const DelimitedText::Options& options, Rows& rows)
{
    // A null separator has code 0 and so may take the byte path, where 0 means runs of blanks; a
    // separator past ASCII sends every line to the text path.
    const bool asciiSeparator = options.separator.unicode() < 0x80;
    const char separator = asciiSeparator ? char(options.separator.unicode()) : 0;
    std::vector<std::string_view> fields;
    const char* data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype index = 0; start < n; ++index) {
        if (InterruptPoll::requestedEvery(index)) {
            error = NVRExpressionEvaluator::interruptedMessage();
            return false;
        }
        const char* end = static_cast<const char*>(std::memchr(data + start, '\n', std::size_t(n - start)));
        const qsizetype stop = end ? end - data : n;
        const std::string_view line(data + start, std::size_t(stop - start));
        // Advanced before the startRow test, or a skipped line would be met again forever. A last
        // line without '\n' sets start to n + 1, and a final '\n' adds no extra line.
        start = stop + 1;
        if (index < options.startRow)
            continue;
        const bool ok = asciiSeparator && isAscii(line)
                            ? readByteLine(error, line, index, options, separator, fields, rows)
                            : readTextLine(error, line, index, options, rows);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

bool DelimitedText::read(QString& error, const QString& path, const Options& options,
                         NVRMatrixDouble& matrix)
{
    QByteArray bytes;
    if (!MatrixFileText::readBytes(error, path, bytes))
        return false;
    Rows rows;
    try {
        if (!readRows(error, bytes, options, rows))
            return false;
    } catch (const std::bad_alloc&) {
        error = QCoreApplication::translate("DelimitedText", "内存不足，无法读取文件: %1").arg(path);
        return false;
    }
    // Releases the file's text before the matrix is allocated; Rows holds numbers only, so nothing
    // points into it any more.
    bytes = QByteArray();
    if (rows.starts.empty() || rows.width == 0) {
        error = QCoreApplication::translate("DelimitedText", "文件中没有有效数据");
        return false;
    }
    // Checked in 64 bits, before the counts are narrowed to int below.
    if (!MatrixTriplets::checkSize(error, qint64(rows.starts.size()), qint64(rows.width)))
        return false;
    NVRMatrixDouble m = NVRMatrixDouble::zeros(int(rows.starts.size()), int(rows.width));
    // Closes the last row for fillColumns(), which takes starts.size() - 1 as its row count;
    // pushed earlier, it would have added a row to the matrix.
    rows.starts.push_back(rows.values.size());
    fillColumns(m.eigen(), rows);
    matrix = std::move(m);
    return true;
}

bool DelimitedText::write(QString& error, const QString& path, const NVRMatrixDouble& matrix,
                          QChar separator)
{
    // Written in pieces: the file's text is never whole in memory.
    AtomicFileWriter writer(path);
    if (!writer.open())
        return MatrixFileText::saveFailed(error, writer);
    const QByteArray sep = QString(separator).toUtf8();
    QByteArray piece;
    MatrixFileText::RowBlocks blocks(matrix);
    for (int r = 0; r < matrix.rows(); ++r) {
        const double* row = blocks.row(r);
        for (int c = 0; c < matrix.cols(); ++c) {
            if (c > 0)
                piece += sep;
            MatrixFileText::appendNumber(piece, row[c]);
            // Tested after each number, not each row, so a very wide row cannot grow the buffer
            // far past kPieceBytes.
            if (piece.size() >= MatrixFileText::kPieceBytes) {
                if (!writer.write(piece))
                    return MatrixFileText::saveFailed(error, writer);
                piece.truncate(0);
            }
        }
        piece += '\n';
    }
    if (!writer.write(piece) || !writer.commit())
        return MatrixFileText::saveFailed(error, writer);
    return true;
}
