#pragma once
#include <QString>

// The text of a file for an editor page or a script run from one: read
// through SafeFileReader, so a FIFO, a device or a folder is refused by
// name without waiting on it, and a file too large to edit (or to hold) is
// refused by its size before anything is read.
class EditorFileText
{
public:
    // An editor page lays out and colours its whole text on the GUI thread:
    // past this size it would keep the window from answering for long.
    static constexpr qint64 kMaxBytes = 16LL << 20;

    // The file's text (UTF-8) in `text`; false with the reason in `error`.
    static bool read(const QString& path, QString* text, QString* error);
};
