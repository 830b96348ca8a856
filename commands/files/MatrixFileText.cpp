/*
 * Common ground for the matrix file readers and writers. Reading goes from readBytes to lines,
 * fields and strictly checked numbers; writing turns doubles into text and passes it through
 * AtomicFileWriter, where only a successful commit replaces the target. Functions that can fail
 * return false, and those given an error string fill it through readFailure or saveFailed, so
 * equal failures read alike.
 */
#include "commands/files/MatrixFileText.h"

#include <QLocale>
#include <QRegularExpression>

#include "base/AtomicFileWriter.h"
#include "base/SafeFileReader.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <QCoreApplication>

bool MatrixFileText::readBytes(QString& error, const QString& path, QByteArray& bytes, const QByteArray& magic)
{
    // An empty magic selects text mode with its larger memory allowance; a non-empty one selects
    // binary mode.
    SafeFileReader::Options options;
    // Text becomes numbers of up to 8 bytes per 2 characters, and lines.
    options.memoryPerByte = magic.isEmpty() ? kTextMemoryPerByte : 1.0;
    options.text = magic.isEmpty();
    options.magic = magic;
    options.stopRequested = [] { return InterruptPoll::requested(); };
    SafeFileReader reader(path, options);
    if (reader.readAll(&bytes))
        return true;
    error = readFailure(reader);
    return false;
}

QString MatrixFileText::readFailure(const SafeFileReader& reader)
{
    switch (reader.failure()) {
    case SafeFileReader::Failure::Missing:
    case SafeFileReader::Failure::Open:
        return QCoreApplication::translate("MatrixFileText", "Cannot open file: %1").arg(reader.path());
    case SafeFileReader::Failure::Stopped:
        return NVRExpressionEvaluator::interruptedMessage();
    default:
        return reader.errorString();
    }
}

bool MatrixFileText::readLines(QString& error, const QString& path, QStringList& lines)
{
    QByteArray bytes;
    if (!readBytes(error, path, bytes))
        return false;
    // "a\r\nb\n" splits into "a\r", "b" and "", and ends as "a" and "b". Only one empty last line
    // is dropped, so a blank line before the end survives, and an empty file gives no lines at
    // all.
    lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return true;
}

QStringList MatrixFileText::fields(const QString& line)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return line.split(blanks, Qt::SkipEmptyParts);
}

bool MatrixFileText::toNumber(const QString& field, double& value)
{
    const QString t = field.trimmed();
    if (t.isEmpty())
        return false;
    const QString lower = t.toLower();
    if (lower == QLatin1String("nan") || lower == QLatin1String("+nan") || lower == QLatin1String("-nan")) {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (lower == QLatin1String("inf") || lower == QLatin1String("+inf") || lower == QLatin1String("infinity")) {
        value = std::numeric_limits<double>::infinity();
        return true;
    }
    if (lower == QLatin1String("-inf") || lower == QLatin1String("-infinity")) {
        value = -std::numeric_limits<double>::infinity();
        return true;
    }
    bool ok = false;
    const double x = QLocale::c().toDouble(t, &ok);
    // The accepted words for NaN and infinity were handled above, so a non-finite result here is
    // refused. value is left untouched on failure.
    if (!ok || !std::isfinite(x))
        return false;
    value = x;
    return true;
}

bool MatrixFileText::toInteger(const QString& field, long long& value)
{
    bool ok = false;
    const long long x = field.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return false;
    value = x;
    return true;
}

QString MatrixFileText::numberText(double value)
{
    char text[kNumberChars];
    // numberChars fills text while the arguments are evaluated, before fromLatin1 reads it. The
    // count is needed because no NUL is written.
    return QString::fromLatin1(text, numberChars(value, text));
}

int MatrixFileText::numberChars(double value, char* out)
{
    const auto copy = [out](const char* word) {
        const int n = int(std::strlen(word));
        std::memcpy(out, word, std::size_t(n));
        return n;
    };
    if (std::isnan(value))
        return copy("nan");
    if (std::isinf(value))
        return copy(value < 0 ? "-inf" : "inf");
    // The texts of QString::number(value, 'g', shortest), -0 as "0" too.
    if (value == 0.0)
        return copy("0");
    const int n = int(std::to_chars(out, out + kNumberChars, value).ptr - out);
    // Smaller values and texts with an exponent or a point are final. What remains is a whole
    // number of at least 1e16 written out in full, whose last digits may go beyond the shortest
    // ones.
    if (std::fabs(value) < 1e16 || std::memchr(out, 'e', std::size_t(n)) || std::memchr(out, '.', std::size_t(n)))
        return n;
    // A large whole number keeps its shortest digits, zeros after them.
    char scientific[kNumberChars];
    const char* end = std::to_chars(scientific, scientific + kNumberChars, value, std::chars_format::scientific).ptr;
    const char* mark = static_cast<const char*>(std::memchr(scientific, 'e', std::size_t(end - scientific)));
    const int exponent = std::atoi(mark + 1);
    int k = 0;
    int digits = 0;
    // Copies sign and digits without the point. For 1.2345678901234567e+19 this gives 17 digits,
    // and with exponent 19 the loop after it adds three zeros to make 20.
    for (const char* p = scientific; p < mark; ++p) {
        if (*p == '-')
            out[k++] = '-';
        else if (*p != '.') {
            out[k++] = *p;
            ++digits;
        }
    }
    for (; digits <= exponent; ++digits)
        out[k++] = '0';
    return k;
}

// Keeps a reference to the matrix's storage, so the matrix must outlive this object.
MatrixFileText::RowBlocks::RowBlocks(const NVRMatrixDouble& matrix) : m_matrix(matrix.eigen()) {}

const double* MatrixFileText::RowBlocks::row(int r)
{
    // m_count starts at 0, so the first call loads a band. With 100 rows read in order, row(0)
    // copies rows 0 to 63 and row(64) copies the remaining 36. r must be a valid row.
    if (r < m_first || r >= m_first + m_count) {
        m_first = r;
        m_count = int(qMin<Eigen::Index>(kRows, m_matrix.rows() - r));
        const Eigen::Index cols = m_matrix.cols();
        m_rows.resize(std::size_t(m_count) * std::size_t(cols));
        // Walks the source down its columns, the way it lies in memory, and scatters each value to
        // its place in the row-ordered copy.
        for (Eigen::Index c = 0; c < cols; ++c) {
            const double* column = m_matrix.col(c).data() + r;
            for (int k = 0; k < m_count; ++k)
                m_rows[std::size_t(k) * std::size_t(cols) + std::size_t(c)] = column[k];
        }
    }
    return m_rows.data() + std::size_t(r - m_first) * std::size_t(m_matrix.cols());
}

void MatrixFileText::appendNumber(QByteArray& piece, double value)
{
    char text[kNumberChars];
    piece.append(text, numberChars(value, text));
}

bool MatrixFileText::writeAtomically(QString& error, const QString& path, const QByteArray& bytes)
{
    AtomicFileWriter writer(path);
    if (!writer.open())
        return saveFailed(error, writer);
    if (!writer.write(bytes) || !writer.commit())
        return saveFailed(error, writer);
    return true;
}

// Must apply the same test as saveEntries, or a count stated in a header would not match the lines
// that follow. Negative zero equals 0 and is not counted.
long long MatrixFileText::countStored(const NVRMatrixDouble& matrix)
{
    long long n = 0;
    const double* data = matrix.eigen().data();
    // The cast comes before the multiplication, so the product is not formed in int.
    const qsizetype size = qsizetype(matrix.rows()) * matrix.cols();
    for (qsizetype i = 0; i < size; ++i)
        if (data[i] != 0.0 || std::isnan(data[i]))
            ++n;
    return n;
}

bool MatrixFileText::saveEntries(QString& error, const QString& path, const QByteArray& header,
                                 const NVRMatrixDouble& matrix, int indexBase)
{
    AtomicFileWriter writer(path);
    if (!writer.open() || !writer.write(header))
        return saveFailed(error, writer);
    QByteArray piece;
    RowBlocks blocks(matrix);
    for (int r = 0; r < matrix.rows(); ++r) {
        const double* row = blocks.row(r);
        for (int c = 0; c < matrix.cols(); ++c) {
            const double a = row[c];
            if (a == 0.0 && !std::isnan(a))
                continue;
            // Room for two indices of up to 12 characters, one number, two blanks and the newline:
            // 24 + 48 + 3 = 75.
            char line[2 * 12 + kNumberChars + 3];
            char* at = std::to_chars(line, line + 12, r + indexBase).ptr;
            *at++ = ' ';
            at = std::to_chars(at, at + 12, c + indexBase).ptr;
            *at++ = ' ';
            at += numberChars(a, at);
            *at++ = '\n';
            piece.append(line, at - line);
            // Bounds memory use: the text is handed over whenever about 1 MiB has gathered.
            if (piece.size() >= kPieceBytes) {
                if (!writer.write(piece))
                    return saveFailed(error, writer);
                piece.truncate(0);
            }
        }
    }
    // Writes the last, partly filled piece. Returning before commit leaves the old file in place.
    if (!writer.write(piece) || !writer.commit())
        return saveFailed(error, writer);
    return true;
}

// Returns false in every case, so that callers can report and leave in one statement.
bool MatrixFileText::saveFailed(QString& error, const AtomicFileWriter& writer)
{
    const AtomicFileWriter::Failure failure = writer.failure();
    if (failure == AtomicFileWriter::Failure::Folder || failure == AtomicFileWriter::Failure::Create)
        error = QCoreApplication::translate("MatrixFileText", "Cannot create file: %1").arg(writer.path());
    else
        error = writer.errorString();
    return false;
}
