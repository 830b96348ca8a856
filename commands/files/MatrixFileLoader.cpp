/*
 * Picks the reader for a matrix file and passes its result straight back. load checks what kind of
 * file the path names, sends the nqm and npy suffixes to their readers, and leaves the rest to
 * detect, which goes by suffix and then by the first line.
 */
#include "commands/files/MatrixFileLoader.h"

#include "commands/files/CooFormat.h"
#include "commands/files/CsrFormat.h"
#include "commands/files/MatrixMarketFormat.h"
#include "commands/files/NpyFormat.h"
#include "commands/files/NqmFormat.h"

#include "base/SafeFileReader.h"

#include <QFileInfo>
#include <QCoreApplication>

bool MatrixFileLoader::load(QString& error, const QString& path, NVRMatrixDouble& matrix)
{
    // Looked at before anything opens it: a FIFO would wait for a writer.
    const SafeFileReader::Failure kind = SafeFileReader::checkKind(path);
    if (kind != SafeFileReader::Failure::None) {
        error = kind == SafeFileReader::Failure::Missing
                    ? QCoreApplication::translate("MatrixFileText", "Cannot open file: %1").arg(path)
                    : SafeFileReader::refusal(path, kind);
        return false;
    }
    // These two suffixes have no value in Format, so they must be settled before detect is asked.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("nqm"))
        return NqmFormat::load(error, path, matrix);
    if (suffix == QLatin1String("npy"))
        return NpyFormat::load(error, path, matrix);
    switch (detect(path)) {
    case MatrixMarket: return MatrixMarketFormat::load(error, path, matrix);
    case Coo: return CooFormat::load(error, path, matrix);
    case Csr: return CsrFormat::load(error, path, matrix);
    case Unknown: break;
    }
    error = QCoreApplication::translate("MatrixFileLoader", "Unknown file format");
    return false;
}

MatrixFileLoader::Format MatrixFileLoader::detect(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mtx"))
        return MatrixMarket;
    if (suffix == QLatin1String("coo"))
        return Coo;
    if (suffix == QLatin1String("csr"))
        return Csr;
    // Without a telling suffix the first 4096 bytes are examined. An empty or unreadable file
    // gives Unknown, which load turns into its error message.
    SafeFileReader file(path);
    QByteArray head(4096, '\0');
    const qint64 got = file.read(head.data(), head.size());
    if (got <= 0)
        return Unknown;
    // Drops the zero filling beyond the bytes actually read.
    head.truncate(got);
    const QString first = QString::fromUtf8(head.left(head.indexOf('\n'))).trimmed();
    if (first.startsWith(QLatin1String("%%MatrixMarket")))
        return MatrixMarket;
    // Csr is not recognised by content: such a file needs its suffix.
    if (first.startsWith(QLatin1Char('#')) || first.contains(QLatin1String("COO")))
        return Coo;
    return Unknown;
}
