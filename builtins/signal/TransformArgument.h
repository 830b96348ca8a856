#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRComplexMatrix.h"

#include <QString>

#include <vector>

class CallArguments;

// One evaluated argument of the trigonometric transforms, read the way the
// scipy route read it, so that answers and refusals keep their wording:
// numbers cut to whole ones, a text of digits taken as its number, and a
// refused value shown as Python writes it ('abc', nan, [1.0, 2.0]).
class TransformArgument {
public:
    // Every argument of the call; false with the failure of the first that
    // holds no value.
    static bool readAll(const QString& name, const CallArguments& args, std::vector<TransformArgument>* out,
                        EvaluationResult* failure);

    // The data: *real points at a real matrix (held here), or *complex is
    // set. False with the reason when the value is no numeric data.
    bool data(const NVRMatrixDouble** real, NVRComplexMatrix* complex, QString* reason) const;
    // [] in the length's place: the data keeps its own length.
    bool isEmptyList() const;
    // int(v): false where Python refuses the value.
    bool whole(long long* out) const;
    // int(v) of the only element of v; *one false when v has other than one.
    bool onlyWhole(long long* out, bool* one) const;
    // The values as floats, in row order; false with Python's reason.
    bool floats(std::vector<double>* out, QString* reason) const;
    // The value as Python writes it.
    QString repr() const;

    // Python's int() of a float: false for NaN and infinity, with the reason.
    static bool truncated(double x, long long* out, QString* reason = nullptr);

private:
    EvaluationResult m_result;
    QVariant m_value;  // the value unless it is a held real matrix
    QString m_text;
    NVRMatrixDouble m_number;  // a lone number as a matrix
};
