/*
 * Turns a reduction's call arguments into data, flags and a dimension, held in one struct that the
 * steps fill in turn. The order matters: read sets the positional count that readDim tests,
 * readDim records whether a dimension was given, and settle uses that to choose the final
 * dimension and shape. The first two return false with the failure filled in, and the caller then
 * returns it.
 */
#include "builtins/statistics/ReductionOptions.h"

#include "core/CallArguments.h"
#include "core/CompactText.h"
#include "core/TextCodes.h"

bool ReductionOptions::read(const CallArguments& args, int maxPositional, const QString& arity,
                            const QString& dataMessage, EvaluationResult* failure, bool complexAllowed)
{
    positional = args.size();
    // Peels words off the end and stops at the first argument that is none of them: (A, 2,
    // 'omitnan') leaves positional at 2, while (A, 'omitnan', 2) leaves it at 3. Argument 0 is
    // never taken as an option.
    while (positional > 1) {
        const QString word = StatisticsData::optionWord(args.value(positional - 1));
        if (word == QLatin1String("all"))
            all = true;
        else if (word == QLatin1String("omitnan") || word == QLatin1String("omitmissing"))
            omitNaN = true;
        else if (word == QLatin1String("includenan") || word == QLatin1String("includemissing"))
            includeNaN = true;
        else if (word == QLatin1String("double") || word == QLatin1String("default") || word == QLatin1String("native"))
            ;
        else
            break;
        --positional;
    }
    if (positional < 1 || positional > maxPositional) {
        *failure = makeResult(ArgumentError, arity);
        return false;
    }
    return readData(args.value(0), dataMessage, failure, complexAllowed);
}

bool ReductionOptions::readData(const EvaluationResult& value, const QString& dataMessage, EvaluationResult* failure,
                                bool complexAllowed)
{
    if (textAsCodes && CompactText::isText(value.value))
        data = TextCodes::of(value.value.toString());
    else if (!StatisticsData::numericDataOf(value, dataMessage, &data, &imag, &complex, failure))
        return false;
    if (complex && !complexAllowed) {
        *failure = makeResult(ArgumentError, dataMessage);
        return false;
    }
    return true;
}

NVRComplexMatrix ReductionOptions::complexData() const
{
    return complex ? NVRComplexMatrix(data, imag) : NVRComplexMatrix(data);
}

bool ReductionOptions::readDim(const CallArguments& args, int index, const QString& message,
                               EvaluationResult* failure)
{
    // An absent dimension is no failure; dimGiven stays false, so settle picks one.
    if (index >= positional)
        return true;
    if (!StatisticsData::readDimension(args.value(index), message, &dim, failure))
        return false;
    dimGiven = true;
    return true;
}

namespace {

// Same element count: Eigen keeps the coefficients.
NVRMatrixDouble column(NVRMatrixDouble&& m)
{
    Eigen::MatrixXd values = std::move(m.eigen());
    values.resize(values.size(), 1);
    return NVRMatrixDouble(std::move(values));
}

}  // namespace

void ReductionOptions::settle()
{
    // 'all' overrides even a given dimension. A 0 x 0 input becomes 0 x 1, which has one empty
    // slice along dimension 1 instead of none.
    if (all || (!dimGiven && data.rows() == 0 && data.cols() == 0)) {
        data = column(std::move(data));
        // Reshaped like data, so both parts still match element by element.
        if (complex)
            imag = column(std::move(imag));
        dim = 1;
        return;
    }
    if (!dimGiven)
        dim = StatisticsData::firstNonSingleton(data);
}

