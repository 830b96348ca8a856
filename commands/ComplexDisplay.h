#pragma once

#include <QString>
#include <QStringList>

#include <complex>

class NVRComplexMatrix;

// Complex values as the console shows them: "re + imi" with each part in
// the display format of FormatCommand::formatNumber, matrix columns right
// aligned.
class ComplexDisplay {
public:
    // Elements a complex matrix prints in full; a larger one prints its size.
    static constexpr long long kMaxShownElements = 100000;

    static QString element(const std::complex<double>& z);
    // The lines below a "name =" line, indented like a real matrix.
    static QStringList matrixLines(const NVRComplexMatrix& m);
};
