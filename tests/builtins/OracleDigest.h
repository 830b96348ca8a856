#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

// What the oracle tables compare a large answer by: numpy sends the digest
// of its answer, not the answer.
namespace oracledigest {

// The digest numpy's side takes: every NaN one value, and -0 made +0 where
// either zero may come (anyZero).
inline QString of(const Eigen::MatrixXd& m, bool anyZero = false)
{
    std::vector<double> canonical(m.data(), m.data() + m.size());
    for (double& x : canonical)
        x = std::isnan(x) ? std::numeric_limits<double>::quiet_NaN() : anyZero ? x + 0.0 : x;
    const QByteArray bytes(reinterpret_cast<const char*>(canonical.data()), qsizetype(canonical.size() * sizeof(double)));
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A result as a matrix: a number as 1 x 1, anything else empty.
inline NVRMatrixDouble valueOf(const EvaluationResult& r)
{
    NVRMatrixDouble m;
    if (VariantValues::toMatrix(r.value, &m))
        return m;
    const std::optional<double> x = VariantValues::toDouble(r.value);
    return x ? NVRMatrixDouble(1, 1, *x) : NVRMatrixDouble(0, 0);
}

}  // namespace oracledigest
