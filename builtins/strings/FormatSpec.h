#pragma once

#include "builtins/strings/PrintfNumber.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

// The language's formatted text (sprintf, fprintf, num2str with a format):
// escapes in the format, %d %i %u %f %e %g %x %o %c %s with flags, width
// and precision (also *), and the format used again while data remain.
class FormatSpec {
public:
    // One datum: a number or a whole text.
    struct Datum {
        bool isText = false;
        double number = 0.0;
        QString text;
    };

    explicit FormatSpec(const QString& format);

    // The filled text. Without data every conversion prints nothing; when
    // the data run out, the output stops before the first conversion left
    // without a datum.
    // stop: asked now and then while the format cycles over many values
    // (Ctrl+C); true ends the text where it is.
    QString apply(std::vector<Datum> data, const std::function<bool()>& stop = {}) const;
    // The same added to the end of `out`, for one number at a time (num2str's
    // cells): `data` may be rewritten (a text becomes its codes).
    void appendTo(QString* out, std::vector<Datum>& data, const std::function<bool()>& stop = {}) const;

    // \n, \t, \\, \r, \a, \b, \f, \v, \xHH and octal \ooo.
    static QString processEscapes(QStringView text);

private:
    struct Piece {
        bool literal = true;
        QString text;       // literal text
        PrintfNumber::Spec flags;
        int width = -1;     // -2: taken from the data (*)
        int precision = -1; // -2: taken from the data (*)
        char conversion = 's';
    };

    // The escape whose backslash is at text[i] added to `out`; the index after it.
    static qsizetype appendEscape(QString* out, QStringView text, qsizetype i);
    static void appendNumber(QString* out, PrintfNumber::Spec spec, double x);
    static void appendText(QString* out, const Piece& p, bool left, const QString& text, int width, int precision);
    static QString pad(const QString& text, bool left, int width);
    bool takeCount(std::vector<Datum>& data, std::size_t* at, int* out) const;

    std::vector<Piece> m_pieces;
    bool m_hasConversion = false;
};
