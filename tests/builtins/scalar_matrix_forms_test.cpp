// A number is a 1 x 1 matrix to every built-in: for each name of the
// built-in table and each argument form it may take, the call with a number
// x answers what the call with a variable holding the 1 x 1 matrix [x], and
// with the literal [x] typed in place, answer (same status, same class,
// size and elements).
#include "../core/evaluator/EvaluatorTestSupport.h"
#include "SeenValue.h"

#include "core/BuiltinTable.h"

#include <QStringList>

#include <string>

namespace {

// Argument lists; X stands for the operand under test.
const QList<QStringList> kForms = {
    {QStringLiteral("X")},
    {QStringLiteral("X"), QStringLiteral("X")},
    {QStringLiteral("X"), QStringLiteral("1")},
    {QStringLiteral("X"), QStringLiteral("2")},
    {QStringLiteral("2"), QStringLiteral("X")},
    {QStringLiteral("[1 2 3]"), QStringLiteral("X")},
    {QStringLiteral("X"), QStringLiteral("[1 2 3]")},
    {QStringLiteral("[4 1; 2 3]"), QStringLiteral("X")},
    {QStringLiteral("X"), QStringLiteral("X"), QStringLiteral("X")},
    {QStringLiteral("X"), QStringLiteral("[]"), QStringLiteral("1")},
    {QStringLiteral("@(t) t.^2 - X"), QStringLiteral("X")},
    {QStringLiteral("@(t) (t - X).^2"), QStringLiteral("-4"), QStringLiteral("4")},
    {QStringLiteral("@(t, y) -X * y"), QStringLiteral("[0 1]"), QStringLiteral("X")},
};

const double kOperands[] = {2.0, 0.5, -3.0};

// Names that wait for the user, read the clock, draw random numbers,
// change the workspace the forms read or take an argument's text as a name.
bool skipped(const QString& name)
{
    static const QStringList names = QStringLiteral(
        "input pause keyboard tic toc now clock date cputime timeit datetime rand randn randi randperm sprand "
        "sprandn clear who whos exist optimset")
                                         .split(u' ');
    return names.contains(name);
}

QString call(const QString& name, const QStringList& form, const QString& operand)
{
    QStringList args;
    for (const QString& a : form)
        args << QString(a).replace(QLatin1Char('X'), operand);
    return name + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
}

class ScalarMatrixForms : public EvaluatorFixture, public ::testing::WithParamInterface<QString> {};

TEST_P(ScalarMatrixForms, NumberAnswersAsItsOneByOneMatrix)
{
    const QString name = GetParam();
    int compared = 0;
    for (double x : kOperands) {
        store.addScalarVariable(QStringLiteral("s"), x);
        store.addMatrixVariable(QStringLiteral("M"), NVRMatrixDouble(1, 1, x));
        const QString number = QString::number(x, 'g', 17);
        for (const QStringList& form : kForms) {
            const QString byNumber = call(name, form, number);
            const EvaluationResult a = run(byNumber);
            for (const QString& other : {QStringLiteral("M"), QStringLiteral("[") + number + QStringLiteral("]"),
                                         QStringLiteral("s")}) {
                const QString byMatrix = call(name, form, other);
                const EvaluationResult b = run(byMatrix);
                EXPECT_TRUE(seen::sameAnswer(a, b, 1e-13))
                    << byNumber.toStdString() << " versus " << byMatrix.toStdString();
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 0);
}

std::vector<QString> tableNames()
{
    std::vector<QString> names;
    const BuiltinTable& table = BuiltinTable::instance();
    for (const QString& name : BuiltinTable::names()) {
        const BuiltinTable::Entry* entry = table.find(name);
        // Names no family registered go on to Python, which answers alike;
        // the operator names (\\) are no calls.
        if (entry && (entry->isSet() || entry->signal) && !skipped(name) && name.at(0).isLetter())
            names.push_back(name);
    }
    return names;
}

std::string caseName(const ::testing::TestParamInfo<QString>& info)
{
    std::string out;
    for (QChar c : info.param)
        out += c.isLetterOrNumber() ? char(c.toLatin1()) : '_';
    return out + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltin, ScalarMatrixForms, ::testing::ValuesIn(tableNames()), caseName);

} // namespace
