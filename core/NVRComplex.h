#pragma once

#include <QMetaType>
#include <QString>

// Complex scalar of the value layer; there is no complex matrix.
struct NVRComplex {
    double real = 0.0;
    double imag = 0.0;
};

Q_DECLARE_METATYPE(NVRComplex)

// The cached meta type id of "NVRComplex".
int nvrComplexTypeId();

// Short text form: "3", "2i", "-i", "1.5-2i" (6 significant digits).
QString complexToString(const NVRComplex& z);
