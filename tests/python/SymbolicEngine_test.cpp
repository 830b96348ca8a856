#include "python/SymbolicEngine.h"

#include "tests/python/PythonTestWait.h"

#include <QDir>
#include <QFile>

class SymbolicEngineTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        pytest::requireSystemPython();
        ASSERT_TRUE(SymbolicEngine::instance().initialize()) << SymbolicEngine::instance().lastError().toStdString();
    }
};

TEST_F(SymbolicEngineTest, CalculusAndAlgebra)
{
    SymbolicEngine& s = SymbolicEngine::instance();
    EXPECT_EQ(s.diff(QStringLiteral("x**3 + sin(x)"), QStringLiteral("x")), QStringLiteral("3*x**2 + cos(x)"));
    EXPECT_EQ(s.integrate(QStringLiteral("sin(x)"), QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("π")),
              QStringLiteral("2"));
    EXPECT_EQ(s.solve(QStringLiteral("x**2 = 4"), QStringLiteral("x")), QStringLiteral("x_1 = -2\nx_2 = 2"));
    EXPECT_EQ(s.series(QStringLiteral("sin(x)"), QStringLiteral("x"), QStringLiteral("0"), 4),
              QStringLiteral("-x**3/6 + x"));
    EXPECT_EQ(s.limit(QStringLiteral("1/x"), QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("-")),
              QStringLiteral("-oo"));
    EXPECT_EQ(s.factor(QStringLiteral("x**2 - 1")), QStringLiteral("(x - 1)*(x + 1)"));
    EXPECT_EQ(s.substitute(QStringLiteral("x**2 + 1"), QStringLiteral("x"), QStringLiteral("3")), QStringLiteral("10"));
    EXPECT_EQ(s.diff(QStringLiteral("e^x"), QStringLiteral("x")), QStringLiteral("exp(x)"));
    EXPECT_EQ(s.toLatex(QStringLiteral("sqrt(x)")), QStringLiteral("\\sqrt{x}"));
}

TEST_F(SymbolicEngineTest, SympyErrorsAreResults)
{
    SymbolicEngine& s = SymbolicEngine::instance();
    const QString bad = s.diff(QStringLiteral("x +* 2"), QStringLiteral("x"));
    EXPECT_TRUE(bad.startsWith(QStringLiteral("Error: "))) << bad.toStdString();
    EXPECT_EQ(s.lastError(), bad);
}

TEST_F(SymbolicEngineTest, InjectionIsRefusedOrInert)
{
    SymbolicEngine& s = SymbolicEngine::instance();
    const QString marker = QDir::tempPath() + QStringLiteral("/nuvrel_sym_pwned");
    QFile::remove(marker);
    const QStringList attacks{
        QStringLiteral("__import__('os').system('touch %1')").arg(marker),
        QStringLiteral("x\nimport os; os.system('touch %1')").arg(marker),
        QStringLiteral("().__class__.__bases__[0]"),
        QStringLiteral("x\"); import os; (\""),
        QStringLiteral("open")};
    for (const QString& a : attacks) {
        const QString r = s.diff(a, QStringLiteral("x"));
        if (a == QLatin1String("open"))
            EXPECT_EQ(r, QStringLiteral("0"));   // an unknown name is just a symbol
        else
            EXPECT_TRUE(r.startsWith(QStringLiteral("Error: "))) << a.toStdString() << " -> " << r.toStdString();
    }
    EXPECT_TRUE(s.diff(QStringLiteral("x"), QStringLiteral("x; import os")).startsWith(QStringLiteral("Error: ")));
    EXPECT_TRUE(s.limit(QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("'+'")).startsWith(
        QStringLiteral("Error: ")));
    EXPECT_FALSE(QFile::exists(marker));
}
