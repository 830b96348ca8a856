/*
 * Forwards text to the debug panel while both the manager and its panel exist; the QPointer turns
 * null when the manager is destroyed, and text is then dropped.
 */
#include "debug/DebugOutputRedirector.h"

#include "debug/NVRDebugManager.h"
#include "debug/NVRDebugPanel.h"

DebugOutputRedirector::DebugOutputRedirector(NVRDebugManager* manager, QObject* parent)
    : QObject(parent), m_manager(manager)
{
}

void DebugOutputRedirector::redirectOutput(const QString& output, const QString& category)
{
    if (m_manager && m_manager->panel())
        m_manager->panel()->onOutputReceived(output, category);
}

void DebugOutputRedirector::redirectError(const QString& error)
{
    if (m_manager && m_manager->panel())
        m_manager->panel()->onErrorReceived(error);
}
