// The command window speaks the chosen language: the same lines typed under
// English and under Chinese give each language's wording. The tool windows and
// dialogs built under a language show its wording too.
#include "LanguageLines.h"

#include "base/NVR_TranslationManager.h"
#include "debug/NVRDebugPanel.h"
#include "projects/NVRProjectBrowser.h"
#include "projects/NVRProjectManager.h"
#include "ui/NVRMatplotlibWidget.h"
#include "ui/NVRVariableViewer.h"
#include "ui/dialogs/NVRFindReplaceDialog.h"
#include "ui/dialogs/NVRImportMatrixDialog.h"
#include "ui/dialogs/NVRSettingsDialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>

#include <memory>
#include <ostream>

namespace {

using uitest::LanguageCase;

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores. Wordings are looked for anywhere in the transcript, so a prompt or an echo of the
// line does no harm. The bytes \xC3\x91 are one non-ASCII letter in UTF-8; the typed line and both
// wordings are decoded as UTF-8, so the message must quote that letter whole, not one of its
// bytes.
const LanguageCase kCases[] = {
    {"MatrixLabel", "x = 1:1e6", "x = <1x1000000 matrix>", "x = <1x1000000 矩阵>"},
    {"Error", "[1 2] * [3 4]", "Inner matrix dimensions must agree: 1x2 * 1x2", "内部矩阵维度必须一致: 1x2 * 1x2"},
    {"Warning", "format foo", "Warning: unknown format option 'foo'", "警告: 未知格式参数 'foo'"},
    {"CommandMessage", "format long", "Number format set to: long", "数值格式设置为: long"},
    {"InvalidCharacter", "x = \xC3\x91", "Invalid character '\xC3\x91': names are ASCII letters, digits and underscores",
     "无效字符 '\xC3\x91': 名称只能由ASCII字母、数字和下划线组成"},
    {"NullAssignment", "A = magic(3); A(1, 2) = []", "A null assignment can have only one non-colon index.",
     "空赋值只能有一个非冒号索引。"},
};

// An own subclass gives these cases a suite of their own. Tests put on the shared fixture itself
// would run with each table instantiated for it.
class LanguageConsoleTest : public uitest::LanguageLineTest
{
};

TEST_P(LanguageConsoleTest, EnglishWording)
{
    expectWording("en", GetParam().english);
}

TEST_P(LanguageConsoleTest, ChineseWording)
{
    expectWording("zh_CN", GetParam().chinese);
}

INSTANTIATE_TEST_SUITE_P(Lines, LanguageConsoleTest, ::testing::ValuesIn(kCases),
                         uitest::languageCaseName);

// The window is held as a function, not as an object, because the table is filled before main
// runs, when no QApplication exists and no language has been chosen.
struct WindowCase {
    const char* name;
    std::unique_ptr<QWidget> (*make)();
    const char* english;
    const char* chinese;
};

// GoogleTest prints a parameter through this; without it a failure would show the raw bytes of the
// struct.
inline void PrintTo(const WindowCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

// Each instantiation has the same signature whatever the window class, so its address fits
// WindowCase::make. The class must be constructible without arguments.
template <class Window>
std::unique_ptr<QWidget> make()
{
    return std::make_unique<Window>();
}

// A wording here must equal one whole shown text, unlike the console cases, where a part is
// enough: "Start" is not found in a button reading "Start all".
const WindowCase kWindowCases[] = {
    {"FindReplaceTitle", &make<NVRFindReplaceDialog>, "Find and Replace", "查找和替换"},
    {"FindReplaceOption", &make<NVRFindReplaceDialog>, "Match whole word", "全字匹配"},
    {"SettingsTab", &make<NVRSettingsDialog>, "Editor", "编辑器"},
    {"SettingsButton", &make<NVRSettingsDialog>, "Restore Defaults", "恢复默认值"},
    {"VariableViewerGroup", &make<NVRVariableViewer>, "Variable Information", "变量信息"},
    {"VariableViewerFormat", &make<NVRVariableViewer>, "Long E", "长科学计数"},
    {"ImportMatrixButton", &make<NVRImportMatrixDialog>, "Preview File", "预览文件"},
    {"ImportMatrixFormat", &make<NVRImportMatrixDialog>, "Auto-detect", "自动检测"},
    {"PlotToolbar", &make<NVRMatplotlibWidget>, "🔄 Refresh", "🔄 刷新"},
    {"ProjectBrowserSearch", &make<NVRProjectBrowser>, "Search...", "搜索..."},
    {"DebugPanelStart", &make<NVRDebugPanel>, "Start", "开始"},
};

// What a window shows as words: title, buttons, labels, group and tab titles,
// placeholders and list entries.
QStringList shownTexts(const QWidget& w)
{
    // findChildren goes through the whole tree, so texts on tab pages that are not in front count
    // too, though the window is never shown.
    QStringList texts{w.windowTitle()};
    for (const auto* b : w.findChildren<QAbstractButton*>())
        texts << b->text();
    for (const auto* l : w.findChildren<QLabel*>())
        texts << l->text();
    for (const auto* g : w.findChildren<QGroupBox*>())
        texts << g->title();
    for (const auto* e : w.findChildren<QLineEdit*>())
        texts << e->placeholderText();
    // Tab titles are painted by the tab bar and are no labels or buttons, so they are asked for by
    // index.
    for (const auto* t : w.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            texts << t->tabText(i);
    for (const auto* c : w.findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i)
            texts << c->itemText(i);
    return texts;
}

class WindowLanguageTest : public ::testing::TestWithParam<WindowCase>
{
protected:
    // The manager is one instance for the whole process; a language left set would reach the tests
    // that run later. TearDown also runs after a failed check.
    void TearDown() override { NVR_TranslationManager::instance()->showSourceTexts(); }

    static QStringList shown(const char* code)
    {
        // The language is set before the window is built, so texts fixed in a constructor are
        // covered. EXPECT is used because ASSERT cannot return from a function with a result.
        EXPECT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QString::fromLatin1(code)));
        const std::unique_ptr<QWidget> window = GetParam().make();
        return shownTexts(*window);
    }
};

TEST_P(WindowLanguageTest, EnglishWording)
{
    const QStringList texts = shown("en");
    EXPECT_TRUE(texts.contains(QString::fromUtf8(GetParam().english))) << texts.join(u'|').toStdString();
}

TEST_P(WindowLanguageTest, ChineseWording)
{
    const QStringList texts = shown("zh_CN");
    EXPECT_TRUE(texts.contains(QString::fromUtf8(GetParam().chinese))) << texts.join(u'|').toStdString();
    // Finding the Chinese text is not enough: a second widget still reading "Editor" beside one
    // reading "编辑器" fails here.
    EXPECT_FALSE(texts.contains(QString::fromUtf8(GetParam().english))) << texts.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowLanguageTest, ::testing::ValuesIn(kWindowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A short session under English shows no Chinese at all.
TEST(LanguageConsole, EnglishSessionHasNoChinese)
{
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en")));
    {
        // The inner block destroys the session before the source texts come back. The checks in it
        // are EXPECTs, so a failure still reaches that reset.
        uitest::Session s;
        // A has three rows, so A(4, 1) is out of range, and nosuchname is undefined: error texts
        // are covered as well as plain output.
        for (const char* line : {"A = [1 2 3; 4 5 6; 7 8 10]", "R = rand(500)", "y = nosuchname + 1",
                                 "B = A(4, 1)", "whos", "format long", "format"})
            s.type(QString::fromLatin1(line));
        const QString out = s.output();
        // The range holds the common Chinese characters; full-width punctuation lies outside it
        // and would not be noticed.
        static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
        EXPECT_FALSE(out.contains(chinese)) << out.toStdString();
        // An empty transcript would pass the check above, so this one proves that the lines ran.
        EXPECT_TRUE(out.contains(QStringLiteral("<500x500 matrix>"))) << out.toStdString();
    }
    NVR_TranslationManager::instance()->showSourceTexts();
}

} // namespace
