/*
 * Exercises the package manager dialog and its catalogue against the Python interpreter that
 * PythonResolver picks, so numpy has to be installed there. Listing, filtering and details are
 * checked on the live package list. The install tests start real pip processes and wait for the
 * installFinished signal, with an environment variable deciding whether pip accepts or refuses.
 * Environment variables, the resolver and the chosen language are shared by the whole process, so
 * tests that change them put them back.
 */
#include "../mainwindow/MainWindowTestSupport.h"

#include "base/NVR_TranslationManager.h"
#include "python/PythonResolver.h"
#include "ui/dialogs/NVRPackageManagerDialog.h"
#include "ui/dialogs/PackageCatalogue.h"

#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <ostream>

namespace {

// Returns the texts as displayed, so in the detailed view an entry reads "numpy (version)" and not
// just the name.
QStringList shownNames(const NVRPackageManagerDialog& dialog)
{
    QStringList names;
    for (int i = 0; i < dialog.packageList()->count(); ++i)
        names << dialog.packageList()->item(i)->text();
    return names;
}

// Asks the same interpreter the dialog uses. The result is empty when numpy cannot be imported,
// since the error goes to standard error and only standard output is read.
QString installedNumpyVersion()
{
    QProcess process;
    process.start(PythonResolver::interpreter(),
                  {QStringLiteral("-c"), QStringLiteral("import numpy; print(numpy.__version__)")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// pip on Debian refuses system-wide installs unless told otherwise; the
// variable decides whether a pinned, already present package "installs".
class PipEnvironment
{
public:
    // Create this before pip starts, because a child process receives its environment at launch.
    // The old value is read before it is changed.
    explicit PipEnvironment(bool allowSystem)
        : m_old(qgetenv("PIP_BREAK_SYSTEM_PACKAGES")), m_had(qEnvironmentVariableIsSet("PIP_BREAK_SYSTEM_PACKAGES"))
    {
        if (allowSystem)
            qputenv("PIP_BREAK_SYSTEM_PACKAGES", "1");
        else
            qunsetenv("PIP_BREAK_SYSTEM_PACKAGES");
    }
    ~PipEnvironment()
    {
        if (m_had)
            qputenv("PIP_BREAK_SYSTEM_PACKAGES", m_old);
        else
            qunsetenv("PIP_BREAK_SYSTEM_PACKAGES");
    }

private:
    QByteArray m_old;
    // qgetenv gives an empty value both for an unset variable and for one set to nothing; this
    // flag lets the destructor restore the right one of the two.
    bool m_had;
};

TEST(PackageCatalogue, KnowsCategoriesAndDescriptions)
{
    // The lookup ignores case, and a name outside the catalogue falls back to a general category
    // instead of an empty string.
    EXPECT_EQ(PackageCatalogue::category(QStringLiteral("NumPy")), QStringLiteral("科学计算"));
    EXPECT_EQ(PackageCatalogue::category(QStringLiteral("unknown-pkg")), QStringLiteral("其他"));
    EXPECT_EQ(PackageCatalogue::description(QStringLiteral("xlrd")), QStringLiteral("Python包"));
    EXPECT_EQ(PackageCatalogue::recommended().size(), 12);
    EXPECT_EQ(PackageCatalogue::categories().size(), 8);
}

TEST(PackageCatalogue, WordsCategoriesInTheChosenLanguage)
{
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en")));
    EXPECT_EQ(PackageCatalogue::category(QStringLiteral("NumPy")), QStringLiteral("Scientific computing"));
    EXPECT_EQ(PackageCatalogue::category(QStringLiteral("unknown-pkg")), QStringLiteral("Other"));
    EXPECT_EQ(PackageCatalogue::description(QStringLiteral("xlrd")), QStringLiteral("Python package"));
    EXPECT_EQ(PackageCatalogue::categories().first(), QStringLiteral("All"));
    // The translation manager is a single shared instance, so the source texts are brought back
    // for the tests below that compare Chinese strings.
    NVR_TranslationManager::instance()->showSourceTexts();
    EXPECT_EQ(PackageCatalogue::categories().first(), QStringLiteral("全部"));
}

class PackageManagerTest : public ::testing::Test
{
protected:
    // Runs once per suite, not before each test. RefusedInstall inherits it, so that suite starts
    // with a reset resolver too.
    static void SetUpTestSuite() { PythonResolver::reset(); }
};

TEST_F(PackageManagerTest, ListsTheResolvedInterpretersPackages)
{
    NVRPackageManagerDialog dialog;
    EXPECT_TRUE(dialog.packages().contains(QStringLiteral("numpy")));
    EXPECT_EQ(dialog.categoryBox()->currentText(), QStringLiteral("全部"));
    // With no filter text and the category that includes everything, each package has one entry.
    EXPECT_EQ(dialog.packageList()->count(), dialog.packages().size());
    EXPECT_FALSE(dialog.uninstallButton()->isEnabled());
}

TEST_F(PackageManagerTest, FilterCategoryAndViewShapeTheList)
{
    NVRPackageManagerDialog dialog;
    // Upper case on purpose, to show that the filter ignores case.
    dialog.searchEdit()->setText(QStringLiteral("NUM"));
    EXPECT_TRUE(shownNames(dialog).contains(QStringLiteral("numpy")));
    for (const QString& name : shownNames(dialog))
        EXPECT_TRUE(name.contains(QStringLiteral("num"), Qt::CaseInsensitive));
    // The name filter is lifted so that the next checks see the effect of the category alone.
    dialog.searchEdit()->clear();
    dialog.categoryBox()->setCurrentText(QStringLiteral("科学计算"));
    const QStringList science = shownNames(dialog);
    EXPECT_TRUE(science.contains(QStringLiteral("numpy")));
    for (const QString& name : science)
        EXPECT_EQ(PackageCatalogue::category(name), QStringLiteral("科学计算"));
    dialog.viewBox()->setCurrentText(QStringLiteral("详细视图"));
    // The version is read from the dialog, so the test holds for whichever numpy is installed.
    const QString numpy = dialog.packages().value(QStringLiteral("numpy")).version;
    EXPECT_TRUE(shownNames(dialog).contains(QStringLiteral("numpy (%1)").arg(numpy)));
    dialog.viewBox()->setCurrentText(QStringLiteral("列表视图"));
    EXPECT_TRUE(shownNames(dialog).contains(QStringLiteral("numpy")));
}

TEST_F(PackageManagerTest, SelectingAPackageShowsItsDetails)
{
    NVRPackageManagerDialog dialog;
    dialog.searchEdit()->setText(QStringLiteral("numpy"));
    // The filter keeps any name that contains "numpy", so an exact match is needed to get the one
    // package.
    const auto items = dialog.packageList()->findItems(QStringLiteral("numpy"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    dialog.packageList()->setCurrentItem(items[0]);
    EXPECT_TRUE(dialog.detailsView()->toPlainText().contains(QStringLiteral("数值计算基础库")));
    EXPECT_TRUE(dialog.uninstallButton()->isEnabled());
    EXPECT_TRUE(dialog.upgradeButton()->isEnabled());
}

TEST_F(PackageManagerTest, ABrokenInterpreterLeavesOnlyTheHint)
{
    QTemporaryDir dir;
    const QString fake = dir.filePath(QStringLiteral("python"));
    {
        // The inner scope closes the file, which writes out its content and lets the system
        // execute it; Linux refuses to run a file that is still open for writing.
        QFile f(fake);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 3\n");
    }
    QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The variable is set before the reset, and the reset comes before the dialog, so that the
    // resolver looks again and the dialog lists packages through the fake.
    qputenv("NUVREL_PYTHON", fake.toUtf8());
    PythonResolver::reset();
    {
        NVRPackageManagerDialog dialog;
        EXPECT_TRUE(dialog.packages().isEmpty());
        // The hint is itself a list entry, hence a count of one although there are no packages.
        ASSERT_EQ(dialog.packageList()->count(), 1);
        EXPECT_EQ(dialog.packageList()->item(0)->text(),
                  QStringLiteral("未找到已安装的包，请检查Python环境"));
    }
    // Undone in the same order, or later tests would be sent to a script whose temporary folder is
    // gone.
    qunsetenv("NUVREL_PYTHON");
    PythonResolver::reset();
}

// One rejected entry for the name field, with the name serving as the test name suffix.
struct RefusedCase {
    const char* name;
    const char* field;
    const char* message;   // start of the warning
};

inline void PrintTo(const RefusedCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class RefusedInstall : public PackageManagerTest, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedInstall, NeverStartsPip)
{
    NVRPackageManagerDialog dialog;
    dialog.nameEdit()->setText(QString::fromUtf8(GetParam().field));
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    dialog.onInstallPackage();
    EXPECT_FALSE(dialog.isInstalling());
    EXPECT_TRUE(ok.lastText().startsWith(QString::fromUtf8(GetParam().message)))
        << ok.lastText().toStdString();
    // An empty log shows that the request was turned down before any command was written to it.
    EXPECT_TRUE(dialog.installLog()->toPlainText().isEmpty());
}

// Blanks alone count as no name and get their own message. The others are not a single package
// specifier: several words, a pip option, and a name followed by shell text.
const RefusedCase kRefused[] = {
    {"Empty", "   ", "Please enter a package name"},
    {"ThreeWords", "numpy scipy sympy", "Invalid package specifier refused"},
    {"Option", "--index-url=http://x", "Invalid package specifier refused"},
    {"ShellText", "numpy; rm -rf ~", "Invalid package specifier refused"},
};

INSTANTIATE_TEST_SUITE_P(Specifiers, RefusedInstall, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// Answering No to the question must leave the dialog idle, so no pip process is started.
TEST_F(PackageManagerTest, AnInstalledNameAsksFirstAndNoKeepsEverything)
{
    NVRPackageManagerDialog dialog;
    dialog.nameEdit()->setText(QStringLiteral("numpy"));
    mwtest::MessageBoxAnswerer no(QMessageBox::No);
    dialog.onInstallPackage();
    EXPECT_EQ(no.answered(), 1);
    EXPECT_TRUE(no.lastText().startsWith(QStringLiteral("包 numpy 已经安装")));
    EXPECT_FALSE(dialog.isInstalling());
}

TEST_F(PackageManagerTest, InstallRunsPipOnceAndRefusesASecondRunMeanwhile)
{
    // Pinning the version that is already present lets pip report the requirement as satisfied, so
    // the run succeeds without changing the installation.
    const QString version = installedNumpyVersion();
    ASSERT_FALSE(version.isEmpty());
    PipEnvironment allow(true);
    NVRPackageManagerDialog dialog;
    // Connected before the install starts, so that no emission can be missed.
    edtest::SignalLog finished(&dialog, &NVRPackageManagerDialog::installFinished);
    dialog.nameEdit()->setText(QStringLiteral("numpy"));
    dialog.versionEdit()->setText(version);
    // Yes confirms reinstalling a package that is present; the same answerer then also closes the
    // later boxes.
    mwtest::MessageBoxAnswerer yes(QMessageBox::Yes);
    dialog.onInstallPackage();
    ASSERT_TRUE(dialog.isInstalling());
    EXPECT_FALSE(dialog.installButton()->isEnabled());
    dialog.recommendedList()->setCurrentRow(0);
    // Emitted by hand to request a second package. Nothing waits between the start and this line,
    // so the first run is still in progress and the request has to be refused.
    emit dialog.recommendedList()->itemDoubleClicked(dialog.recommendedList()->item(1));
    EXPECT_TRUE(mwtest::waitUntil([&] { return yes.lastText().contains(QStringLiteral("正在安装")); }, 5000));
    ASSERT_TRUE(mwtest::waitUntil([&] { return !finished.isEmpty(); }, 120000));
    // First emission, first argument: whether the install succeeded.
    EXPECT_TRUE(finished[0][0].toBool()) << dialog.installLog()->toPlainText().toStdString();
    const QString log = dialog.installLog()->toPlainText();
    // The separate name and version fields are joined with == into one specifier.
    EXPECT_TRUE(log.contains(QStringLiteral("install --disable-pip-version-check numpy==") + version));
    EXPECT_TRUE(log.contains(QStringLiteral("Requirement already satisfied")));
    EXPECT_TRUE(log.contains(QStringLiteral("✅ 安装完成！")));
    EXPECT_FALSE(dialog.isInstalling());
    EXPECT_TRUE(dialog.installButton()->isEnabled());
    EXPECT_EQ(finished.size(), 1) << "the refused second request started nothing";
}

// Without the variable, pip declines to touch an interpreter marked as externally managed, so this
// needs such an interpreter. Here the whole specifier is typed into the name field, which is the
// other accepted way to give a version.
TEST_F(PackageManagerTest, AFailedInstallShowsPipsReason)
{
    const QString version = installedNumpyVersion();
    PipEnvironment refuse(false);
    NVRPackageManagerDialog dialog;
    edtest::SignalLog finished(&dialog, &NVRPackageManagerDialog::installFinished);
    dialog.nameEdit()->setText(QStringLiteral("numpy==") + version);
    mwtest::MessageBoxAnswerer yes(QMessageBox::Yes);
    dialog.onInstallPackage();
    ASSERT_TRUE(mwtest::waitUntil([&] { return !finished.isEmpty(); }, 120000));
    EXPECT_FALSE(finished[0][0].toBool());
    const QString log = dialog.installLog()->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("externally-managed-environment"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("❌ 安装失败！")));
    // Waited for and not checked at once, because the box may open only after installFinished has
    // been emitted.
    EXPECT_TRUE(mwtest::waitUntil([&] { return yes.lastText().contains(QStringLiteral("安装失败")); }, 5000));
}

TEST_F(PackageManagerTest, EnvironmentCheckNamesInterpreterAndPip)
{
    NVRPackageManagerDialog dialog;
    dialog.checkPythonEnvironment();
    // Read straight after the call, as the check has written its complete report by the time it
    // returns.
    const QString text = dialog.environmentText()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("🐍 Python 3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("📦 pip")));
    EXPECT_TRUE(text.contains(QStringLiteral("📍 路径: ") + PythonResolver::interpreter()));
    EXPECT_TRUE(text.contains(QStringLiteral("✅ 环境检查完成")));
}

} // namespace
