/*
 * Renders the code editor and three dialogs to PNG files for a person to look at. Each test first
 * checks the target folder and skips itself when none is set, then builds a widget on the stack,
 * brings it into the wanted state and hands it to save(). The editor test runs once for each entry
 * of the sample table, while the dialog tests step through tabs and save one picture per state.
 * Apart from checking that a picture was taken and written, nothing is asserted about its content.
 */
#include "../UiTestSupport.h"

#include "ui/NVRCodeEditor.h"
#include "ui/dialogs/NVRFindReplaceDialog.h"
#include "ui/dialogs/NVRPackageManagerDialog.h"
#include "ui/dialogs/NVRSettingsDialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <ostream>

// Pictures of the editor and the dialogs, for looking at by eye; written only
// when NUVREL_SCREENSHOT_DIR names a folder.
namespace {

QString screenshotDir()
{
    // An unset variable and an empty one both give an empty string, so both lead to a skip.
    return qEnvironmentVariable("NUVREL_SCREENSHOT_DIR");
}

// The ASSERT macros return from this function only, so a failed picture marks the test as failed
// but the caller goes on to its next one. The image format follows from the .png suffix of the
// name.
void save(QWidget* widget, const QString& name)
{
    widget->show();
    uitest::wait(50);
    const QPixmap shot = widget->grab();
    ASSERT_FALSE(shot.isNull());
    // mkpath creates missing parent folders and also succeeds when the folder already exists.
    QDir().mkpath(screenshotDir());
    ASSERT_TRUE(shot.save(QDir(screenshotDir()).filePath(name)));
}

struct Sample {
    // Passed to setLanguage() and also used as the test name suffix, so it must be unique and
    // consist of letters, digits or underscores.
    const char* language;
    // Must differ between samples, or a later picture overwrites an earlier one.
    const char* file;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup and prints the language instead of the raw
// bytes of the struct.
inline void PrintTo(const Sample& c, std::ostream* os) { *os << (c.language ? c.language : ""); }

const Sample kSamples[] = {
    {"matlab", "editor_matlab.png",
     "% Solve a small system and plot the residual\n"
     "function r = demo(n)\n"
     "    A = rand(n) + n * eye(n);   % diagonally dominant\n"
     "    b = ones(n, 1);\n"
     "    x = A \\ b;\n"
     "    r = norm(A * x - b);\n"
     "    if r > 1e-10\n"
     "        disp('residual too large');\n"
     "    end\n"
     "    C = A' * A;\n"
     "    fprintf('%d %g\\n', n, r);\n"
     "end\n"},
    {"python", "editor_python.png",
     "import numpy as np\n"
     "\n"
     "class Solver:\n"
     "    def run(self, n=3):\n"
     "        # build a test matrix\n"
     "        a = np.eye(n) * 2.5\n"
     "        for i in range(n):\n"
     "            print(\"row\", i, len(a[i]))\n"
     "        return sum(abs(a).ravel())\n"
     "\n"
     "value = Solver().run(4)  # 10.0\n"},
    {"cpp", "editor_cpp.png",
     "#include <QString>  // Qt strings\n"
     "/* A block comment\n"
     "   over two lines */\n"
     "static int square(int x)\n"
     "{\n"
     "    const double scale = 2.5f;\n"
     "    QString name = \"demo\";\n"
     "    if (x > 10) {\n"
     "        return x * x; // big\n"
     "    }\n"
     "    return static_cast<int>(scale * x);\n"
     "}\n"},
};

class EditorScreenshot : public ::testing::TestWithParam<Sample>
{
};

TEST_P(EditorScreenshot, Language)
{
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "NUVREL_SCREENSHOT_DIR not set";
    NVRCodeEditor editor;
    QFont font(QStringLiteral("Monospace"), 11);
    // The hint lets Qt pick another fixed-width font where no family called Monospace is
    // installed.
    font.setStyleHint(QFont::Monospace);
    editor.setFont(font);
    editor.setLanguage(QString::fromLatin1(GetParam().language));
    editor.setPlainText(QString::fromLatin1(GetParam().text));
    QTextCursor cursor = editor.textCursor();
    // setPlainText leaves the cursor at the start, so three steps down lead to the line "b =
    // ones(n, 1);" in the matlab sample.
    cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 3);
    editor.setTextCursor(cursor);
    editor.resize(640, 300);
    save(&editor, QString::fromLatin1(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(Languages, EditorScreenshot, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.language); });

TEST(DialogScreenshot, FindAndReplace)
{
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "NUVREL_SCREENSHOT_DIR not set";
    NVRFindReplaceDialog dialog;
    // The two pages share their search text, so "residual" shows in the replace picture too.
    dialog.findEdit()->setText(QStringLiteral("residual"));
    save(&dialog, QStringLiteral("dialog_find.png"));
    dialog.tabs()->setCurrentIndex(1);
    save(&dialog, QStringLiteral("dialog_replace.png"));
}

TEST(DialogScreenshot, Settings)
{
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "NUVREL_SCREENSHOT_DIR not set";
    NVRSettingsDialog dialog;
    // One name for each tab, in tab order: tab 0 is saved as dialog_settings_general.png. A new
    // tab needs a new entry here.
    const char* names[] = {"general", "python", "console", "editor"};
    for (int i = 0; i < dialog.tabs()->count(); ++i) {
        dialog.tabs()->setCurrentIndex(i);
        save(&dialog, QStringLiteral("dialog_settings_%1.png").arg(QString::fromLatin1(names[i])));
    }
}

TEST(DialogScreenshot, PackageManager)
{
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "NUVREL_SCREENSHOT_DIR not set";
    NVRPackageManagerDialog dialog;
    dialog.viewBox()->setCurrentIndex(1);
    save(&dialog, QStringLiteral("dialog_packages_installed.png"));
    dialog.tabs()->setCurrentIndex(1);
    save(&dialog, QStringLiteral("dialog_packages_install.png"));
    dialog.tabs()->setCurrentIndex(2);
    // Run before the picture is taken, because the check fills in the text that this tab displays.
    dialog.checkPythonEnvironment();
    save(&dialog, QStringLiteral("dialog_packages_environment.png"));
}

} // namespace
