#include "core/LoopBinding.h"

#include "core/WorkspaceStore.h"

#include <cfloat>
#include <cmath>
#include <limits>

bool LoopBinding::constantValue(const QString& name, double* out)
{
    if (name == QLatin1String("pi"))
        *out = M_PI;
    else if (name == QLatin1String("Inf") || name == QLatin1String("inf"))
        *out = std::numeric_limits<double>::infinity();
    else if (name == QLatin1String("NaN") || name == QLatin1String("nan"))
        *out = std::numeric_limits<double>::quiet_NaN();
    else if (name == QLatin1String("eps"))
        *out = DBL_EPSILON;
    else
        return false;
    return true;
}

bool LoopBinding::isRealMatrix(const WorkspaceVariable& variable)
{
    if (variable.type != MatrixType || !variable.value.isMatrix())
        return false;
    const NVRMatrixDouble& m = variable.value.toMatrix();
    return !m.isNDArray() && m.numel() >= 2;
}
