/*
 * Passes the parent to QObject; the plug-in map starts out empty.
 */
#include "app/NVRPluginManager.h"

NVRPluginManager::NVRPluginManager(QObject* parent) : QObject(parent) {}

NVRPluginManager::~NVRPluginManager() = default;
