#pragma once
// The panels and dialogs the main window embeds.
#include "ui/NVRMatplotlibWidget.h"
#include "ui/NVRPythonConsole.h"
#include "ui/NVRVariableViewer.h"
#include "ui/dialogs/NVRFindReplaceDialog.h"
#include "ui/dialogs/NVRPackageManagerDialog.h"
#include "ui/dialogs/NVRSettingsDialog.h"

#define NUVREL_HAS_PYTHON_CONSOLE 1
#define NUVREL_HAS_VARIABLE_VIEWER 1
#define NUVREL_HAS_PLOT_VIEW 1
#define NUVREL_HAS_FIND_DIALOG 1
#define NUVREL_HAS_SETTINGS_DIALOG 1
#define NUVREL_HAS_PACKAGE_DIALOG 1
