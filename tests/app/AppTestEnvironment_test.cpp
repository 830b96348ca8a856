/*
 * Gives the whole test executable one throwaway home. A GoogleTest environment is registered
 * during static initialisation, so its set-up runs before the first test and its tear-down after
 * the last; in between, environment variables and QSettings paths point into a single temporary
 * folder.
 */
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Every test of this executable, and every nuvrel process it starts, sees a
// private home, XDG folders and settings path, never the user's own.
class IsolatedHomeEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_root = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_root->isValid());
        const QString root = m_root->path();
        const char* names[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                               "XDG_RUNTIME_DIR"};
        const char* folders[] = {"home", "config", "data", "cache", "runtime"};
        for (int i = 0; i < 5; ++i) {
            const QString dir = root + QLatin1Char('/') + QLatin1String(folders[i]);
            QDir().mkpath(dir);
            // Owner-only rights matter for XDG_RUNTIME_DIR, which Qt expects to be closed to other
            // users.
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv(names[i], dir.toUtf8());
        }
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, root + QStringLiteral("/config"));
    }

    void TearDown() override { m_root.reset(); }

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

// GoogleTest takes ownership of the object, so it is not deleted here.
const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new IsolatedHomeEnvironment());

} // namespace
