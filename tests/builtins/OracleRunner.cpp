/*
 * Sends a whole table of requests to one Python process and checks evaluator results against its
 * answers. The constructor joins prelude, table script and a final print line, and keeps the
 * answers in request order. A test fetches its own with answersTo(), then expectOutputs() types
 * the case and compares each stored output through matches().
 */
#include "OracleRunner.h"

#include "OracleDigest.h"

#include <QByteArray>

#include <cctype>

// Up to 64 elements (8x8) travel as hex, while 9x8 travels as a digest unless whole is set. Bytes
// are little-endian and column by column, the order in which Eigen stores a matrix by default;
// changing that or the NaN and zero handling means changing oracledigest::of() too.
const char* const OracleRunner::kPrelude = R"(
import hashlib, json, sys
import numpy as np

made_before = {}
def remembered(key, make):
    if key not in made_before:
        made_before[key] = make()
    return made_before[key]

def answered(a, whole=False, any_zero=False):
    a = np.asarray(a, dtype=float)
    if a.ndim == 0:
        a = a.reshape(1, 1)
    o = {'rows': a.shape[0], 'cols': a.shape[1]}
    if a.size <= 64 or whole:
        o['hex'] = a.astype('<f8').tobytes(order='F').hex()
    else:
        c = np.where(np.isnan(a), np.nan, a + 0.0 if any_zero else a)
        o['sha256'] = hashlib.sha256(c.astype('<f8').tobytes(order='F')).hexdigest()
    return o
)";

OracleRunner::OracleRunner(const char* script, const QJsonArray& requests) : m_asked(requests.size())
{
    // The leading newline lets a script end without one.
    const QByteArray whole = QByteArray(kPrelude) + script
                             + "\nprint(json.dumps([solve(c) for c in json.load(sys.stdin)]))\n";
    m_answers = nvrtest::askPythonOracle(whole.constData(), requests, 300000);
}

::testing::AssertionResult OracleRunner::answersTo(std::size_t k, QJsonArray* answers) const
{
    // A count that differs would pair cases with the wrong answers or index past the end, so every
    // case fails instead.
    if (m_answers.size() != m_asked)
        return ::testing::AssertionFailure() << "numpy under /usr/bin/python3 gave no answers";
    *answers = m_answers.at(qsizetype(k)).toArray();
    return ::testing::AssertionSuccess();
}

void OracleRunner::expectOutputs(const Run& run, const QStringList& made, const QString& typed, const QJsonArray& answers,
                                 int outputs, bool anyZero, const Agreement& agrees)
{
    // ASSERT stops here when a data line fails, since typed would then run on missing data.
    for (const QString& line : made)
        ASSERT_EQ(run(line).status, Success) << line.toStdString();
    const EvaluationResult r = run(typed);
    ASSERT_EQ(r.status, Success) << typed.toStdString() << ": " << r.errorMessage.toStdString();
    for (int k = 0; k < outputs; ++k) {
        // Output k is read from r1 for k = 0, r2 for k = 1, so typed must store those names.
        const NVRMatrixDouble got = oracledigest::valueOf(run(QStringLiteral("r%1").arg(k + 1)));
        EXPECT_TRUE(matches(got.eigen(), answers.at(k).toObject(), anyZero, agrees))
            << typed.toStdString() << " output " << k + 1;
    }
}

::testing::AssertionResult OracleRunner::matches(const Eigen::MatrixXd& got, const QJsonObject& answer, bool anyZero,
                                                 const Agreement& agrees)
{
    const Eigen::MatrixXd want = nvrtest::hexMatrix(answer);
    if (got.rows() != want.rows() || got.cols() != want.cols())
        return ::testing::AssertionFailure()
               << "is " << got.rows() << "x" << got.cols() << ", expected " << want.rows() << "x" << want.cols();
    // A digest differs on a single bit, so agrees has no say here and only the size of want is
    // used. In turn, anyZero affects digests alone and must match the script's any_zero.
    if (answer.contains("sha256")) {
        if (oracledigest::of(got, anyZero) == answer.value("sha256").toString())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "differs from numpy's";
    }
    // The index runs down the columns: in a 2x3 answer, 3 is the second row of the second column.
    for (Eigen::Index e = 0; e < want.size(); ++e) {
        if (!agrees(got.data()[e], want.data()[e]))
            return ::testing::AssertionFailure()
                   << "at " << e << ": " << got.data()[e] << " expected " << want.data()[e];
    }
    return ::testing::AssertionSuccess();
}

// The fields are a copy, and insert() replaces existing data, rows or cols keys.
QJsonObject OracleRunner::request(QJsonObject fields, const char* data, long long rows, long long cols)
{
    fields.insert("data", data);
    fields.insert("rows", rows);
    fields.insert("cols", cols);
    return fields;
}

// With comma "_", "max(v, 2)" gives maxv_2. Other punctuation vanishes, so "a+b" and "a-b" both
// give ab and the caller must keep names unique.
std::string OracleRunner::callName(const std::string& call, const char* comma)
{
    std::string name;
    for (char ch : call)
        name += std::isalnum(static_cast<unsigned char>(ch)) ? std::string(1, ch) : (ch == ',' ? comma : "");
    return name;
}
