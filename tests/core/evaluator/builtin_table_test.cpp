#include "EvaluatorTestSupport.h"

#include "core/BuiltinTable.h"
#include "core/CallArguments.h"

#include <ostream>

namespace {

struct DispatchCase {
    const char* name;
    QList<QString> args;
    int status;
    const char* message;
};

inline void PrintTo(const DispatchCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class BuiltinDispatch : public EvaluatorFixture, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(BuiltinDispatch, AnswersByRegistration)
{
    const DispatchCase& c = GetParam();
    const EvaluationResult r = ev.evaluateFunction(QString::fromLatin1(c.name), c.args);
    EXPECT_EQ(r.status, c.status) << r.errorMessage.toStdString();
    EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.message));
}

INSTANTIATE_TEST_SUITE_P(
    NameTable, BuiltinDispatch,
    ::testing::Values(DispatchCase{"eye", {"2"}, Success, ""},
                      // Names keep their letter case: only Inf and NaN are
                      // other spellings of table names.
                      DispatchCase{"Zeros", {"1", "2"}, Unsupported, "Unknown function: Zeros"},
                      DispatchCase{"Inf", {"1", "2"}, Success, ""},
                      DispatchCase{"NaN", {"2"}, Success, ""},
                      DispatchCase{"NAN", {"2"}, Unsupported, "Unknown function: NAN"},
                      DispatchCase{"t", {"[1 2]"}, Success, ""},
                      DispatchCase{"fseminf", {"@(x) x"}, ArgumentError,
                                   "fseminf函数需要至少2个参数: fseminf(fun, x0, ...)"},
                      DispatchCase{"FMINIMAX", {"3"}, Unsupported, "Unknown function: FMINIMAX"},
                      DispatchCase{"fminimax", {"3"}, ArgumentError,
                                   "fminimax函数需要至少2个参数: fminimax(fun, x0, ...)"},
                      DispatchCase{"SIN", {"1"}, Unsupported, "Unknown function: SIN"},
                      DispatchCase{"nosuch", {"1"}, Unsupported, "Unknown function: nosuch"},
                      DispatchCase{"nosuch", {}, Unsupported, "Unknown function: nosuch"},
                      DispatchCase{"sin", {}, ArgumentError, "sin function requires at least 1 parameter"}),
    [](const ::testing::TestParamInfo<DispatchCase>& info) {
        return std::string(info.param.name) + "_" + std::to_string(info.param.args.size()) + "args";
    });

TEST(BuiltinTable, FamiliesFillListedNamesOnly)
{
    const BuiltinTable& table = BuiltinTable::instance();
    ASSERT_NE(table.find(QStringLiteral("eig")), nullptr);
    EXPECT_TRUE(table.find(QStringLiteral("eig"))->isSet());
    ASSERT_NE(table.find(QStringLiteral("fseminf")), nullptr);
    EXPECT_TRUE(table.find(QStringLiteral("fseminf"))->isSet());
    EXPECT_TRUE(table.find(QStringLiteral("fft"))->signal);
    EXPECT_EQ(table.find(QStringLiteral("nosuch")), nullptr);
    // The 300 names of the dispatcher chain and sortrows, histcounts,
    // ismissing, hilbert, error, warning, medfilt1, spline, the eleven
    // special functions, ode45, ode23, odeset, hann, hypot, islogical, true,
    // false, setdiff, union, deconv, complex, struct, isfield, contains,
    // startswith, endswith, qz, balance, ordschur, poly and spdiags.
    EXPECT_EQ(BuiltinTable::names().size(), 341);
    EXPECT_TRUE(table.find(QStringLiteral("hilbert"))->signal);

    const BuiltinTable::Function fn = [](NVRExpressionEvaluator&, const CallArguments&) {
        return makeResult(Success, QString());
    };
    EXPECT_FALSE(NVRExpressionEvaluator::registerBuiltin(QStringLiteral("nosuch"), fn));
    EXPECT_EQ(table.find(QStringLiteral("nosuch")), nullptr);
    // An empty function is refused and leaves the registered one in place.
    EXPECT_FALSE(NVRExpressionEvaluator::registerBuiltin(QStringLiteral("fseminf"), BuiltinTable::Function()));
    EXPECT_TRUE(table.find(QStringLiteral("fseminf"))->isSet());
}

}  // namespace
