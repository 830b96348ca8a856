/*
 * Turns the evaluated arguments of a transform call into numeric data, whole numbers, float lists
 * or Python-style text. readAll must run first: a real matrix stays in m_result, other values go
 * to m_value, and one that converts to a double is also kept in m_number as a 1 x 1 matrix. The
 * readers then test these forms one after another and take the first that fits. They leave the
 * object unchanged and report a refusal through their return value, some with a reason whose
 * quoted value comes from the Python-style writers at the top.
 */
#include "builtins/signal/TransformArgument.h"

#include "core/CallArguments.h"
#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/NVRComplex.h"
#include "core/VariantValues.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Python's repr of a float: the shortest digits that read back, fixed
// between 1e-4 and 1e16 (with ".0" when whole), else with an exponent.
QString pyFloat(double x)
{
    if (std::isnan(x))
        return QStringLiteral("nan");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    // Zero is handled apart because x < 0 is false for -0.0, so the sign logic below would lose
    // its minus.
    if (x == 0.0)
        return std::signbit(x) ? QStringLiteral("-0.0") : QStringLiteral("0.0");
    // The magnitude is split into bare digits and a decimal exponent, and the sign is put back at
    // the end: 0.00125 gives the digits 125 and the exponent -3.
    const QString e = QString::number(std::abs(x), 'e', QLocale::FloatingPointShortest);
    const int at = e.indexOf(QLatin1Char('e'));
    const int exponent = e.mid(at + 1).toInt();
    QString digits = e.left(at);
    digits.remove(QLatin1Char('.'));
    const QString sign = x < 0 ? QStringLiteral("-") : QString();
    // At least two exponent digits are written: 1.5e-7 becomes 1.5e-07 and 1e16 becomes 1e+16.
    if (exponent < -4 || exponent >= 16) {
        QString mantissa = digits.left(1);
        if (digits.size() > 1)
            mantissa += QLatin1Char('.') + digits.mid(1);
        return sign + mantissa + QLatin1Char('e') + (exponent < 0 ? QLatin1Char('-') : QLatin1Char('+'))
            + QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    }
    // The digits 125 with exponent -3 get two zeros after the point: 0.00125.
    if (exponent < 0)
        return sign + QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    // 1500 has the digits 15 and exponent 3, so two zeros are added to reach the point: 1500.0.
    if (digits.size() <= exponent + 1)
        return sign + digits + QString(exponent + 1 - digits.size(), QLatin1Char('0')) + QStringLiteral(".0");
    return sign + digits.left(exponent + 1) + QLatin1Char('.') + digits.mid(exponent + 1);
}

// A part of a complex number's repr: whole values without ".0".
QString pyPart(double x)
{
    QString s = pyFloat(x);
    // Texts such as nan, inf or 1e+16 have no ".0" ending and pass unchanged.
    if (s.endsWith(QStringLiteral(".0")))
        s.chop(2);
    return s;
}

QString pyComplex(double re, double im)
{
    // Only a positive zero real part is dropped: 0+2i is written 2j, while a real part of -0.0
    // stays, as (-0+2j).
    if (re == 0.0 && !std::signbit(re))
        return pyPart(im) + QLatin1Char('j');
    // The sign bit is read rather than im < 0 so that an imaginary -0.0 shows its minus; NaN takes
    // a plus whatever its sign bit.
    const bool minus = std::signbit(im) && !std::isnan(im);
    return QLatin1Char('(') + pyPart(re) + (minus ? QStringLiteral("-") : QStringLiteral("+"))
        + pyPart(std::abs(im)) + QStringLiteral("j)");
}

QString pyString(const QString& s)
{
    // Double quotes are used only when the text holds a single quote and no double one; with both
    // present, single quotes enclose it and the inner ones are escaped.
    const QChar quote = s.contains(QLatin1Char('\'')) && !s.contains(QLatin1Char('"')) ? QLatin1Char('"')
                                                                                          : QLatin1Char('\'');
    QString out(quote);
    for (const QChar c : s) {
        if (c == QLatin1Char('\\') || c == quote)
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out + quote;
}

// Rows of rows x cols written as the bridge sends them: a vector as one
// flat list, a single element as itself.
template <class Element>
QString pyList(long long rows, long long cols, const Element& element)
{
    if (rows == 1 && cols == 1)
        return element(0, 0);
    QStringList parts;
    // Rows and columns look alike here: [1 2] and [1; 2] both become [1.0, 2.0]. Empty shapes go
    // to the loop below, where no rows give [] and two rows of no columns give [[], []].
    if ((rows == 1 || cols == 1) && rows * cols > 0) {
        for (long long k = 0; k < rows * cols; ++k)
            parts << (rows == 1 ? element(0, k) : element(k, 0));
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    for (long long r = 0; r < rows; ++r) {
        QStringList row;
        for (long long c = 0; c < cols; ++c)
            row << element(r, c);
        parts << QLatin1Char('[') + row.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Python's int() of a text: digits with an optional sign and underscores.
bool textWhole(const QString& text, long long* out)
{
    // Underscores may stand only singly between digits: 1_000 is read as 1000, while 1__0 and 3.5
    // are refused.
    static const QRegularExpression digits(QStringLiteral("^\\s*[+-]?\\d+(_\\d+)*\\s*$"));
    if (!digits.match(text).hasMatch())
        return false;
    // A number too large for long long passes the pattern but fails here.
    bool ok = false;
    *out = QString(text).remove(QLatin1Char('_')).trimmed().toLongLong(&ok);
    return ok;
}

// Python's float() of a text.
bool textFloat(const QString& text, double* out)
{
    const QString t = text.trimmed().toLower();
    // The sign is taken off only to recognise nan and infinity by name; ordinary numbers are
    // parsed from t with their sign.
    const QString bare = t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) ? t.mid(1) : t;
    const double sign = t.startsWith(QLatin1Char('-')) ? -1.0 : 1.0;
    if (bare == QLatin1String("nan")) {
        *out = std::nan("");
        return true;
    }
    if (bare == QLatin1String("inf") || bare == QLatin1String("infinity")) {
        *out = sign * INFINITY;
        return true;
    }
    bool ok = false;
    *out = QLocale::c().toDouble(t, &ok);
    return ok;
}

} // namespace

bool TransformArgument::readAll(const QString& name, const CallArguments& args, std::vector<TransformArgument>* out,
                                EvaluationResult* failure)
{
    out->assign(std::size_t(args.size()), TransformArgument());
    for (int i = 0; i < args.size(); ++i) {
        TransformArgument& a = (*out)[std::size_t(i)];
        a.m_text = args.text(i);
        a.m_result = args.value(i);
        const bool held = heldMatrix(a.m_result) != nullptr;
        if (!held)
            a.m_value = a.m_result.value.isValid() ? a.m_result.value : a.m_result.nvrValue.toQVariant();
        // An argument is refused when its evaluation failed or when it left neither a real matrix
        // nor a valid value. The reason is the evaluation's own message or, without one, the first
        // 80 characters of the argument's text.
        if (a.m_result.status != Success || (!held && !a.m_value.isValid())) {
            const QString why = a.m_result.errorMessage.isEmpty() ? args.text(i).left(80) : a.m_result.errorMessage;
            *failure = makeResult(ArgumentError, QCoreApplication::translate("TransformArgument", "%1: 参数%2无法求值: %3")
                                                     .arg(name)
                                                     .arg(i + 1)
                                                     .arg(why));
            return false;
        }
        // The readers recognise a lone number by m_number having exactly one element, so it is set
        // only when the conversion succeeds.
        if (const auto x = VariantValues::toDouble(a.m_value))
            a.m_number = NVRMatrixDouble(1, 1, *x);
    }
    return true;
}

// On success either *real is non-null or *complex is filled, and callers tell them apart by *real.
// The pointer refers to storage in this object, which must outlive its use. The general refusal
// names argument 1, so this is meant for the call's first argument.
bool TransformArgument::data(const NVRMatrixDouble** real, NVRComplexMatrix* complex, QString* reason) const
{
    *real = heldMatrix(m_result);
    if (*real)
        return true;
    if (m_number.numel() == 1) {
        *real = &m_number;
        return true;
    }
    if (toComplexMatrix(m_value, complex))
        return true;
    double x = 0.0;
    // The test also parses: past it, x holds the number of any text, which then becomes a 1 x 1
    // complex matrix with *real left null.
    if (CompactText::isText(m_value) && !textFloat(m_value.toString(), &x)) {
        *reason = QCoreApplication::translate("TransformArgument", "could not convert string to float: %1")
                      .arg(pyString(m_value.toString()));
        return false;
    }
    if (CompactText::isText(m_value)) {
        *complex = NVRComplexMatrix(NVRMatrixDouble(1, 1, x));
        return true;
    }
    *reason = QCoreApplication::translate("TransformArgument", "第%1个参数无效: %2").arg(1).arg(repr());
    return false;
}

bool TransformArgument::isEmptyList() const
{
    const NVRMatrixDouble* m = heldMatrix(m_result);
    // Only the row count matters: 0 x 0 and 0 x 3 qualify, 1 x 0 does not.
    return m && m->rows() == 0;
}

bool TransformArgument::truncated(double x, long long* out, QString* reason)
{
    // NaN and infinity must be turned away before the cast. Finite values are cut toward zero, 2.9
    // to 2 and -2.9 to -2, and clamped to 9e18 in magnitude, because casting a double outside the
    // range of long long is undefined.
    if (std::isnan(x) || std::isinf(x)) {
        if (reason)
            *reason = std::isnan(x) ? QCoreApplication::translate("TransformArgument", "cannot convert float NaN to integer")
                                    : QCoreApplication::translate("TransformArgument", "cannot convert float infinity to integer");
        return false;
    }
    *out = static_cast<long long>(std::trunc(std::clamp(x, -9e18, 9e18)));
    return true;
}

bool TransformArgument::whole(long long* out) const
{
    // A matrix counts only with exactly one element, so [] and [1 2] give false.
    if (const NVRMatrixDouble* m = heldMatrix(m_result))
        return m->numel() == 1 && truncated(m->eigen().data()[0], out);
    if (m_number.numel() == 1)
        return truncated(m_number(0, 0), out);
    if (CompactText::isText(m_value))
        return textWhole(m_value.toString(), out);
    return false;
}

bool TransformArgument::onlyWhole(long long* out, bool* one) const
{
    *one = true;
    NVRComplexMatrix z;
    if (const NVRMatrixDouble* m = heldMatrix(m_result)) {
        *one = m->numel() == 1;
        // With several elements, or none, this returns true and leaves *out unset; callers must
        // look at *one before using *out.
        return !*one || truncated(m->eigen().data()[0], out);
    }
    if (m_number.numel() == 1)
        return truncated(m_number(0, 0), out);
    if (CompactText::isText(m_value))
        return textWhole(m_value.toString(), out);
    if (toComplexMatrix(m_value, &z)) {
        // numpy casts a complex element to a whole number by its real part.
        *one = z.numel() == 1;
        return !*one || truncated(z.real()(0, 0), out);
    }
    return false;
}

bool TransformArgument::floats(std::vector<double>* out, QString* reason) const
{
    out->clear();
    // z lives at function level because m may point at its real part until the loop ends.
    NVRComplexMatrix z;
    const NVRMatrixDouble* m = heldMatrix(m_result);
    if (!m && m_number.numel() == 1)
        m = &m_number;
    if (!m && toComplexMatrix(m_value, &z))
        m = &z.real();
    if (m) {
        // Elements are taken row by row whatever the matrix's storage order: [1 2; 3 4] gives 1,
        // 2, 3, 4. For complex data only the real parts are listed.
        for (long long r = 0; r < m->rows(); ++r)
            for (long long c = 0; c < m->cols(); ++c)
                out->push_back((*m)(int(r), int(c)));
        return true;
    }
    double x = 0.0;
    if (CompactText::isText(m_value) && textFloat(m_value.toString(), &x)) {
        out->push_back(x);
        return true;
    }
    *reason = CompactText::isText(m_value)
        ? QCoreApplication::translate("TransformArgument", "could not convert string to float: %1").arg(repr())
        : QCoreApplication::translate("TransformArgument", "第%1个参数无效: %2").arg(2).arg(repr());
    return false;
}

QString TransformArgument::repr() const
{
    if (const NVRMatrixDouble* m = heldMatrix(m_result))
        return pyList(m->rows(), m->cols(), [&](long long r, long long c) { return pyFloat((*m)(int(r), int(c))); });
    // Text is tested before m_number, so a text that also converts to a number is still shown in
    // quotes.
    if (CompactText::isText(m_value))
        return pyString(m_value.toString());
    // An integer value keeps no point, 3, while a floating one shows it, 3.0.
    if (m_number.numel() == 1)
        return VariantValues::isInteger(m_value) ? QString::number(m_value.toLongLong()) : pyFloat(m_number(0, 0));
    NVRComplexMatrix z;
    if (toComplexMatrix(m_value, &z))
        return pyList(z.rows(), z.cols(), [&](long long r, long long c) {
            return pyComplex(z.real()(int(r), int(c)), z.imag()(int(r), int(c)));
        });
    // A value of no known form is shown by the argument text kept in readAll.
    return m_text;
}
