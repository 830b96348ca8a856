#pragma once
#include <QString>

// The text of a file for an editor page or a script run from one: read
// through SafeFileReader, so a FIFO, a device or a folder is refused by
// name without waiting on it, and a file too large to edit (or to hold) is
// refused by its size before anything is read.
class EditorFileText
{
public:
    // An editor page lays out its whole text on the GUI thread, and a page
    // of code colours every line as well (some seconds a megabyte): past
    // these sizes the window would stop answering for long.
    static constexpr qint64 kMaxCodeBytes = 1LL << 20;
    static constexpr qint64 kMaxTextBytes = 16LL << 20;

    // The limit for a page in `language` ("text" is not coloured).
    static qint64 maxBytesFor(const QString& language);
    // The file's text (UTF-8) in `text`; false with the reason in `error`.
    static bool read(const QString& path, QString* text, QString* error, qint64 maxBytes = kMaxTextBytes);
};
