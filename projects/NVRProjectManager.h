#pragma once
#include "projects/ProjectInfo.h"
#include "projects/ProjectSaveQuestion.h"

#include <QJsonObject>
#include <QObject>
#include <QStringList>

// Holds at most one open project: its folder, its ".nqj" project file, its
// scripts, data files and recent commands. Every change is announced by a
// signal; the ten most recent project files are kept in the user's settings.
// Widget-free: questions about unsaved changes go through an installed hook.
class NVRProjectManager : public QObject
{
    Q_OBJECT
public:
    explicit NVRProjectManager(QObject* parent = nullptr);
    ~NVRProjectManager() override;

    // Without a question installed the answer is Cancel, so nothing is lost.
    void setSaveQuestion(ProjectSaveQuestion question);
    bool hasSaveQuestion() const { return static_cast<bool>(m_question); }

    bool createProject(const QString& name, const QString& folder);
    // False, with the reason in lastError(), when the file cannot be read
    // or is no project file; the open project then stays as it was.
    bool openProject(const QString& filePath);
    QString lastError() const { return m_lastError; }
    // False when the project stays open (cancelled, or its save failed).
    bool closeProject();
    bool saveProject();
    bool saveProjectFile(const QString& filePath);

    bool addScript(const QString& path, const QString& category);
    bool removeScript(const QString& path);
    bool addDataFile(const QString& path, const QString& description);
    bool removeDataFile(const QString& path);
    void markScriptRun(const QString& path);

    QList<ProjectScript> getScripts(const QString& category) const;
    QList<ProjectDataFile> getDataFiles() const;
    QStringList getRecentCommands(int count) const;

    QJsonObject toJson() const;
    void loadFromJson(const QJsonObject& object);

    void addToRecentProjects(const QString& filePath);
    QStringList recentProjects() const { return m_recentProjects; }

    bool isProjectOpen() const { return m_open; }
    bool isModified() const { return m_modified; }
    const ProjectInfo& currentProject() const { return m_project; }
    QString projectFilePath() const { return m_projectFile; }

    // A project name becomes a file name: no folders, no characters that a
    // file system refuses, no surrounding blanks.
    static bool isValidProjectName(const QString& name);

signals:
    void projectOpened(const QString& path);
    void projectClosed();
    void projectModified();
    void projectSaved();
    void scriptAdded(const QString& path);
    void scriptRemoved(const QString& path);
    void dataFileAdded(const QString& path);
    void dataFileRemoved(const QString& path);

private:
    ProjectSaveAnswer ask(const QString& text) const;
    bool writeProject(const ProjectInfo& info, const QString& filePath) const;
    void writeRecentProjects() const;
    bool readProjectFile(const QString& filePath, QByteArray* bytes);

    bool m_open = false;
    bool m_modified = false;
    ProjectInfo m_project;
    QString m_projectFile;
    QStringList m_recentProjects;
    ProjectSaveQuestion m_question;
    QString m_lastError;
};
