/*
 * Turns variant values into text, shapes and comparisons, and wraps plain answers in an
 * EvaluationResult for the built-ins. A string arrives either as a wide QString or as a
 * CompactText of one-byte characters; the readers accept both forms, so callers need not ask which
 * one they hold. The text builders all end in heldResult, which sets status, value and type
 * together. Nothing is kept between calls, and order matters just in addOutput, where the first
 * output is special.
 */
#include "builtins/strings/TextValues.h"

#include "builtins/strings/AsciiText.h"
#include "core/BulkText.h"
#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>

#include <cmath>

bool TextValues::read(const EvaluationResult& r, QString* out)
{
    if (!CompactText::isText(r.value))
        return false;
    *out = r.value.toString();
    return true;
}

// Writes one of the two outputs: *out on success, *failure otherwise, so a caller can return
// *failure as it stands.
bool TextValues::readArgument(const EvaluationResult& value, const QString& message, QString* out,
                              EvaluationResult* failure)
{
    if (read(value, out))
        return true;
    *failure = makeResult(ArgumentError, message);
    return false;
}

// Both values must already be known to be texts: one that is no CompactText is read through
// constData as a QString, without a type check.
bool TextValues::sameText(const QVariant& a, const QVariant& b, Qt::CaseSensitivity cs, qsizetype limit)
{
    const CompactText* x = CompactText::of(a);
    const CompactText* y = CompactText::of(b);
    // Cutting views copies no text. With limit 3, "abcd" and "abcx" both become "abc" and match,
    // while "ab" stays whole and differs by its length.
    auto cut = [limit](auto view) { return limit >= 0 ? view.left(limit) : view; };
    if (x && y) {
        const QLatin1StringView u = cut(x->view()), v = cut(y->view());
        return cs == Qt::CaseSensitive ? AsciiText::equal(u, v) : AsciiText::equalIgnoringCase(u, v);
    }
    if (x || y) {
        // One of each: the wide text against the bytes, as Qt compares them.
        const QLatin1StringView narrow = cut((x ? x : y)->view());
        const QStringView wide = cut(QStringView(*static_cast<const QString*>((x ? b : a).constData())));
        return wide.size() == narrow.size() && wide.compare(narrow, cs) == 0;
    }
    const QStringView u = cut(QStringView(*static_cast<const QString*>(a.constData())));
    const QStringView v = cut(QStringView(*static_cast<const QString*>(b.constData())));
    return cs == Qt::CaseSensitive ? BulkText::equal(u, v) : BulkText::equalIgnoringCase(u, v);
}

void TextValues::shapeOf(const EvaluationResult& r, long long* rows, long long* cols)
{
    if (const NVRMatrixDouble* m = heldMatrix(r)) {
        *rows = m->rows();
        *cols = m->cols();
        return;
    }
    if (isComplexMatrix(r.value)) {
        const NVRComplexMatrix& z = *static_cast<const NVRComplexMatrix*>(r.value.constData());
        *rows = z.rows();
        *cols = z.cols();
        return;
    }
    // The matrix kinds were answered above, so "abc" gives 1 x 3 here and what falls through is a
    // scalar.
    if (CompactText::isText(r.value)) {
        const qsizetype n = CompactText::length(r.value);
        *rows = n == 0 ? 0 : 1;
        *cols = n;
        return;
    }
    *rows = 1;
    *cols = 1;
}

QString TextValues::shortNumber(double x)
{
    if (std::isnan(x))
        return QStringLiteral("NaN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    return QString::number(x, 'g', 6);
}

EvaluationResult TextValues::textResult(const QString& text)
{
    return heldResult(QVariant(text));
}

EvaluationResult TextValues::heldResult(const QVariant& text)
{
    EvaluationResult out;
    out.status = Success;
    out.setValue(text);
    out.valueType = StringType;
    return out;
}

EvaluationResult TextValues::asciiResult(QByteArray ascii)
{
    return heldResult(CompactText::hold(std::move(ascii)));
}

EvaluationResult TextValues::boolResult(bool value)
{
    EvaluationResult out;
    out.status = Success;
    out.setValue(value);
    out.valueType = BoolType;
    return out;
}

EvaluationResult TextValues::noValue()
{
    EvaluationResult out;
    out.status = Success;
    return out;
}

void TextValues::addOutput(EvaluationResult* r, const QVariant& value, ValueType type)
{
    // An empty list marks the first output. Later calls leave the Result's own value alone and
    // just append, which keeps values and valueTypes the same length and in the same order.
    if (r->values.isEmpty()) {
        r->status = Success;
        r->isMultiOutput = true;
        r->setValue(value);
        r->valueType = type;
    }
    r->values << value;
    r->valueTypes << type;
}

void TextValues::addMatrixOutput(EvaluationResult* r, NVRMatrixDouble m)
{
    addOutput(r, QVariant::fromValue(std::move(m)), MatrixType);
}

QString TextValues::tr(const char* text)
{
    return QCoreApplication::translate("TextValues", text);
}

