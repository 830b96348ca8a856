#include "commands/files/DelimitedText.h"

#include "base/AtomicFileWriter.h"

#include "commands/files/MatrixFileText.h"
#include "commands/files/MatrixTriplets.h"
#include "core/NVRMatrixDouble.h"

#include <vector>
#include <QCoreApplication>

namespace {

QStringList splitLine(const QString& line, QChar separator)
{
    if (separator.isNull())
        return MatrixFileText::fields(line);
    return line.split(separator);
}

} // namespace

bool DelimitedText::read(QString& error, const QString& path, const Options& options,
                         NVRMatrixDouble& matrix)
{
    QStringList lines;
    if (!MatrixFileText::readLines(error, path, lines))
        return false;
    std::vector<std::vector<double>> rows;
    std::size_t width = 0;
    for (int i = qMax(0, options.startRow); i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = splitLine(line, options.separator);
        if (fields.size() <= options.startCol)
            continue;
        std::vector<double> row;
        for (int k = qMax(0, options.startCol); k < fields.size(); ++k) {
            const QString field = fields[k].trimmed();
            double v = 0.0;
            if (!field.isEmpty() && !MatrixFileText::toNumber(field, v)) {
                error = QCoreApplication::translate("DelimitedText", "第 %1 行的字段 '%2' 不是数字").arg(i + 1).arg(field);
                return false;
            }
            row.push_back(v);
        }
        width = qMax(width, row.size());
        rows.push_back(std::move(row));
    }
    if (rows.empty() || width == 0) {
        error = QCoreApplication::translate("DelimitedText", "文件中没有有效数据");
        return false;
    }
    if (!MatrixTriplets::checkSize(error, qint64(rows.size()), qint64(width)))
        return false;
    NVRMatrixDouble m = NVRMatrixDouble::zeros(int(rows.size()), int(width));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            m(int(r), int(c)) = rows[r][c];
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
    for (int r = 0; r < matrix.rows(); ++r) {
        for (int c = 0; c < matrix.cols(); ++c) {
            if (c > 0)
                piece += sep;
            piece += MatrixFileText::numberText(matrix(r, c)).toLatin1();
            if (piece.size() >= MatrixFileText::kPieceBytes) {
                if (!writer.write(piece))
                    return MatrixFileText::saveFailed(error, writer);
                piece.clear();
            }
        }
        piece += '\n';
    }
    if (!writer.write(piece) || !writer.commit())
        return MatrixFileText::saveFailed(error, writer);
    return true;
}
