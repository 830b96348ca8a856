/*
 * Turns literal nodes of the syntax tree into values without evaluating anything. numberValue()
 * does the reading: it tries readNumber() first and outOfRange() after it, and both valueOf() and
 * the matrix path through realElement() rest on it. What is not a literal of the wanted form is
 * refused with an invalid QVariant or with false, and the double and matrix results are written
 * only on success.
 */
#include "core/SyntaxLiteral.h"

#include "core/NVRComplex.h"
#include "core/SyntaxTree.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

// A character of a plain decimal: digit, point, exponent or sign.
bool isDecimalChar(char16_t u)
{
    return (u >= u'0' && u <= u'9') || u == u'.' || u == u'e' || u == u'E' || u == u'-' || u == u'+';
}

// A token of those characters alone, as bytes.
bool plainDecimal(QStringView t, std::string* out)
{
    out->clear();
    for (QChar c : t) {
        if (!isDecimalChar(c.unicode()))
            return false;
        out->push_back(char(c.unicode()));
    }
    return !out->empty();
}

// A literal beyond the doubles: Inf above them, 0 (or the nearest
// subnormal) below, as the C reader rounds it.
bool outOfRange(QStringView t, double* out)
{
    std::string plain;
    // strtod also reads words such as `inf` and hexadecimal numbers; this test keeps them out.
    if (!plainDecimal(t, &plain))
        return false;
    char* end = nullptr;
    const double v = std::strtod(plain.c_str(), &end);
    // The whole token must have been read, so a valid beginning such as the 1 of `1e5e3` is not
    // enough. In range of this path, `1e400` gives Inf and `1e-400` gives 0.
    if (end != plain.c_str() + plain.size())
        return false;
    *out = v;
    return true;
}

}  // namespace

// A plain decimal (digits, point, exponent) is read straight from its
// characters; anything else goes to the C locale's reader. Both round
// correctly, so a number reads to the same double either way.
bool SyntaxLiteral::readNumber(QStringView text, double* out)
{
    char plain[64];
    qsizetype n = 0;
    qsizetype from = !text.isEmpty() && text.front() == u'+' ? 1 : 0;
    // A token longer than the buffer stops the loop early; n then falls short of the length tested
    // below, and the locale's reader takes over.
    for (qsizetype k = from; k < text.size() && n < qsizetype(sizeof plain); ++k) {
        const char16_t c = text[k].unicode();
        if (!isDecimalChar(c))
            break;
        plain[n++] = char(c);
    }
    // from_chars takes no '+', and no second sign after one.
    if (n > 0 && n == text.size() - from && !(from == 1 && plain[0] == '-')) {
        // For `+2.5` from is 1 and n is 3, which matches the length 4 less the sign. If from_chars
        // reports an error or stops early, the text falls through to the slower reader.
        double v = 0.0;
        const std::from_chars_result r = std::from_chars(plain, plain + n, v);
        if (r.ec == std::errc() && r.ptr == plain + n) {
            *out = v;
            return true;
        }
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    if (ok)
        *out = v;
    return ok;
}

QVariant SyntaxLiteral::numberValue(QStringView typed)
{
    if (typed.isEmpty())
        return QVariant();
    const QChar last = typed.back();
    // `3i` leaves the digits 3 and becomes a complex value with real part 0 and imaginary part 3.
    const bool imaginary = last == u'i' || last == u'j';
    const QStringView digits = imaginary ? typed.chopped(1) : typed;
    // Keeps out words that the locale's reader would take for numbers, such as inf and nan. A lone
    // `i` leaves no digits and is refused as well.
    if (digits.isEmpty() || digits.front().isLetter())
        return QVariant();
    double v = 0.0;
    if (!readNumber(digits, &v) && !outOfRange(digits, &v))
        return QVariant();
    if (imaginary)
        return QVariant::fromValue(NVRComplex{0.0, v});
    return v;
}

// A signed number such as `-2` is a Unary node and has no value here; realElement() is what folds
// the sign in.
QVariant SyntaxLiteral::valueOf(const SyntaxTree& tree, int node)
{
    const SyntaxKind kind = tree.node(node).kind;
    if (kind == SyntaxKind::Number)
        return numberValue(tree.text(node).trimmed());
    if (kind == SyntaxKind::Text)
        return tree.textValue(node);
    return QVariant();
}

bool SyntaxLiteral::realElement(const SyntaxTree& tree, int node, double* out)
{
    const SyntaxNode& n = tree.node(node);
    if (n.kind == SyntaxKind::Unary) {
        const QStringView op = tree.text(node);
        // Only one sign directly before a number is folded: in `--2` the operand is itself Unary,
        // and `~2` has another operator. Both are refused.
        if ((op != u"-" && op != u"+") || tree.node(n.first).kind != SyntaxKind::Number)
            return false;
        if (!realElement(tree, n.first, out))
            return false;
        if (op == u"-")
            *out = -*out;
        return true;
    }
    if (n.kind != SyntaxKind::Number)
        return false;
    const QVariant v = numberValue(tree.text(node).trimmed());
    // An imaginary literal comes back as NVRComplex and is refused here, so the matrix stays real.
    if (v.typeId() != QMetaType::Double)
        return false;
    *out = v.toDouble();
    return true;
}

bool SyntaxLiteral::numberMatrix(const SyntaxTree& tree, int node, NVRMatrixDouble* out)
{
    if (node < 0 || tree.node(node).kind != SyntaxKind::Matrix)
        return false;
    std::vector<std::vector<double>> rows;
    for (int row = tree.node(node).first; row >= 0; row = tree.node(row).next) {
        std::vector<double> values;
        for (int e = tree.node(row).first; e >= 0; e = tree.node(e).next) {
            double x = 0.0;
            if (!realElement(tree, e, &x))
                return false;
            values.push_back(x);
        }
        if (values.empty())
            continue;
        // Every row must be as long as the first one kept: `[1 2; 3]` compares 1 with 2 and is
        // refused.
        if (!rows.empty() && values.size() != rows.front().size())
            return false;
        rows.push_back(std::move(values));
    }
    // `[]` ends here, so an empty matrix is refused rather than returned with no rows.
    if (rows.empty())
        return false;
    *out = NVRMatrixDouble(rows);
    return true;
}

QVariant SyntaxLiteral::constantNamed(QStringView name)
{
    // Names are case-sensitive: only these spellings are the constants.
    if (name == u"pi")
        return 3.141592653589793;
    if (name == u"e")
        return 2.718281828459045;
    if (name == u"inf" || name == u"Inf")
        return std::numeric_limits<double>::infinity();
    if (name == u"nan" || name == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();
    // 2 to the power -52, the distance from 1.0 to the next larger double.
    if (name == u"eps")
        return std::ldexp(1.0, -52);
    // The two truth values are held as bool, not as double, so a caller that tests the type can
    // tell them from 1 and 0.
    if (name == u"true")
        return true;
    if (name == u"false")
        return false;
    return QVariant();
}
