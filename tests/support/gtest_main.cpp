#include "app/NVRHooks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Each test process gets its own home so settings written by tests running in
// parallel never meet. Matplotlib keeps the real font cache: rebuilding it per
// process would cost seconds.
void isolateHome(const QTemporaryDir& home)
{
    if (qEnvironmentVariableIsEmpty("MPLCONFIGDIR"))
        qputenv("MPLCONFIGDIR", (QDir::homePath() + QStringLiteral("/.config/matplotlib")).toUtf8());
    const QByteArray root = home.path().toUtf8();
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_CACHE_HOME", root + "/.cache");
}

} // namespace

// Widgets and QObject-based code need an application object; test mode keeps
// settings and data folders away from the user's own.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/nuvrel-test-home-XXXXXX"));
    if (home.isValid())
        isolateHome(home);
    QStandardPaths::setTestModeEnabled(true);
    NVRHooks::installAll();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Nuvrel"));
    QApplication::setApplicationName(QStringLiteral("NuvrelTests"));
    NVRHooks::installAll();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
