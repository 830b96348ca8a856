/*
 * Converts a project to and from the JSON object stored in its file. toJson builds the object from
 * the project's own fields, with one nested object for each script and data file, and fromJson
 * walks the same keys back. Reading goes through small typed helpers that answer a missing key and
 * a wrong type alike with an empty value, so it has no failure to report. A key renamed on one
 * side must be renamed on the other, or the field comes back empty.
 */
#include "projects/ProjectFileFormat.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace {

// A missing key yields an undefined value, which is no string, so it needs no separate test. A
// number such as 5 gives an empty text, not "5".
QString text(const QJsonObject& object, const char* key)
{
    const QJsonValue v = object.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

// Text that is not an ISO date gives an invalid QDateTime, the same as a missing one.
QDateTime dateTime(const QJsonObject& object, const char* key)
{
    const QString t = text(object, key);
    return t.isEmpty() ? QDateTime() : QDateTime::fromString(t, Qt::ISODate);
}

// An invalid date becomes an empty text, which dateTime() turns back into an invalid date. The
// format has whole seconds, so 10:15:30.750 comes back as 10:15:30.
QString isoText(const QDateTime& when)
{
    return when.isValid() ? when.toString(Qt::ISODate) : QString();
}

QVariantMap map(const QJsonObject& object, const char* key)
{
    const QJsonValue v = object.value(QLatin1String(key));
    return v.isObject() ? v.toObject().toVariantMap() : QVariantMap();
}

QJsonArray array(const QJsonObject& object, const char* key)
{
    const QJsonValue v = object.value(QLatin1String(key));
    return v.isArray() ? v.toArray() : QJsonArray();
}

// Only a whole number that fits a 64-bit integer counts; anything else is 0.
qint64 integer(const QJsonObject& object, const char* key)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    constexpr double limit = 9007199254740992.0;   // 2^53: exact in a double
    // 1.5 and 1e300 give 0, while -3 passes, as the sign is not checked. The range test must come
    // before the cast, because converting a double that does not fit into qint64 is undefined
    // behaviour.
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > limit)
        return 0;
    return static_cast<qint64>(d);
}

} // namespace

QJsonObject ProjectFileFormat::scriptToJson(const ProjectScript& script)
{
    QJsonObject o;
    o.insert(QStringLiteral("name"), script.name);
    o.insert(QStringLiteral("path"), script.path);
    o.insert(QStringLiteral("category"), script.category);
    o.insert(QStringLiteral("description"), script.description);
    o.insert(QStringLiteral("lastRun"), isoText(script.lastRun));
    // The map goes through QJsonValue types, so a value that JSON cannot express may come back as
    // another type or as null.
    o.insert(QStringLiteral("parameters"), QJsonObject::fromVariantMap(script.parameters));
    return o;
}

ProjectScript ProjectFileFormat::scriptFromJson(const QJsonObject& object)
{
    ProjectScript s;
    s.name = text(object, "name");
    s.path = text(object, "path");
    s.category = text(object, "category");
    s.description = text(object, "description");
    s.lastRun = dateTime(object, "lastRun");
    s.parameters = map(object, "parameters");
    return s;
}

QJsonObject ProjectFileFormat::dataFileToJson(const ProjectDataFile& file)
{
    QJsonObject o;
    o.insert(QStringLiteral("name"), file.name);
    o.insert(QStringLiteral("path"), file.path);
    o.insert(QStringLiteral("type"), file.type);
    o.insert(QStringLiteral("size"), file.size);
    o.insert(QStringLiteral("modified"), isoText(file.modified));
    o.insert(QStringLiteral("description"), file.description);
    return o;
}

ProjectDataFile ProjectFileFormat::dataFileFromJson(const QJsonObject& object)
{
    ProjectDataFile f;
    f.name = text(object, "name");
    f.path = text(object, "path");
    f.type = text(object, "type");
    f.size = integer(object, "size");
    f.modified = dateTime(object, "modified");
    f.description = text(object, "description");
    return f;
}

QJsonObject ProjectFileFormat::toJson(const ProjectInfo& info)
{
    QJsonArray scripts;
    for (const ProjectScript& s : info.scripts)
        scripts.append(scriptToJson(s));
    QJsonArray dataFiles;
    for (const ProjectDataFile& f : info.dataFiles)
        dataFiles.append(dataFileToJson(f));

    QJsonObject o;
    o.insert(QStringLiteral("name"), info.name);
    o.insert(QStringLiteral("path"), info.path);
    o.insert(QStringLiteral("description"), info.description);
    o.insert(QStringLiteral("created"), isoText(info.created));
    o.insert(QStringLiteral("lastModified"), isoText(info.lastModified));
    // fromJson does not look at this value, so changing it alone does not affect which files can
    // be read.
    o.insert(QStringLiteral("version"), QStringLiteral("1.0"));
    o.insert(QStringLiteral("scripts"), scripts);
    o.insert(QStringLiteral("dataFiles"), dataFiles);
    o.insert(QStringLiteral("recentCommands"), QJsonArray::fromStringList(info.recentCommands));
    o.insert(QStringLiteral("workspace"), QJsonObject::fromVariantMap(info.workspace));
    o.insert(QStringLiteral("settings"), QJsonObject::fromVariantMap(info.settings));
    return o;
}

ProjectInfo ProjectFileFormat::fromJson(const QJsonObject& object)
{
    // Fields that the object lacks keep the empty values the helpers return, so an empty object
    // gives an empty project.
    ProjectInfo info;
    info.name = text(object, "name");
    info.path = text(object, "path");
    info.description = text(object, "description");
    info.created = dateTime(object, "created");
    info.lastModified = dateTime(object, "lastModified");
    // An element that is not an object still gives an (empty) entry.
    for (const QJsonValue& v : array(object, "scripts"))
        info.scripts.append(scriptFromJson(v.toObject()));
    for (const QJsonValue& v : array(object, "dataFiles"))
        info.dataFiles.append(dataFileFromJson(v.toObject()));
    // An element that is not a string becomes an empty command, so the list keeps its length and
    // order.
    for (const QJsonValue& v : array(object, "recentCommands"))
        info.recentCommands.append(v.isString() ? v.toString() : QString());
    info.workspace = map(object, "workspace");
    info.settings = map(object, "settings");
    return info;
}
