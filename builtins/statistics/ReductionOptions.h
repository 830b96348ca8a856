#pragma once

#include "builtins/statistics/StatisticsData.h"
#include "core/NVRComplexMatrix.h"

#include <QList>
#include <QString>

class NVRExpressionEvaluator;

// The arguments every reduction shares: the data, the optional dimension
// and the trailing option words ('all', 'omitnan', 'includenan').
struct ReductionOptions {
    NVRMatrixDouble data;
    // The imaginary part of complex data (read with complexAllowed).
    NVRMatrixDouble imag;
    bool complex = false;
    int dim = 1;
    bool dimGiven = false;
    bool all = false;
    bool omitNaN = false;
    // A text is read as its row of character codes (all and any).
    bool textAsCodes = false;
    // 'includenan' named: what max and min, which skip NaN by default, need.
    bool includeNaN = false;
    QList<QString> positional;  // argument texts other than the option words

    // Reads args[0] as the data and the option words at the end; the texts
    // in between stay in `positional` (from index 1) for the caller.
    // `arity` is returned when the count of positional texts is outside
    // [1, maxPositional]. Complex data is refused with `dataMessage` unless
    // complexAllowed.
    bool read(NVRExpressionEvaluator& ev, const QList<QString>& args, int maxPositional,
              const QString& arity, const QString& dataMessage, EvaluationResult* failure,
              bool complexAllowed = false);
    // The data as a complex matrix (a zero imaginary part for real data).
    NVRComplexMatrix complexData() const;
    // Reads positional[index] as the dimension (a positive integer).
    bool readDim(NVRExpressionEvaluator& ev, int index, const QString& message, EvaluationResult* failure);
    // The dimension to use: the given one, else the first non-singleton one;
    // a 0 x 0 input without dimension (and 'all') reduce everything to one
    // value, as the language does (sum([]) is 0).
    void settle();
    // After settle() `data` is one column when everything reduces to one value.
};
