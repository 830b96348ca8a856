#pragma once
// The panels and dialogs the main window embeds.
#include "ui/NVRMatplotlibWidget.h"
#include "ui/NVRPythonConsole.h"
#include "ui/NVRVariableViewer.h"
#include "ui/dialogs/NVRFindReplaceDialog.h"
#include "ui/dialogs/NVRPackageManagerDialog.h"
#include "ui/dialogs/NVRSettingsDialog.h"
