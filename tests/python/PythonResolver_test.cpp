/*
 * Checks that PythonResolver finds an interpreter able to import the scientific packages, repeats
 * its answer, and follows NUVREL_PYTHON after a reset.
 */
#include "python/PythonResolver.h"

#include <gtest/gtest.h>

#include <QProcess>

TEST(PythonResolver, FindsInterpreterWithScientificPackages)
{
    const QString python = PythonResolver::interpreter();
    ASSERT_FALSE(python.isEmpty());
    QProcess proc;
    proc.start(python, {QStringLiteral("-c"),
                        QStringLiteral("import numpy, scipy, matplotlib, sympy; print('ok')")});
    ASSERT_TRUE(proc.waitForFinished(60000));
    EXPECT_EQ(proc.exitCode(), 0) << proc.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(proc.readAllStandardOutput()).trimmed(), QStringLiteral("ok"));
}

TEST(PythonResolver, AnswerIsCachedAndEnvironmentOverrideWins)
{
    const QString first = PythonResolver::interpreter();
    EXPECT_EQ(PythonResolver::interpreter(), first);
    qputenv("NUVREL_PYTHON", "/usr/bin/python3");
    // The answer is cached, so reset is called after each change of the variable; the second one
    // keeps the override from later tests.
    PythonResolver::reset();
    EXPECT_EQ(PythonResolver::interpreter(), QStringLiteral("/usr/bin/python3"));
    qunsetenv("NUVREL_PYTHON");
    PythonResolver::reset();
}
