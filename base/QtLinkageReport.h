#pragma once
#include <QMap>
#include <QString>

// Diagnostic of the Qt libraries this process actually loaded (the
// "qt_check" report). The overloads taking a memory-map text read that text
// instead of /proc/self/maps.

// True when the core Qt libraries come from more than one installation.
bool checkQtLinkage();
bool checkQtLinkage(const QString& mapsText);

// One line per examined Qt library and its state.
QString listQtLibraries();
QString listQtLibraries(const QString& mapsText);

// Six lines: run-time and build-time Qt versions, build types and folders.
QString qtRuntimeInfo();

QString buildQtLinkageReport();
QString buildQtLinkageReport(const QString& mapsText);

// Loaded Qt library file name ("libQt6Core.so.6") to its path, from a
// memory-map text in the /proc/<pid>/maps layout.
QMap<QString, QString> loadedQtLibraries(const QString& mapsText);
QString currentProcessMaps();
