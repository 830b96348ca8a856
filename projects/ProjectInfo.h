#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// One script of a project. The path identifies it, compared exactly.
struct ProjectScript {
    QString name;
    QString path;
    QString category;
    QString description;
    QDateTime lastRun;          // invalid until the script is marked as run
    QVariantMap parameters;
};

// One data file of a project, described as it was when added.
struct ProjectDataFile {
    QString name;
    QString path;
    QString type;               // suffix after the last dot, upper case
    qint64 size = 0;
    QDateTime modified;
    QString description;
};

// The open project as the project file holds it.
struct ProjectInfo {
    QString name;
    QString path;               // the project folder
    QString description;
    QDateTime created;
    QDateTime lastModified;
    QList<ProjectScript> scripts;
    QList<ProjectDataFile> dataFiles;
    QStringList recentCommands;
    QVariantMap workspace;
    QVariantMap settings;
};
