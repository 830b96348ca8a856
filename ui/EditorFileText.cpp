/*
 * Reads a whole file under a size limit and decodes it as UTF-8 for an editor page.
 */
#include "ui/EditorFileText.h"

#include "base/SafeFileReader.h"

#include <QByteArray>

namespace {

// A QString and the page's blocks and layouts for each byte of UTF-8.
constexpr double kMemoryPerByte = 8.0;

} // namespace

qint64 EditorFileText::maxBytesFor(const QString& language)
{
    // Any language but "text" gets the smaller code limit.
    return language == QLatin1String("text") ? kMaxTextBytes : kMaxCodeBytes;
}

bool EditorFileText::read(const QString& path, QString* text, QString* error, qint64 maxBytes)
{
    SafeFileReader::Options options;
    options.text = true;
    options.maxBytes = maxBytes;
    options.memoryPerByte = kMemoryPerByte;
    SafeFileReader reader(path, options);
    QByteArray bytes;
    if (!reader.readAll(&bytes)) {
        // `error` may be null, `text` may not; on failure `text` keeps what it held.
        if (error)
            *error = reader.errorString();
        return false;
    }
    *text = QString::fromUtf8(bytes);
    return true;
}
