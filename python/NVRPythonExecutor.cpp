#include "NVRPythonExecutor.h"

#include "PythonResolver.h"

#include <QFileInfo>

NVRPythonExecutor::NVRPythonExecutor(QObject* parent)
    : QObject(parent), m_pythonPath(PythonResolver::interpreter())
{
    m_available = QFileInfo(m_pythonPath).isExecutable();
}

NVRPythonExecutor::~NVRPythonExecutor() = default;
