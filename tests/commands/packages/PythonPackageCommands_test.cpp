// pkg, install, pip, pyenv, science, pydiag and pysetup on the real
// interpreter. There is no network here: installs are refused before pip
// runs (bad specifiers) or end at the "already installed" check.
#include "tests/support/CommandTestSupport.h"
#include "tests/support/ParamNames.h"

#include "commands/packages/PackageInstallCommand.h"
#include "commands/packages/PythonPackageCommand.h"
#include "python/PythonResolver.h"

#include <QFile>

using namespace commandtest;

namespace {

TEST(PythonPackages, CheckImportsByNameAsData)
{
    // These checks need numpy to be importable in the interpreter the application resolves. The
    // location has to be the package directory itself, not the __init__.py inside it.
    const PackageInfo numpy = PythonPackageCommand::checkPackage(QStringLiteral("numpy"));
    EXPECT_TRUE(numpy.installed) << numpy.error.toStdString();
    EXPECT_FALSE(numpy.version.isEmpty());
    EXPECT_TRUE(numpy.location.endsWith(QStringLiteral("numpy")));
    const PackageInfo missing = PythonPackageCommand::checkPackage(QStringLiteral("nvr_no_such_module"));
    EXPECT_FALSE(missing.installed);
    // This is the wording of Python's own import error, so the name must really have been tried
    // and the reason passed on.
    EXPECT_TRUE(missing.error.contains(QStringLiteral("No module named"))) << missing.error.toStdString();
}

class HostilePackageNames : public ::testing::TestWithParam<const char*> {};

TEST_P(HostilePackageNames, RefusedBeforeAnyProcess)
{
    const QString marker = QStringLiteral("/tmp/nvr_hostile_package_marker");
    QFile::remove(marker);
    const QString name = QString::fromUtf8(GetParam()).arg(marker);
    // The same text goes through both entry points, the import check and the install specifier.
    // Each must turn it down by itself: the first with an error and installed false, the second
    // with an empty specifier.
    const PackageInfo info = PythonPackageCommand::checkPackage(name);
    EXPECT_FALSE(info.installed);
    EXPECT_FALSE(info.error.isEmpty());
    EXPECT_TRUE(PackageInstallCommand::specifierOf({name}).isEmpty());
    // Only rows holding %1 can create this file; the other names are judged by the checks above.
    EXPECT_FALSE(QFile::exists(marker));
}

// The names mix Python statements, shell syntax, an option (-c), a path and embedded white space.
// "numpy\nimport os" starts with a real package, so checking only the beginning of a name, or only
// its first line, would let it through.
INSTANTIATE_TEST_SUITE_P(Rows, HostilePackageNames,
                         ::testing::Values("os; open('%1', 'w')", "__import__('os').system('touch %1')",
                                           "numpy\nimport os", "-c", "numpy; touch %1", "$(touch %1)",
                                           "../evil", "a b"));

// The error is matched as a part of the message; the --index-url row also pins that the refused
// specifier is quoted back.
struct InstallRefusal {
    const char* line;
    const char* error;
};

void PrintTo(const InstallRefusal& c, std::ostream* os) { *os << c.line; }

class InstallRefusals : public ::testing::TestWithParam<InstallRefusal> {};

TEST_P(InstallRefusals, ReportWithoutRunningPip)
{
    RecordingConsole console;
    EXPECT_FALSE(run(QString::fromUtf8(GetParam().line), &console));
    EXPECT_TRUE(console.allErrors().contains(QString::fromUtf8(GetParam().error))) << console.allErrors().toStdString();
    // This text announces the start of an installation, so its absence shows that the refusal came
    // before that step.
    EXPECT_FALSE(console.all().contains(QStringLiteral("开始安装")));
}

// Three arguments give the usage error, while two, as in "numpy >=1", get as far as the specifier
// check and are refused there. The quotes in 'numpy;rm' keep the semicolon inside the argument.
INSTANTIATE_TEST_SUITE_P(
    Rows, InstallRefusals,
    ::testing::ValuesIn(std::vector<InstallRefusal>{
        {"install", "install requires package name"},
        {"install a b c", "install requires package name"},
        {"install --index-url", "Invalid package specifier refused: '--index-url'"},
        {"install http://example.invalid/evil.whl", "Invalid package specifier refused"},
        {"install ./local.whl", "Invalid package specifier refused"},
        {"install numpy >=1", "Invalid package specifier refused"},
        {"install 'numpy;rm'", "Invalid package specifier refused"},
    }),
    nvrtest::namedBy(&InstallRefusal::line));

// Unlike the refusals, a package that is already there counts as success: the command says so and
// returns true without reaching the installation step.
TEST(PythonPackages, InstallOfAnImportablePackageRunsNoPip)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("install numpy"), &console)) << console.allErrors().toStdString();
    EXPECT_TRUE(console.all().contains(QStringLiteral("ℹ️  该包已安装: numpy"))) << console.all().toStdString();
    EXPECT_FALSE(console.all().contains(QStringLiteral("开始安装")));
}

TEST(PythonPackages, PkgListsEachPackage)
{
    RecordingConsole console;
    // The command returns true although one of the two packages is missing. The missing one is
    // reported on the error channel and the found one among the normal lines, so the return value
    // does not tell whether everything is installed.
    ASSERT_TRUE(run(QStringLiteral("pkg numpy nvr_no_such_module"), &console));
    EXPECT_EQ(console.lines.first(), QStringLiteral("=== Python包检查 ==="));
    EXPECT_TRUE(console.lines.filter(QStringLiteral("✅ numpy: ")).size() == 1) << console.all().toStdString();
    EXPECT_TRUE(console.errors.contains(QStringLiteral("❌ nvr_no_such_module: 未安装")));
    RecordingConsole none;
    EXPECT_FALSE(run(QStringLiteral("pkg"), &none));
    EXPECT_TRUE(none.allErrors().contains(QStringLiteral("pkg requires at least one package name")));
}

TEST(PythonPackages, PipListsWithAFilter)
{
    RecordingConsole console;
    // The filter ignores case: NumPy must still find the entry listed as numpy.
    ASSERT_TRUE(run(QStringLiteral("pip NumPy"), &console));
    ASSERT_FALSE(console.lines.isEmpty());
    EXPECT_TRUE(console.lines.first().startsWith(QStringLiteral("已安装 "))) << console.all().toStdString();
    EXPECT_FALSE(console.lines.filter(QStringLiteral("  numpy == ")).isEmpty()) << console.all().toStdString();
    RecordingConsole nothing;
    ASSERT_TRUE(run(QStringLiteral("pip nvr_no_such_distribution"), &nothing));
    // A filter that matches nothing is no error. The run succeeds and prints this single line,
    // without the heading for installed packages.
    EXPECT_EQ(nothing.lines, QStringList{QStringLiteral("未找到已安装的包")});
}

TEST(PythonPackages, EnvironmentAndScienceUseTheOneResolver)
{
    RecordingConsole env;
    // The printed path is compared with what PythonResolver gives, so a command that looked up
    // Python in its own way would show up here.
    ASSERT_TRUE(run(QStringLiteral("pyenv"), &env));
    EXPECT_TRUE(env.lines.contains(QStringLiteral("📍 Python路径: %1").arg(PythonResolver::interpreter())))
        << env.all().toStdString();
    RecordingConsole science;
    ASSERT_TRUE(run(QStringLiteral("science"), &science));
    for (const char* name : {"numpy", "scipy", "matplotlib", "sympy"})
        EXPECT_FALSE(science.lines.filter(QStringLiteral("✅ %1: ").arg(QString::fromLatin1(name))).isEmpty())
            << name << "\n" << science.all().toStdString();
}

TEST(PythonDiagnostics, NamesTheResolversInterpreter)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("pydiag"), &console));
    // The list is searched for a whole entry, so the trailing newline is part of what must match;
    // the summary heading below likewise starts with one.
    EXPECT_TRUE(console.lines.contains(QStringLiteral("✅ 使用Python: %1\n").arg(PythonResolver::interpreter())))
        << console.all().toStdString();
    // Either answer about pip is accepted, because an interpreter may come without it. numpy has
    // to be present.
    EXPECT_TRUE(console.lines.contains(QStringLiteral("✅ pip: 可用")) ||
                console.errors.contains(QStringLiteral("❌ pip: 不可用")));
    EXPECT_TRUE(console.lines.contains(QStringLiteral("✅ numpy: 已安装")));
    EXPECT_TRUE(console.lines.contains(QStringLiteral("\n=== 诊断总结 ===")));
}

TEST(PythonSetup, PrintsTheAskedGuide)
{
    // The options carry their own leading space because they are appended directly to the command
    // name; the empty one stands for the bare command.
    for (const char* option : {"", " install", " packages", " path"}) {
        RecordingConsole console;
        EXPECT_TRUE(run(QStringLiteral("pysetup") + QString::fromLatin1(option), &console)) << option;
        // The guides' wording is left free; at least six lines are asked for, so a lone heading or
        // usage line would not pass.
        EXPECT_GT(console.lines.size(), 5) << option;
    }
    RecordingConsole wrong;
    // Options are case-sensitive: path is accepted above, PATH is refused with the usage text.
    EXPECT_FALSE(run(QStringLiteral("pysetup PATH"), &wrong));
    EXPECT_TRUE(wrong.errors.contains(QStringLiteral("未知选项。用法: pysetup [install|path|packages]")));
}

} // namespace
