#pragma once
#include "ui/NVRCodeEditor.h"

// The editor of every editor tab. It reads the dynamic property "filePath"
// that the main window sets; it accepts text drops.
class NVRCodeEditorDebug : public NVRCodeEditor
{
    Q_OBJECT
public:
    explicit NVRCodeEditorDebug(QWidget* parent = nullptr);

    QString filePath() const;
};
