#pragma once
#include "projects/ProjectInfo.h"

#include <QJsonObject>

// The project file's JSON object, written and read field by field. The reader
// takes a value of the wrong JSON type as missing, so a hand-edited file never
// fills a field with something it cannot hold.
class ProjectFileFormat
{
public:
    static QJsonObject toJson(const ProjectInfo& info);
    static ProjectInfo fromJson(const QJsonObject& object);

    static QJsonObject scriptToJson(const ProjectScript& script);
    static ProjectScript scriptFromJson(const QJsonObject& object);
    static QJsonObject dataFileToJson(const ProjectDataFile& file);
    static ProjectDataFile dataFileFromJson(const QJsonObject& object);
};
