/*
 * Converts a tagged value to a bool, double, complex number or matrix, and carries it to and from
 * QVariant. The scalar conversions switch on the payload's index, read a 1 x 1 matrix as its
 * element, and otherwise return the caller's fallback or throw through fail. Reading a QVariant
 * tries exact type ids before registered converters and ends in a null value when nothing fits.
 * The payload's alternatives and the Kind values must keep the same order, because index() is
 * compared with Kind.
 */
#include "core/NvrValue.h"

#include "core/CompactText.h"

#include <QCoreApplication>

#include <cmath>
#include <stdexcept>

namespace {

constexpr double kNegligibleImag = 1e-12;

// Worded when thrown: most texts hold the value's type.
[[noreturn]] void fail(const char* text, const QString& type = QString())
{
    // The callers only mark their texts for translation; the look-up happens here, so the context
    // must be the one they were marked with.
    QString worded = QCoreApplication::translate("ExceptionText", text);
    // Texts without a %1 come without a type, so arg is not called on a text that has no place for
    // it.
    if (!type.isEmpty())
        worded = worded.arg(type);
    throw std::runtime_error(worded.toStdString());
}

} // namespace

bool NvrValue::toBool(std::optional<bool> fallback) const
{
    switch (m_payload.index()) {
    case Logical:
        return std::get<bool>(m_payload);
    case Double:
        return std::get<double>(m_payload) != 0.0; // NaN is true
    case Matrix: {
        const NVRMatrixDouble& m = std::get<NVRMatrixDouble>(m_payload);
        // A larger or an empty matrix has no single truth value and goes on to the fallback or the
        // error.
        if (m.rows() == 1 && m.cols() == 1)
            return m(0, 0) != 0.0;
        break;
    }
    case Complex: {
        const NVRComplex& z = std::get<NVRComplex>(m_payload);
        // Written as a negated comparison so that a NaN modulus counts as true, as NaN does for a
        // double.
        return !(std::hypot(z.real, z.imag) < kNegligibleImag);
    }
    default:
        break;
    }
    if (fallback)
        return *fallback;
    fail(QT_TRANSLATE_NOOP("ExceptionText", "NvrValue: cannot convert to bool from type %1"), typeName());
}

double NvrValue::toDouble(std::optional<double> fallback) const
{
    switch (m_payload.index()) {
    case Double:
        return std::get<double>(m_payload);
    case Logical:
        return std::get<bool>(m_payload) ? 1.0 : 0.0;
    case Matrix: {
        const NVRMatrixDouble& m = std::get<NVRMatrixDouble>(m_payload);
        if (m.rows() == 1 && m.cols() == 1)
            return m(0, 0);
        break;
    }
    case Complex: {
        const NVRComplex& z = std::get<NVRComplex>(m_payload);
        // 2 + 1e-13i reads as 2, while 2 + 1i takes the fallback or throws. A NaN imaginary part
        // fails the comparison and is not dropped.
        if (std::abs(z.imag) < kNegligibleImag)
            return z.real;
        if (fallback)
            return *fallback;
        fail(QT_TRANSLATE_NOOP("ExceptionText",
                              "NvrValue: cannot convert complex with non-zero imaginary part to double"));
    }
    default:
        break;
    }
    if (fallback)
        return *fallback;
    fail(QT_TRANSLATE_NOOP("ExceptionText", "NvrValue: cannot convert to double from type %1"), typeName());
}

NVRComplex NvrValue::toComplex(std::optional<NVRComplex> fallback) const
{
    switch (m_payload.index()) {
    case Complex:
        return std::get<NVRComplex>(m_payload);
    case Double:
        return NVRComplex{std::get<double>(m_payload), 0.0};
    case Logical:
        return NVRComplex{std::get<bool>(m_payload) ? 1.0 : 0.0, 0.0};
    case Matrix: {
        const NVRMatrixDouble& m = std::get<NVRMatrixDouble>(m_payload);
        if (m.rows() == 1 && m.cols() == 1)
            return NVRComplex{m(0, 0), 0.0};
        break;
    }
    default:
        break;
    }
    if (fallback)
        return *fallback;
    fail(QT_TRANSLATE_NOOP("ExceptionText", "NvrValue: cannot convert to complex from type %1"), typeName());
}

const NVRMatrixDouble& NvrValue::toMatrix() const
{
    // A double is not widened to a 1 x 1 matrix here. The reference points into the payload, so it
    // holds only while this value lives and keeps its matrix.
    if (const auto* m = std::get_if<NVRMatrixDouble>(&m_payload))
        return *m;
    fail(QT_TRANSLATE_NOOP("ExceptionText", "NvrValue: value is not a matrix (%1)"), typeName());
}

// Writing through this reference changes the matrix held in this value.
NVRMatrixDouble& NvrValue::toMatrix()
{
    if (auto* m = std::get_if<NVRMatrixDouble>(&m_payload))
        return *m;
    fail(QT_TRANSLATE_NOOP("ExceptionText", "NvrValue: value is not a matrix (%1)"), typeName());
}

QString NvrValue::typeName() const
{
    switch (m_kind) {
    case Null: return QStringLiteral("null");
    case Double: return QStringLiteral("double");
    case Logical: return QStringLiteral("logical");
    case Matrix: return QStringLiteral("matrix");
    case Complex: return QStringLiteral("complex");
    }
    return QStringLiteral("unknown");
}

NvrValue NvrValue::fromQVariant(const QVariant& v)
{
    if (!v.isValid())
        return NvrValue();
    const int id = v.metaType().id();
    if (id == QMetaType::Bool)
        return NvrValue(v.toBool());
    // The id test makes this cast valid; it reads the stored double in place, with no conversion.
    if (id == QMetaType::Double)
        return NvrValue(*static_cast<const double*>(v.constData()));
    if (id == nvrMatrixDoubleTypeId())
        return NvrValue(v.value<NVRMatrixDouble>());
    if (id == nvrComplexTypeId())
        return NvrValue(v.value<NVRComplex>());
    // No converter makes a number of a text or a struct: the look-ups below
    // (under the type registry's lock) would only say so.
    if (id == QMetaType::QString || id == QMetaType::QVariantMap || id == CompactText::typeId())
        return NvrValue();
    const QMetaType matrixType(nvrMatrixDoubleTypeId());
    // canConvert speaks for the types only, and the conversion of this particular value can still
    // fail. convert works in place, hence the copy.
    if (v.canConvert(matrixType)) {
        QVariant copy = v;
        if (copy.convert(matrixType))
            return NvrValue(copy.value<NVRMatrixDouble>());
    }
    // Tried after the matrix, so a type that converts to both becomes a matrix.
    const QMetaType complexType(nvrComplexTypeId());
    if (v.canConvert(complexType)) {
        QVariant copy = v;
        if (copy.convert(complexType))
            return NvrValue(copy.value<NVRComplex>());
    }
    return NvrValue();
}

QVariant NvrValue::toQVariant() const
{
    switch (m_kind) {
    case Double: return QVariant(std::get<double>(m_payload));
    case Logical: return QVariant(std::get<bool>(m_payload));
    case Matrix: return QVariant::fromValue(std::get<NVRMatrixDouble>(m_payload));
    case Complex: return QVariant::fromValue(std::get<NVRComplex>(m_payload));
    // Null becomes an invalid QVariant, which fromQVariant reads back as null.
    default: return QVariant();
    }
}

QVariant NvrValue::toQVariant(const QVariant& twin) const
{
    if (m_kind == Matrix && twin.userType() == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble& m = std::get<NVRMatrixDouble>(m_payload);
        const NVRMatrixDouble& held = *static_cast<const NVRMatrixDouble*>(twin.constData());
        // Compares the address of the elements, not their values: an equal matrix stored elsewhere
        // gets a QVariant of its own. The flags and the shape are compared as well, since matrices
        // with the same elements may differ in them.
        if (&m.eigen() == &held.eigen() && m.isLogical() == held.isLogical() && m.isInt32() == held.isInt32()
            && m.isNDArray() == held.isNDArray() && (!m.isNDArray() || m.shape() == held.shape()))
            return twin;
    }
    return toQVariant();
}
