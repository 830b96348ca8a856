// A command called as a function inside an expression reads the values of
// its call; whatever it says about them names each argument as the caller
// wrote it. Every command served that way is
// called with arguments it refuses or may refuse (a complex matrix, a text,
// a struct), and no failure may show the store's own names.
#include "commands/CommandCatalogue.h"
#include "commands/CommandFunctionCall.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"
#include "tests/support/CommandTestSupport.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Every name of the catalogue; the test runs those served as functions once
// the commands are registered.
std::vector<std::string> catalogueNames()
{
    std::set<std::string> names;
    for (const CommandCatalogue::Group& g : CommandCatalogue::groups())
        for (const QString& name : g.names)
            names.insert(name.toStdString());
    return {names.begin(), names.end()};
}

class CommandArgumentNames : public ::testing::TestWithParam<std::string> {};

TEST_P(CommandArgumentNames, FailuresNameTheArgumentsAsWritten)
{
    const QString name = QString::fromStdString(GetParam());
    if (!CommandFunctionCall::serves(name))
        GTEST_SKIP() << "not called as a function";
    WorkspaceStore ws;
    NVRExpressionEvaluator ev(&ws);
    ASSERT_EQ(ev.evaluate(QStringLiteral("zc = [1+2i 3; 4 5-1i]; st.a = 1;")).status, Success);
    for (const char* args : {"zc", "zc, zc", "st", "[1 2; 3 4] * 1i, 'pq'"}) {
        const QString line = QStringLiteral("y = 0 + %1(%2);").arg(name, QString::fromUtf8(args));
        const EvaluationResult r = ev.evaluate(line);
        EXPECT_FALSE(r.errorMessage.contains(QStringLiteral("nvr_argument")))
            << line.toStdString() << ": " << r.errorMessage.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Served, CommandArgumentNames, ::testing::ValuesIn(catalogueNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return nvrtest::caseName(info.index, info.param.c_str());
                         });

} // namespace
