#pragma once

#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <variant>

// Tagged value: null, double, logical, matrix or complex. Integers, strings
// and structs have no typed form and live only in a QVariant.
class NvrValue {
public:
    enum Kind : std::int32_t { Null = 0, Double = 1, Logical = 2, Matrix = 3, Complex = 4 };

    NvrValue() = default;
    NvrValue(double x) : m_payload(x), m_kind(Double) {}
    NvrValue(bool b) : m_payload(b), m_kind(Logical) {}
    NvrValue(const NVRMatrixDouble& m) : m_payload(m), m_kind(Matrix) {}
    NvrValue(NVRMatrixDouble&& m) : m_payload(std::move(m)), m_kind(Matrix) {}
    NvrValue(const NVRComplex& z) : m_payload(z), m_kind(Complex) {}
    // An int would silently pick double or bool; say which one is meant.
    NvrValue(int) = delete;
    NvrValue(const char*) = delete;

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Null; }
    bool isDouble() const { return m_kind == Double; }
    bool isLogical() const { return m_kind == Logical; }
    bool isMatrix() const { return m_kind == Matrix; }
    bool isComplex() const { return m_kind == Complex; }
    // The number of a Double value; null for any other kind.
    const double* ifDouble() const { return std::get_if<double>(&m_payload); }
    double* ifDouble() { return std::get_if<double>(&m_payload); }

    // Conversions throw std::runtime_error ("NvrValue: ...") unless a
    // fallback is given, which is then returned instead.
    bool toBool(std::optional<bool> fallback = std::nullopt) const;
    double toDouble(std::optional<double> fallback = std::nullopt) const;
    NVRComplex toComplex(std::optional<NVRComplex> fallback = std::nullopt) const;
    const NVRMatrixDouble& toMatrix() const;
    NVRMatrixDouble& toMatrix();

    QString typeName() const;

    static NvrValue fromQVariant(const QVariant& v);
    QVariant toQVariant() const;
    // The same, answered by `twin` when it already is that QVariant (a
    // matrix sharing these elements, class and shape): a store of a
    // Result's value keeps its matrix once.
    QVariant toQVariant(const QVariant& twin) const;

private:
    using Payload = std::variant<std::monostate, double, bool, NVRMatrixDouble, NVRComplex>;
    Payload m_payload;
    Kind m_kind = Null;
};
