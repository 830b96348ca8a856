#pragma once

#include "builtins/statistics/StatisticsData.h"
#include "core/NVRComplexMatrix.h"

#include <QString>

class CallArguments;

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
    // The count of arguments before the option words.
    int positional = 0;

    // Reads argument 0 as the data and the option words at the end; the
    // arguments in between (from index 1 to positional - 1) are the
    // caller's. `arity` is returned when positional is outside
    // [1, maxPositional]. Complex data is refused with `dataMessage` unless
    // complexAllowed.
    bool read(const CallArguments& args, int maxPositional, const QString& arity, const QString& dataMessage,
              EvaluationResult* failure, bool complexAllowed = false);
    // Reads a value as the data (see read).
    bool readData(const EvaluationResult& value, const QString& dataMessage, EvaluationResult* failure,
                  bool complexAllowed = false);
    // The data as a complex matrix (a zero imaginary part for real data).
    NVRComplexMatrix complexData() const;
    // Reads argument `index`, when it is positional, as the dimension (a
    // positive integer).
    bool readDim(const CallArguments& args, int index, const QString& message, EvaluationResult* failure);
    // The dimension to use: the given one, else the first non-singleton one;
    // a 0 x 0 input without dimension (and 'all') reduce everything to one
    // value, as the language does (sum([]) is 0).
    void settle();
    // After settle() `data` is one column when everything reduces to one value.
};
