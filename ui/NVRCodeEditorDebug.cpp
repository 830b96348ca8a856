#include "ui/NVRCodeEditorDebug.h"

#include <QVariant>

NVRCodeEditorDebug::NVRCodeEditorDebug(QWidget* parent) : NVRCodeEditor(parent)
{
    setAcceptDrops(true);
}

QString NVRCodeEditorDebug::filePath() const
{
    return property("filePath").toString();
}
