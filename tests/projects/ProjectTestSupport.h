/*
 * Gives project manager tests a clean start and a way to see what the manager does. The fixture
 * empties the stored recent list, makes a temporary folder and a manager, and routes the manager's
 * save questions to a queue of prepared answers. A test fills that queue before acting and
 * afterwards compares the recorded questions. SignalLog is not part of the fixture: a test creates
 * one and calls watch before the actions whose signals it wants to see.
 */
#pragma once
#include "projects/NVRProjectManager.h"

#include <QFile>
#include <QList>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace projtest {

// Answers the manager's questions from a script and records what was asked.
struct ScriptedQuestions {
    QList<ProjectSaveAnswer> answers;
    QStringList asked;

    // The returned function keeps a pointer to this object, so the object must neither move nor
    // die while a manager can still ask. Answers are used from the front, and a question beyond
    // the last one gets Cancel.
    ProjectSaveQuestion hook()
    {
        return [this](const QString&, const QString& text) {
            asked << text;
            return answers.isEmpty() ? ProjectSaveAnswer::Cancel : answers.takeFirst();
        };
    }
};

// Every signal of a manager, in the order raised, as "name:argument".
struct SignalLog {
    QStringList events;

    // The connections have no context object, so they last as long as the manager and the log must
    // outlive it. Watching the same manager twice records each signal twice.
    void watch(NVRProjectManager& m)
    {
        // Signals without an argument go through a wrapper that calls n(), so the default empty
        // string applies and closing is logged as "closed:", with the colon.
        auto note = [this](const char* name) {
            return [this, name](const QString& arg = QString()) {
                events << QString::fromLatin1(name) + QLatin1Char(':') + arg;
            };
        };
        QObject::connect(&m, &NVRProjectManager::projectOpened, note("opened"));
        QObject::connect(&m, &NVRProjectManager::projectClosed, [n = note("closed")] { n(); });
        QObject::connect(&m, &NVRProjectManager::projectModified, [n = note("modified")] { n(); });
        QObject::connect(&m, &NVRProjectManager::projectSaved, [n = note("saved")] { n(); });
        QObject::connect(&m, &NVRProjectManager::scriptAdded, note("scriptAdded"));
        QObject::connect(&m, &NVRProjectManager::scriptRemoved, note("scriptRemoved"));
        QObject::connect(&m, &NVRProjectManager::dataFileAdded, note("dataFileAdded"));
        QObject::connect(&m, &NVRProjectManager::dataFileRemoved, note("dataFileRemoved"));
    }
};

inline void clearRecentProjects()
{
    // These settings persist between runs. The temporary QSettings is destroyed at the end of the
    // statement, which writes the cleared state out before a manager is made.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Nuvrel"),
              QStringLiteral("ProjectManager"))
        .clear();
}

// Replaces existing content and returns the path so that a call can be nested in another. The file
// is closed, and its bytes flushed, when f goes out of scope.
inline QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
    return path;
}

// An unreadable file and an empty one both give an empty array.
inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A temporary folder and a manager with scripted questions and no recent list.
class ProjectFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clearRecentProjects();
        ASSERT_TRUE(dir.isValid());
        manager = std::make_unique<NVRProjectManager>();
        manager->setSaveQuestion(questions.hook());
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Members are destroyed in reverse order: the manager goes first, while the questions its hook
    // points to and the folder still exist.
    QTemporaryDir dir;
    ScriptedQuestions questions;
    std::unique_ptr<NVRProjectManager> manager;
};

} // namespace projtest
