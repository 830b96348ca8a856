/*
 * Checks how the Qt libraries mapped into a process are found and judged to come from one
 * installation or from several. The text of a Linux process map goes in, and a library table, a
 * mixed or not mixed answer and a Chinese report come out. One test uses the map of the running
 * process, while others pass a handmade map to get results that do not depend on the machine.
 */
#include "base/QtLinkageReport.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QLibraryInfo>

namespace {

// Builds one line in the layout of a Linux process map: address range, permissions, offset,
// device, inode, path. Only the path varies, so the result of a test can depend on nothing else.
QString mapsLine(const QString& path)
{
    return QStringLiteral("7f00c0000000-7f00c0100000 r-xp 00000000 fe:00 1234    %1\n").arg(path);
}

TEST(QtLinkageReport, ReadsTheLibrariesOfThisProcess)
{
    // Keys carry the major version only, and values hold the path of the loaded file.
    const QMap<QString, QString> loaded = loadedQtLibraries(currentProcessMaps());
    ASSERT_TRUE(loaded.contains("libQt6Core.so.6"));
    ASSERT_TRUE(loaded.contains("libQt6Widgets.so.6"));
    EXPECT_TRUE(loaded.value("libQt6Core.so.6").contains("libQt6Core.so.6"));
    // True would mean mixed libraries, so false is the good result.
    EXPECT_FALSE(checkQtLinkage());

    const QString report = buildQtLinkageReport();
    EXPECT_TRUE(report.startsWith("=== Qt Debug/Release 链接检查报告 ===\n\n应用程序信息:\n"));
    EXPECT_TRUE(report.contains(QStringLiteral("Qt Runtime Version: %1\n").arg(qVersion())));
    EXPECT_TRUE(report.contains(QStringLiteral("Qt Compiled Version: %1\n").arg(QT_VERSION_STR)));
    EXPECT_TRUE(report.contains("\n实际加载的Qt库:\n  libQt6Core.so.6: 已加载 "));
    EXPECT_TRUE(report.endsWith("\n链接状态: ✅ 链接正常\n"));
    // The block of remedies belongs to the mixed result only.
    EXPECT_FALSE(report.contains("解决方案"));
}

TEST(QtLinkageReport, RuntimeInfoHasSixLines)
{
    const QStringList lines = qtRuntimeInfo().split('\n', Qt::SkipEmptyParts);
    // Must stop the test on failure, because the lines are indexed below.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[2].startsWith("Application Type: "));
    EXPECT_EQ(lines[4], "Qt Library Path: " + QLibraryInfo::path(QLibraryInfo::LibrariesPath));
}

TEST(QtLinkageReport, LibrariesFromTwoInstallationsAreMixed)
{
    // Core appears twice, as a real map lists a library once per mapped segment. The heap line
    // names no library and must not disturb the result.
    const QString maps = mapsLine("/usr/lib/x86_64-linux-gnu/libQt6Core.so.6.4.2")
        + mapsLine("/usr/lib/x86_64-linux-gnu/libQt6Core.so.6.4.2")
        + mapsLine("/opt/Qt/6.7.0/gcc_64/lib/libQt6Gui.so.6.7.0")
        + mapsLine("/usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6.4.2")
        + "7f00c0000000-7f00c0100000 rw-p 00000000 00:00 0 [heap]\n";
    // Core and Widgets share /usr/lib/x86_64-linux-gnu while Gui lies under /opt/Qt/6.7.0, which
    // is enough to count as mixed.
    EXPECT_TRUE(checkQtLinkage(maps));
    const QString report = buildQtLinkageReport(maps);
    EXPECT_TRUE(report.contains("链接状态: ❌ 检测到混合链接\n\n解决方案:\n1. "));
    EXPECT_TRUE(report.contains("libQt6Gui.so.6: 已加载 /opt/Qt/6.7.0/gcc_64/lib/libQt6Gui.so.6.7.0\n"));
    EXPECT_TRUE(report.endsWith("4. 确保所有Qt库来自同一个Qt安装\n"));
}

TEST(QtLinkageReport, MissingLibraryIsNotMixed)
{
    const QString maps = mapsLine("/usr/lib/x86_64-linux-gnu/libQt6Core.so.6.4.2");
    EXPECT_FALSE(checkQtLinkage(maps));
    const QString list = listQtLibraries(maps);
    EXPECT_TRUE(list.startsWith("  libQt6Core.so.6: 已加载 /usr/lib/x86_64-linux-gnu/libQt6Core.so.6.4.2\n"));
    // One loaded library still gives four lines, so the list does not shrink to what is loaded.
    EXPECT_EQ(list.split('\n', Qt::SkipEmptyParts).size(), 4);
    EXPECT_FALSE(list.contains("libQt6Gui.so.6: 已加载"));
}

} // namespace
