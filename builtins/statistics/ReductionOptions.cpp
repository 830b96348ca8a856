#include "builtins/statistics/ReductionOptions.h"

#include "core/NVRExpressionEvaluator.h"

bool ReductionOptions::read(NVRExpressionEvaluator& ev, const QList<QString>& args, int maxPositional,
                            const QString& arity, const QString& dataMessage, EvaluationResult* failure)
{
    positional = args;
    while (positional.size() > 1) {
        const QString word = StatisticsData::optionWord(positional.back());
        if (word == QLatin1String("all"))
            all = true;
        else if (word == QLatin1String("omitnan") || word == QLatin1String("omitmissing"))
            omitNaN = true;
        else if (word == QLatin1String("includenan") || word == QLatin1String("includemissing")
                 || word == QLatin1String("double") || word == QLatin1String("default")
                 || word == QLatin1String("native"))
            ;
        else
            break;
        positional.removeLast();
    }
    if (positional.isEmpty() || positional.size() > maxPositional) {
        *failure = makeResult(ArgumentError, arity);
        return false;
    }
    return StatisticsData::readData(ev, positional.front(), dataMessage, &data, failure);
}

bool ReductionOptions::readDim(NVRExpressionEvaluator& ev, int index, const QString& message,
                               EvaluationResult* failure)
{
    if (index >= positional.size())
        return true;
    if (!StatisticsData::readDimension(ev, positional.at(index), message, &dim, failure))
        return false;
    dimGiven = true;
    return true;
}

void ReductionOptions::settle()
{
    if (all || (!dimGiven && data.rows() == 0 && data.cols() == 0)) {
        // Same element count: Eigen keeps the coefficients.
        Eigen::MatrixXd column = std::move(data.eigen());
        column.resize(column.size(), 1);
        data = NVRMatrixDouble(std::move(column));
        dim = 1;
        return;
    }
    if (!dimGiven)
        dim = StatisticsData::firstNonSingleton(data);
}

