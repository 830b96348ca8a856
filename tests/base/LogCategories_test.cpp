// One logging category per layer: debug lines off by default, and the
// program's debug switch turns them on and off for every layer at once.
#include "base/DebugLog.h"
#include "base/LogCategories.h"

#include "tests/support/MessageCapture.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>

namespace {

using Category = const QLoggingCategory& (*)();

// Accessor functions are stored, not category objects, so each loop asks the category afresh. The
// tests loop over this table, so a layer without a row here goes unchecked.
const std::pair<Category, const char*> kLayers[] = {
    {&lcBase, "nuvrel.base"},         {&lcCore, "nuvrel.core"},
    {&lcBuiltins, "nuvrel.builtins"}, {&lcLanguage, "nuvrel.language"},
    {&lcPython, "nuvrel.python"},     {&lcCommands, "nuvrel.commands"},
    {&lcUi, "nuvrel.ui"},             {&lcDebugger, "nuvrel.debug"},
    {&lcProjects, "nuvrel.projects"}, {&lcApp, "nuvrel.app"},
};

// The debug switch is shared by the whole process, so it is put back to off on both sides of a
// test. The teardown runs even when an ASSERT ends the test early with the switch still on.
class LayerLogging : public ::testing::Test
{
protected:
    void SetUp() override { DebugLog::setEnabled(false); }
    void TearDown() override { DebugLog::setEnabled(false); }
};

TEST_F(LayerLogging, EachLayerHasItsOwnNamedCategory)
{
    for (const auto& [category, name] : kLayers)
        EXPECT_STREQ(category().categoryName(), name);
}

TEST_F(LayerLogging, DebugLinesAreOffButWarningsShow)
{
    for (const auto& [category, name] : kLayers) {
        EXPECT_FALSE(category().isDebugEnabled()) << name;
        EXPECT_TRUE(category().isInfoEnabled()) << name;
        EXPECT_TRUE(category().isWarningEnabled()) << name;
    }
}

TEST_F(LayerLogging, TheDebugSwitchTurnsEveryLayerOnAndOff)
{
    DebugLog::setEnabled(true);
    ASSERT_TRUE(DebugLog::isActive());
    for (const auto& [category, name] : kLayers)
        EXPECT_TRUE(category().isDebugEnabled()) << name;
    // The capture lives to the end of the test, so it also covers the line logged after the switch
    // goes off.
    MessageCapture capture;
    qCDebug(lcCore) << "a core line";
    // This line arrives with a "[DEBUG] " prefix, which the count below includes in its search
    // text.
    DebugLog::write(QStringLiteral("a switch line"));
    EXPECT_EQ(capture.count(QStringLiteral("a core line")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("[DEBUG] a switch line")), 1);

    DebugLog::setEnabled(false);
    for (const auto& [category, name] : kLayers)
        EXPECT_FALSE(category().isDebugEnabled()) << name;
    // qCDebug checks the category before it builds a message, so nothing reaches the capture.
    qCDebug(lcCore) << "a hidden line";
    EXPECT_EQ(capture.count(QStringLiteral("a hidden line")), 0);
}

} // namespace
