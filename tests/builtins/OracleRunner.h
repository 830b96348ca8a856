#pragma once

#include "core/EvaluationResult.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The harness of the numpy oracle tables: the whole table asked of numpy
// under /usr/bin/python3 in one run, and each case's outputs checked
// against its answers. A table's script is its own Python after a shared
// prelude (kPrelude): it defines solve(c), numpy's answers to one request
// as a list of answered(...) (one per output), and may keep the data it
// makes with remembered(key, make).
class OracleRunner {
public:
    // Whether the language's value agrees with numpy's.
    using Agreement = std::function<bool(double got, double want)>;
    // Types a line in the test's evaluator.
    using Run = std::function<EvaluationResult(const QString&)>;

    // Asks numpy for the answers to every case's request (its `oracle`).
    template <class Case>
    OracleRunner(const char* script, const std::vector<Case>& cases) : OracleRunner(script, requestsOf(cases))
    {
    }
    OracleRunner(const char* script, const QJsonArray& requests);

    // numpy's answers to case k, one per output; a failure when Python
    // did not answer the whole table.
    ::testing::AssertionResult answersTo(std::size_t k, QJsonArray* answers) const;

    // Types the lines that make the data, then `typed` (which stores r1,
    // r2, ...), and checks each of its first `outputs` against numpy's
    // answer: the shape, then every bit (or as `agrees` says) of a small
    // one, the digest of a large one (-0 made +0 first when anyZero).
    static void expectOutputs(const Run& run, const QStringList& made, const QString& typed, const QJsonArray& answers,
                              int outputs, bool anyZero = false, const Agreement& agrees = nvrtest::sameBits);

    // A request: the case's own fields with its data and shape.
    static QJsonObject request(QJsonObject fields, const char* data, long long rows, long long cols);

    // The call's letters and digits, each comma made `comma`: the readable
    // part of a case's name.
    static std::string callName(const std::string& call, const char* comma);

    // What every table's script starts with: numpy, answered(a, whole,
    // any_zero) (the hex of a small answer's bytes or of any when whole,
    // else the digest of its bytes with every NaN made one value and -0
    // made +0 when any_zero), and remembered(key, make).
    static const char* const kPrelude;

private:
    static ::testing::AssertionResult matches(const Eigen::MatrixXd& got, const QJsonObject& answer, bool anyZero,
                                              const Agreement& agrees);

    template <class Case>
    static QJsonArray requestsOf(const std::vector<Case>& cases)
    {
        QJsonArray requests;
        for (const Case& c : cases)
            requests.append(c.oracle);
        return requests;
    }

    qsizetype m_asked = 0;
    QJsonArray m_answers;
};
