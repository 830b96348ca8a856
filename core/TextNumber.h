#pragma once

#include <QString>
#include <QStringView>

// A text read as one number exactly as QString::toDouble reads it, in time
// for Ctrl+C. Qt's reader walks the whole text whatever it holds (about
// 150 ns a character), yet a number is made of few kinds of character: one
// quick pass refuses nearly every long text, and a long text made of
// number characters alone is read apart, where the key can leave it.
class TextNumber {
public:
    // text.toDouble(ok), value and ok alike; throws InterruptPoll::Stopped
    // on Ctrl+C.
    static double read(const QString& text, bool* ok = nullptr);
    // False when QString::toDouble cannot read `text`, nor any text made
    // from it by dropping some of its `extra` characters: it holds a
    // character no number has, or a letter (of inf or nan) among more than
    // four characters that are no space. True may still fail to read.
    // Polls Ctrl+C on a long text (throws InterruptPoll::Stopped).
    static bool mayBeNumber(QStringView text, char16_t extra = 0);
};
