#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// Widgets and QObject-based code need an application object; test mode keeps
// settings and data folders away from the user's own.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty()
                                   ? QByteArray("offscreen")
                                   : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Nuvrel"));
    QApplication::setApplicationName(QStringLiteral("NuvrelTests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
