// With English chosen, no text a window or dialog shows holds a Chinese
// character; only the native names of the languages offered stay as written.
#include "MainWindowTestSupport.h"

#include "base/NVR_TranslationManager.h"
#include "ui/MainWindow.h"
#include "ui/NVRMatplotlibWidget.h"
#include "ui/NVRVariableViewer.h"
#include "ui/dialogs/NVRFindReplaceDialog.h"
#include "ui/dialogs/NVRImportMatrixDialog.h"
#include "ui/dialogs/NVRPackageManagerDialog.h"
#include "ui/dialogs/NVRPreferencesDialog.h"
#include "ui/dialogs/NVRSettingsDialog.h"

#include "tests/support/WidgetTexts.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using nvrtest::chineseTexts;

// Each test builds real widgets after SetUp has switched the translation manager to English, then
// passes them to chineseTexts, where an empty list means a pass. The language must be set before
// construction, since the widgets here are built once and not switched afterwards. TearDown puts
// the shared manager and the settings back.
class WidgetLanguage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mwtest::clearSettings();
        ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en")));
    }
    void TearDown() override
    {
        // The manager is a single shared instance, so a language left chosen here would carry over
        // into later tests.
        NVR_TranslationManager::instance()->showSourceTexts();
        mwtest::clearSettings();
    }
};

TEST_F(WidgetLanguage, MainWindowInEnglish)
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    const QStringList found = chineseTexts(window.get());
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST_F(WidgetLanguage, DialogsInEnglish)
{
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.push_back(std::make_unique<NVRFindReplaceDialog>());
    dialogs.push_back(std::make_unique<NVRImportMatrixDialog>());
    dialogs.push_back(std::make_unique<NVRPreferencesDialog>());
    dialogs.push_back(std::make_unique<NVRSettingsDialog>());
    dialogs.push_back(std::make_unique<NVRVariableViewer>());
    dialogs.push_back(std::make_unique<NVRMatplotlibWidget>());
    // The dialogs are constructed but not shown. EXPECT keeps the loop going after a failure, and
    // the class name tells which dialog the found texts belong to.
    for (const auto& d : dialogs) {
        const QStringList found = chineseTexts(d.get());
        EXPECT_TRUE(found.isEmpty()) << d->metaObject()->className() << ":\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
