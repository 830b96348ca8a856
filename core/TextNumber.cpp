#include "core/TextNumber.h"

#include "core/AbandonableCall.h"
#include "core/InterruptPoll.h"

#include <QChar>

namespace {

enum class Kind : unsigned char { Other, Space, Number, Letter };

// What a character can be in a number of the C locale: digits, signs, the
// point and the exponent, the letters of inf and nan, and spaces around.
Kind kindOf(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return Kind::Number;
    switch (c) {
    case u'+': case u'-': case u'.': case u'e': case u'E': case u'\u2212':
        return Kind::Number;
    case u'i': case u'n': case u'f': case u'a': case u'I': case u'N': case u'F': case u'A':
        return Kind::Letter;
    default:
        return QChar::isSpace(c) ? Kind::Space : Kind::Other;
    }
}

// Characters between two looks at the key: a few milliseconds of the scan.
constexpr qsizetype kPollEvery = qsizetype(1) << 22;
// Qt's reader costs about this much work (AbandonableCall's unit) a character.
constexpr double kWorkPerCharacter = 150.0;

struct Reading {
    double value = 0.0;
    bool ok = false;
};

}  // namespace

bool TextNumber::mayBeNumber(QStringView text, char16_t extra)
{
    const char16_t* c = text.utf16();
    const qsizetype n = text.size();
    qsizetype solid = 0;  // characters that are no space
    bool letter = false;
    for (qsizetype k = 0; k < n; ++k) {
        if ((k & (kPollEvery - 1)) == kPollEvery - 1 && InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        switch (c[k] == extra && extra != 0 ? Kind::Number : kindOf(c[k])) {
        case Kind::Other: return false;
        case Kind::Space: break;
        case Kind::Letter: letter = true; ++solid; break;
        case Kind::Number: ++solid; break;
        }
        // inf, nan and a sign: a text with a letter reads only when this short.
        if (letter && solid > 4)
            return false;
    }
    return true;
}

double TextNumber::read(const QString& text, bool* ok)
{
    if (!mayBeNumber(text)) {
        if (ok)
            *ok = false;
        return 0.0;
    }
    // A short text is read here; a long one apart, owning a copy.
    const Reading r = AbandonableCall::value(kWorkPerCharacter * double(text.size()), [](const QString& s) {
        Reading out;
        out.value = s.toDouble(&out.ok);
        return out;
    }, text);
    if (ok)
        *ok = r.ok;
    return r.value;
}
