/*
 * Finds out which Qt libraries the process has mapped and whether they come from one folder, and
 * formats this as text. The memory map is read once as text, loadedQtLibraries turns it into a
 * table of library name to path, and the check, the list and the full report work from that table.
 * The overloads without arguments fetch the live map and pass it on; the others depend on the
 * given text for what is loaded, so a prepared map can be used. No state is kept between calls.
 */
#include "base/QtLinkageReport.h"
#include "base/LogCategories.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <QtGlobal>
#include <QCoreApplication>

namespace {

// Tells how this source was compiled, by NDEBUG; the build type of the Qt library is asked
// separately in qtRuntimeInfo.
QString applicationBuildType()
{
#ifdef NDEBUG
    return QStringLiteral("Release");
#else
    return QStringLiteral("Debug");
#endif
}

// Builds the name with the major version alone: "Qt6Core" gives "libQt6Core.so.6".
QString libraryFile(const QString& baseName)
{
    return QStringLiteral("lib") + baseName + QStringLiteral(".so.6");
}

// Libraries whose folders must agree. Each must also be in listedLibraries(), because
// loadedQtLibraries records no others and a missing one would be skipped silently. OpenGL is
// listed but not compared.
const QStringList& checkedLibraries()
{
    static const QStringList names = {libraryFile("Qt6Core"), libraryFile("Qt6Gui"),
                                      libraryFile("Qt6Widgets")};
    return names;
}

const QStringList& listedLibraries()
{
    static const QStringList names = {libraryFile("Qt6Core"), libraryFile("Qt6Gui"),
                                      libraryFile("Qt6Widgets"), libraryFile("Qt6OpenGL")};
    return names;
}

} // namespace

// If the map cannot be opened the text is empty; the check then finds no library and reports no
// mixing.
QString currentProcessMaps()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(maps.readAll());
}

QMap<QString, QString> loadedQtLibraries(const QString& mapsText)
{
    QMap<QString, QString> loaded;
    const QStringList lines = mapsText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // The path is the last field of a map line and starts at its first slash; taking
        // everything from there keeps paths with spaces whole. Anonymous regions and entries like
        // [heap] have no slash and are skipped.
        const int slash = line.indexOf(QLatin1Char('/'));
        if (slash < 0)
            continue;
        const QString path = line.mid(slash).trimmed();
        const QString name = QFileInfo(path).fileName();
        // The mapped file is the fully versioned name (libQt6Core.so.6.4.2).
        for (const QString& library : listedLibraries()) {
            // The dot after the name keeps the match exact: "libQt6Core.so.6.4.2" matches,
            // "libQt6Core.so.60" does not. A library is mapped in several segments, hence several
            // lines, and the first one is kept.
            if ((name == library || name.startsWith(library + QLatin1Char('.')))
                && !loaded.contains(library))
                loaded.insert(library, path);
        }
    }
    return loaded;
}

bool checkQtLinkage()
{
    return checkQtLinkage(currentProcessMaps());
}

// The first loaded library sets the folder and the others are compared with it as plain text. Core
// in /usr/lib and Gui in /opt/qt/lib gives true; with one library loaded, or none, there is
// nothing to compare and the result is false. The first mismatch is logged and ends the check.
bool checkQtLinkage(const QString& mapsText)
{
    const QMap<QString, QString> loaded = loadedQtLibraries(mapsText);
    QString folder;
    for (const QString& library : checkedLibraries()) {
        if (!loaded.contains(library))
            continue;
        const QString dir = QFileInfo(loaded.value(library)).absolutePath();
        if (folder.isEmpty()) {
            folder = dir;
        } else if (dir != folder) {
            qCWarning(lcBase) << "Mixed linking detected: Qt library loaded from another installation:"
                       << loaded.value(library);
            return true;
        }
    }
    return false;
}

QString listQtLibraries()
{
    return listQtLibraries(currentProcessMaps());
}

// Each library gets the first state that fits: loaded, with its path; present in the folder Qt
// reports for its libraries but not loaded; or not found.
QString listQtLibraries(const QString& mapsText)
{
    const QMap<QString, QString> loaded = loadedQtLibraries(mapsText);
    const QString libDir = QLibraryInfo::path(QLibraryInfo::LibrariesPath);
    QString text;
    for (const QString& library : listedLibraries()) {
        if (loaded.contains(library))
            text += QCoreApplication::translate("QtLinkageReport", "  %1: 已加载 %2\n").arg(library, loaded.value(library));
        else if (QFileInfo::exists(libDir + QLatin1Char('/') + library))
            text += QCoreApplication::translate("QtLinkageReport", "  %1: 存在 (未加载)\n").arg(library);
        else
            text += QCoreApplication::translate("QtLinkageReport", "  %1: ❌ 未找到\n").arg(library);
    }
    return text;
}

QString qtRuntimeInfo()
{
    QString text;
    // qVersion() comes from the library running now, QT_VERSION_STR from the headers at compile
    // time, so the two lines differ when the program runs with another Qt than it was built
    // against.
    text += QStringLiteral("Qt Runtime Version: %1\n").arg(QString::fromLatin1(qVersion()));
    text += QStringLiteral("Qt Compiled Version: %1\n").arg(QStringLiteral(QT_VERSION_STR));
    text += QStringLiteral("Application Type: %1\n").arg(applicationBuildType());
    text += QStringLiteral("Qt Runtime Type: %1\n")
                .arg(QLibraryInfo::isDebugBuild() ? QStringLiteral("Debug")
                                                  : QStringLiteral("Release"));
    text += QStringLiteral("Qt Library Path: %1\n").arg(QLibraryInfo::path(QLibraryInfo::LibrariesPath));
    text += QStringLiteral("Qt Binary Path: %1\n").arg(QLibraryInfo::path(QLibraryInfo::BinariesPath));
    return text;
}

QString buildQtLinkageReport()
{
    return buildQtLinkageReport(currentProcessMaps());
}

// The check and the list receive the same map text, so the verdict and the paths describe the same
// moment. A mixed result also leaves a warning in the log, through checkQtLinkage.
QString buildQtLinkageReport(const QString& mapsText)
{
    const bool mixed = checkQtLinkage(mapsText);
    QString report;
    // The Chinese literals are the lookup keys in the catalogues; editing one, even its line
    // breaks, detaches its translations.
    report += QCoreApplication::translate("QtLinkageReport", "=== Qt Debug/Release 链接检查报告 ===\n\n");
    report += QCoreApplication::translate("QtLinkageReport", "应用程序信息:\n");
    report += QCoreApplication::translate("QtLinkageReport", "  构建类型: %1\n").arg(applicationBuildType());
    // The inner text is filled first and then becomes %1 of the outer one, so both can be
    // translated separately.
    report += QCoreApplication::translate("QtLinkageReport", "  期望Qt库: %1\n")
                  .arg(QCoreApplication::translate("QtLinkageReport", "Qt %1库 (如 %2)")
                           .arg(applicationBuildType(), libraryFile(QStringLiteral("Qt6Core"))));
    report += QCoreApplication::translate("QtLinkageReport", "\nQt运行时信息:\n") + qtRuntimeInfo();
    report += QCoreApplication::translate("QtLinkageReport", "\n实际加载的Qt库:\n") + listQtLibraries(mapsText);
    report += QCoreApplication::translate("QtLinkageReport", "\n链接状态: %1\n")
                  .arg(mixed ? QCoreApplication::translate("QtLinkageReport", "❌ 检测到混合链接") : QCoreApplication::translate("QtLinkageReport", "✅ 链接正常"));
    // The advice is added for a mixed result alone.
    if (mixed) {
        report += QCoreApplication::translate("QtLinkageReport", "\n解决方案:\n");
        report += QCoreApplication::translate("QtLinkageReport", "1. 确保CMakeLists.txt正确配置Debug/Release库路径\n");
        report += QCoreApplication::translate("QtLinkageReport", "2. 检查LD_LIBRARY_PATH和RPATH中的Qt库路径\n");
        report += QCoreApplication::translate("QtLinkageReport", "3. 清理并重新构建项目\n");
        report += QCoreApplication::translate("QtLinkageReport", "4. 确保所有Qt库来自同一个Qt安装\n");
    }
    return report;
}
