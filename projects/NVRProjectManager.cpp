/*
 * Keeps one project in memory and writes it to its project file. createProject and openProject
 * fill m_project and m_projectFile; adding, removing or marking an entry changes m_project and
 * sets m_modified; saveProject writes the file and clears the flag. Closing or replacing a project
 * first settles unsaved changes through ask(). State is updated before a signal goes out, so a
 * directly connected slot that queries the manager sees the new state. The recent list lives apart
 * from the project, in the user's settings.
 */
#include "projects/NVRProjectManager.h"
#include "base/LogCategories.h"

#include "base/AtomicFileWriter.h"
#include "base/SafeFileReader.h"

#include "projects/ProjectFileFormat.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSettings>
#include <QCoreApplication>

namespace {

constexpr int kMaxRecentProjects = 10;
// A project file lists paths and a few settings: kilobytes. Anything past
// this is no project file, and is refused before it is read.
constexpr qint64 kMaxProjectFileBytes = 16 << 20;
const char* const kRecentKey = "recentProjects";

// QSettings cannot be copied; the temporary is built directly in the caller, so the return
// statement must stay a plain constructor call. Each call opens the same store, and its destructor
// writes out pending changes.
QSettings recentStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Nuvrel"),
                     QStringLiteral("ProjectManager"));
}

// Serves scripts and data files alike, as both have a path member. The comparison is exact, so
// "a/b.py" and "a/./b.py" count as two entries; -1 means not found.
template <typename Entry>
int indexOfPath(const QList<Entry>& entries, const QString& path)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).path == path)
            return i;
    }
    return -1;
}

} // namespace

NVRProjectManager::NVRProjectManager(QObject* parent) : QObject(parent)
{
    m_recentProjects = recentStore().value(QLatin1String(kRecentKey)).toStringList();
}

NVRProjectManager::~NVRProjectManager()
{
    writeRecentProjects();
}

void NVRProjectManager::setSaveQuestion(ProjectSaveQuestion question)
{
    m_question = std::move(question);
}

ProjectSaveAnswer NVRProjectManager::ask(const QString& text) const
{
    if (!m_question)
        return ProjectSaveAnswer::Cancel;
    return m_question(tr("Save Project"), text);
}

bool NVRProjectManager::isValidProjectName(const QString& name)
{
    // Comparing with the trimmed name refuses "plan " but lets "my plan" pass. The limit of 200
    // leaves room for the ".nqj" that createProject appends.
    if (name.isEmpty() || name.size() > 200 || name.trimmed() != name)
        return false;
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c))
            return false;
    }
    return true;
}

bool NVRProjectManager::createProject(const QString& name, const QString& folder)
{
    if (!isValidProjectName(name)) {
        qCWarning(lcProjects) << "Invalid project name:" << name;
        return false;
    }
    // The open project's changes are never dropped to make room for a new one.
    if (m_open && !closeProject())
        return false;

    // The name was checked before the former project was closed, so a bad name leaves that project
    // open. From here on it is closed, and a failure leaves no project open.
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) {
        qCWarning(lcProjects) << "Cannot create the project folder:" << folder;
        return false;
    }

    // Filled in a local first: m_project takes it over only after the file has been written, so a
    // failed write never shows up as an open project.
    ProjectInfo info;
    info.name = name;
    info.path = folder;
    info.created = QDateTime::currentDateTime();
    info.lastModified = info.created;
    info.description = QCoreApplication::translate("NVRProjectManager", "Nuvrel project - %1").arg(name);
    for (const char* sub : {"scripts", "data", "results", "docs"})
        dir.mkdir(QLatin1String(sub));   // an existing one stays; failures do not matter

    // The name "Bridge" in the folder "/work" gives "/work/Bridge.nqj". The path is made absolute,
    // so the entry in the recent list does not depend on the current directory.
    const QString file = QFileInfo(dir, name + QStringLiteral(".nqj")).absoluteFilePath();
    if (!writeProject(info, file))
        return false;

    m_project = info;
    m_projectFile = file;
    m_open = true;
    m_modified = false;
    addToRecentProjects(file);
    emit projectOpened(file);
    return true;
}

bool NVRProjectManager::openProject(const QString& filePath)
{
    // Read and check the file first: a file that cannot be used changes nothing.
    m_lastError.clear();
    QByteArray bytes;
    if (!readProjectFile(filePath, &bytes))
        return false;
    // Broken JSON and an empty file give a null document, which is no object either, so this one
    // test also covers parse errors and a top-level array.
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject()) {
        qCWarning(lcProjects) << "Malformed project file:" << filePath;
        m_lastError = tr("%1 is not a project file: its content is not a project description").arg(filePath);
        return false;
    }

    if (m_open) {
        if (m_modified) {
            const ProjectSaveAnswer answer = ask(
                tr("The current project has been modified. Do you want to save changes?"));
            if (answer == ProjectSaveAnswer::Cancel)
                return false;
            if (answer == ProjectSaveAnswer::Save && !saveProject())
                return false;
            // closeProject() asks its own question while the flag is set. Clearing it here keeps
            // the user from being asked twice, and after a successful save it is already clear.
            m_modified = false;   // discarded on purpose: no second question
        }
        closeProject();
    }

    // Has to follow closeProject(), which resets m_project and would wipe a project loaded
    // earlier.
    loadFromJson(doc.object());
    m_open = true;
    m_projectFile = filePath;
    m_modified = false;
    addToRecentProjects(filePath);
    emit projectOpened(filePath);
    return true;
}

// Devices, FIFOs and folders are refused by kind before anything is
// opened, and a file larger than any project file is refused by size.
bool NVRProjectManager::readProjectFile(const QString& filePath, QByteArray* bytes)
{
    SafeFileReader::Options options;
    options.text = true;
    options.maxBytes = kMaxProjectFileBytes;
    SafeFileReader reader(filePath, options);
    if (reader.readAll(bytes))
        return true;
    qCWarning(lcProjects) << "Cannot open the project file:" << filePath << reader.errorString();
    m_lastError = reader.errorString();
    return false;
}

bool NVRProjectManager::closeProject()
{
    // Closing with nothing open counts as success and sends no signal, so callers need not check
    // first.
    if (!m_open)
        return true;
    if (m_modified) {
        const ProjectSaveAnswer answer = ask(tr(
            "The current project has been modified. Do you want to save changes before closing?"));
        if (answer == ProjectSaveAnswer::Cancel)
            return false;
        if (answer == ProjectSaveAnswer::Save && !saveProject())
            return false;   // a failed save keeps the project and its changes
    }
    m_open = false;
    m_project = ProjectInfo();
    m_projectFile.clear();
    m_modified = false;
    emit projectClosed();
    return true;
}

bool NVRProjectManager::saveProject()
{
    if (!m_open || m_projectFile.isEmpty())
        return false;
    // Stamped before writing so that the file holds the new time. When the write fails, m_modified
    // stays set and the changes still count as unsaved.
    m_project.lastModified = QDateTime::currentDateTime();
    if (!saveProjectFile(m_projectFile))
        return false;
    m_modified = false;
    emit projectSaved();
    return true;
}

// Writes the project to the given path and nothing more: m_projectFile and m_modified keep their
// values, so a copy written elsewhere does not count as a save.
bool NVRProjectManager::saveProjectFile(const QString& filePath)
{
    return writeProject(m_project, filePath);
}

// The file is replaced as a whole or not at all.
bool NVRProjectManager::writeProject(const ProjectInfo& info, const QString& filePath) const
{
    const QByteArray text =
        QJsonDocument(ProjectFileFormat::toJson(info)).toJson(QJsonDocument::Indented);
    if (!AtomicFileWriter::writeFile(filePath, text)) {
        qCWarning(lcProjects) << "Cannot save the project file:" << filePath;
        return false;
    }
    return true;
}

bool NVRProjectManager::addScript(const QString& path, const QString& category)
{
    if (!m_open)
        return false;
    if (!QFileInfo::exists(path)) {
        qCWarning(lcProjects) << "Script file does not exist:" << path;
        return false;
    }
    // A path already listed is a success without effect: the entry keeps its old category, the
    // project is not marked modified and no signal is sent.
    if (indexOfPath(m_project.scripts, path) >= 0)
        return true;
    ProjectScript script;
    script.name = QFileInfo(path).fileName();
    script.path = path;
    script.category = category.isEmpty() ? tr("Uncategorized") : category;
    m_project.scripts.append(script);
    m_modified = true;
    emit scriptAdded(path);
    emit projectModified();
    return true;
}

bool NVRProjectManager::removeScript(const QString& path)
{
    // The index is -1 both for an unknown path and when no project is open, so one test refuses
    // both.
    const int i = m_open ? indexOfPath(m_project.scripts, path) : -1;
    if (i < 0)
        return false;
    // Only the entry goes; the file on disk is not touched.
    m_project.scripts.removeAt(i);
    m_modified = true;
    emit scriptRemoved(path);
    emit projectModified();
    return true;
}

bool NVRProjectManager::addDataFile(const QString& path, const QString& description)
{
    if (!m_open)
        return false;
    const QFileInfo info(path);
    if (!info.exists()) {
        qCWarning(lcProjects) << "Data file does not exist:" << path;
        return false;
    }
    if (indexOfPath(m_project.dataFiles, path) >= 0)
        return true;
    ProjectDataFile entry;
    entry.name = info.fileName();
    entry.path = path;
    // Only the last suffix counts: "run.tar.gz" gives "GZ", and a name without a dot gives an
    // empty type.
    entry.type = info.suffix().toUpper();
    entry.size = info.size();
    entry.modified = info.lastModified();
    entry.description = description;
    m_project.dataFiles.append(entry);
    m_modified = true;
    emit dataFileAdded(path);
    emit projectModified();
    return true;
}

bool NVRProjectManager::removeDataFile(const QString& path)
{
    const int i = m_open ? indexOfPath(m_project.dataFiles, path) : -1;
    if (i < 0)
        return false;
    m_project.dataFiles.removeAt(i);
    m_modified = true;
    emit dataFileRemoved(path);
    emit projectModified();
    return true;
}

void NVRProjectManager::markScriptRun(const QString& path)
{
    // A script that is not part of the project is ignored without a warning, and the project stays
    // unmodified.
    const int i = m_open ? indexOfPath(m_project.scripts, path) : -1;
    if (i < 0)
        return;
    m_project.scripts[i].lastRun = QDateTime::currentDateTime();
    // A run is stored in the project, so running a script is enough to bring up the save question
    // on closing.
    m_modified = true;
    emit projectModified();
}

QList<ProjectScript> NVRProjectManager::getScripts(const QString& category) const
{
    if (!m_open)
        return {};
    if (category.isEmpty())
        return m_project.scripts;
    QList<ProjectScript> matching;
    for (const ProjectScript& s : m_project.scripts) {
        if (s.category == category)
            matching.append(s);
    }
    return matching;
}

QList<ProjectDataFile> NVRProjectManager::getDataFiles() const
{
    return m_open ? m_project.dataFiles : QList<ProjectDataFile>();
}

QStringList NVRProjectManager::getRecentCommands(int count) const
{
    if (!m_open)
        return {};
    const QStringList& all = m_project.recentCommands;
    // With five commands stored, a count of 3 gives the first three, while 0, a negative count or
    // 9 gives all five.
    return count > 0 && count < all.size() ? all.mid(0, count) : all;
}

QJsonObject NVRProjectManager::toJson() const
{
    return ProjectFileFormat::toJson(m_project);
}

// Replaces the project's content only. m_open, m_modified and m_projectFile are left to the
// caller, as openProject does, and no signal is sent.
void NVRProjectManager::loadFromJson(const QJsonObject& object)
{
    m_project = ProjectFileFormat::fromJson(object);
}

void NVRProjectManager::addToRecentProjects(const QString& filePath)
{
    // Removing before prepending moves a known file to the front instead of listing it twice: a,
    // b, c becomes c, a, b when c is opened again. An eleventh entry pushes out the oldest.
    m_recentProjects.removeAll(filePath);
    m_recentProjects.prepend(filePath);
    while (m_recentProjects.size() > kMaxRecentProjects)
        m_recentProjects.removeLast();
    writeRecentProjects();
}

void NVRProjectManager::writeRecentProjects() const
{
    recentStore().setValue(QLatin1String(kRecentKey), m_recentProjects);
}
