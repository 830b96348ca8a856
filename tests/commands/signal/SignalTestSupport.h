#pragma once
#include <QRegularExpression>
// Shared pieces of the statistics, signal and symbolic command tests: the
// recording console of the file command tests, and readers of the stored
// results.
#include "../files/FilesTestSupport.h"

#include "core/NVRComplex.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/VariantValues.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace signaltest {

using filestest::RecordingConsole;
using filestest::run;

// A stored variable as rows, cols and its elements row by row; a scalar is 1 x 1.
struct Stored {
    int rows = -1;
    int cols = -1;
    std::vector<double> values;
};

inline Stored stored(const RecordingConsole& console, const char* name = "ans")
{
    Stored s;
    const QString n = QString::fromUtf8(name);
    if (!console.workspace.hasVariable(n))
        return s;
    const QVariant data = console.workspace.getVariable(n).data;
    NVRMatrixDouble m;
    if (VariantValues::toMatrix(data, &m)) {
        s.rows = m.rows();
        s.cols = m.cols();
        s.values = m.toStdVectorRowMajor();
    } else if (auto x = VariantValues::toDouble(data)) {
        s.rows = s.cols = 1;
        s.values = {*x};
    }
    return s;
}

// Same shape and values within a relative tolerance.
inline void expectValues(const Stored& got, int rows, int cols, const std::vector<double>& want,
                         double tol, const std::string& where)
{
    ASSERT_EQ(got.rows, rows) << where;
    ASSERT_EQ(got.cols, cols) << where;
    ASSERT_EQ(got.values.size(), want.size()) << where;
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got.values[i], want[i], tol * std::max(1.0, std::fabs(want[i])))
            << where << " element " << i;
}

// The further result of a command line, asked for as the second output of
// its call ([first, second] = f(...)): the command itself writes only "ans".
// Command syntax (`xcorr [1,2,3]`) is read as the call of its words.
inline Stored secondOutput(RecordingConsole& console, const char* line)
{
    QString call = QString::fromUtf8(line).trimmed();
    const int blank = call.indexOf(QLatin1Char(' '));
    const int open = call.indexOf(QLatin1Char('('));
    if (blank > 0 && (open < 0 || blank < open)) {
        // A word of command syntax is a text: 'high' in `butter 3 0.5 high`.
        QStringList words = call.mid(blank + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        static const QRegularExpression word(QStringLiteral("^[A-Za-z_]\\w*$"));
        for (QString& w : words)
            if (word.match(w).hasMatch())
                w = QLatin1Char('\'') + w + QLatin1Char('\'');
        call = call.left(blank) + QLatin1Char('(') + words.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    NVRExpressionEvaluator evaluator(&console.workspace);
    const EvaluationResult r = evaluator.evaluate(QStringLiteral("[nvr_first, nvr_second] = ") + call);
    EXPECT_EQ(r.status, Success) << line << ": " << r.errorMessage.toStdString();
    return stored(console, "nvr_second");
}

inline std::string transcript(const RecordingConsole& console)
{
    return (console.lines + console.errors).join(QLatin1Char('\n')).toStdString();
}

} // namespace signaltest
