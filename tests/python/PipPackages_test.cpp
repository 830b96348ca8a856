/*
 * Checks the helpers around pip: which package specifiers are accepted, how the command lines are
 * built and how pip's JSON package list is read. The specifier rules run from a table, one named
 * test per row. Nothing is installed; only the last test starts an interpreter, passing it the
 * list arguments checked earlier and feeding its output to the same parser.
 */
#include "python/PipPackages.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <ostream>

namespace {

struct SpecifierCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    const char* text;
    bool valid;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// SpecifierCase; without it, failures would print the struct's raw bytes. Streaming a null char
// pointer is undefined, hence the check.
inline void PrintTo(const SpecifierCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class PipSpecifier : public ::testing::TestWithParam<SpecifierCase>
{
};

TEST_P(PipSpecifier, AcceptsOnlyANameWithAnOptionalVersion)
{
    EXPECT_EQ(PipPackages::isValidSpecifier(QString::fromUtf8(GetParam().text)), GetParam().valid);
}

// The whole text must fit, so "numpy\n--pre" fails despite its good first line. A name starts and
// ends with a letter or digit; a leading hyphen would make pip read it as an option. Each
// comma-separated part needs an operator and a version: "scipy>=1.10,<2" passes, "numpy>=1," does
// not.
const SpecifierCase kSpecifiers[] = {
    {"PlainName", "numpy", true},
    {"HyphenatedName", "scikit-learn", true},
    {"DottedName", "zope.interface", true},
    {"UnderscoreName", "typing_extensions", true},
    {"SingleCharacter", "x", true},
    {"PinnedVersion", "numpy==1.26.4", true},
    {"LowerBound", "scipy>=1.10", true},
    {"Range", "scipy>=1.10,<2", true},
    {"Compatible", "requests~=2.31", true},
    {"Wildcard", "numpy==1.*", true},
    {"PreRelease", "pandas==2.0.0rc1", true},
    {"Empty", "", false},
    {"Option", "--index-url", false},
    {"ShortOption", "-r", false},
    {"LeadingHyphen", "-numpy", false},
    {"TrailingHyphen", "numpy-", false},
    {"InnerSpace", "numpy scipy", false},
    {"SpaceBeforeVersion", "numpy ==1.0", false},
    {"ShellSeparator", "numpy;rm", false},
    {"Pipe", "numpy|sh", false},
    {"Url", "https://example.org/x.whl", false},
    {"Path", "./pkg", false},
    {"Extras", "requests[socks]", false},
    {"Marker", "numpy; python_version<'3'", false},
    {"OperatorWithoutVersion", "numpy==", false},
    {"TrailingComma", "numpy>=1,", false},
    {"NonAscii", "数字", false},
    {"LineBreak", "numpy\n--pre", false},
};

INSTANTIATE_TEST_SUITE_P(Specifiers, PipSpecifier, ::testing::ValuesIn(kSpecifiers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PipPackages, NameOfAValidSpecifierDropsTheVersion)
{
    EXPECT_EQ(PipPackages::nameOf(QStringLiteral("scikit-learn>=1.3")), QStringLiteral("scikit-learn"));
    EXPECT_EQ(PipPackages::nameOf(QStringLiteral("numpy")), QStringLiteral("numpy"));
}

TEST(PipPackages, ArgumentListsRunPipAsAModuleWithTheSpecifierLast)
{
    const QStringList install = PipPackages::installArguments(QStringLiteral("numpy==1.0"));
    // Three fixed words and the specifier make at least four; options may stand between them, so
    // only the two ends are pinned.
    ASSERT_GE(install.size(), 4);
    EXPECT_EQ(install.mid(0, 3), (QStringList{"-m", "pip", "install"}));
    EXPECT_EQ(install.last(), QStringLiteral("numpy==1.0"));
    EXPECT_EQ(PipPackages::listArguments().mid(0, 3), (QStringList{"-m", "pip", "list"}));
    EXPECT_TRUE(PipPackages::listArguments().contains(QStringLiteral("--format=json")));
}

TEST(PipPackages, ReadsPipsJsonList)
{
    QList<PipPackage> packages;
    QString error;
    // The warning after the closing bracket must not spoil the parse, and the entries keep pip's
    // order.
    ASSERT_TRUE(PipPackages::parseList(
        "[{\"name\": \"numpy\", \"version\": \"1.24.2\"}, {\"name\": \"Brotli\", \"version\": "
        "\"1.0.9\"}]\nWARNING: something\n",
        &packages, &error));
    ASSERT_EQ(packages.size(), 2);
    EXPECT_EQ(packages[0].name, QStringLiteral("numpy"));
    EXPECT_EQ(packages[1].version, QStringLiteral("1.0.9"));
}

TEST(PipPackages, RefusesAnythingButAList)
{
    // In turn: no output, text that is not JSON, an object instead of an array, and an entry
    // without a name.
    const char* bad[] = {"", "not json", "{\"name\": \"x\"}", "[{\"version\": \"1\"}]"};
    for (const char* text : bad) {
        // Starting with a stale entry proves that a failed parse empties the list rather than
        // leaving old packages in it.
        QList<PipPackage> packages{PipPackage{"stale", "0"}};
        QString error;
        EXPECT_FALSE(PipPackages::parseList(text, &packages, &error)) << text;
        EXPECT_TRUE(packages.isEmpty()) << text;
        EXPECT_FALSE(error.isEmpty()) << text;
    }
}

TEST(PipPackages, ListsTheRealInterpretersPackages)
{
    // Debian's interpreter carries numpy; the list must find it.
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), PipPackages::listArguments());
    // This is also false when the interpreter cannot be started, so the parser below only sees
    // output from a finished process.
    ASSERT_TRUE(process.waitForFinished(30000));
    QList<PipPackage> packages;
    QString error;
    ASSERT_TRUE(PipPackages::parseList(process.readAllStandardOutput(), &packages, &error))
        << error.toStdString();
    const bool hasNumpy = std::any_of(packages.cbegin(), packages.cend(), [](const PipPackage& p) {
        // Packages choose their own capitalisation, as Brotli does above, so names are compared
        // without regard to case.
        return p.name.compare(QLatin1String("numpy"), Qt::CaseInsensitive) == 0;
    });
    EXPECT_TRUE(hasNumpy);
}

} // namespace
