#pragma once
// Panels and dialogs that other components provide. The main window uses each
// one when it is part of the build and keeps a plain stand-in otherwise.
#if __has_include("ui/NVRPythonConsole.h")
#include "ui/NVRPythonConsole.h"
#define NUVREL_HAS_PYTHON_CONSOLE 1
#endif
#if __has_include("ui/NVRVariableViewer.h")
#include "ui/NVRVariableViewer.h"
#define NUVREL_HAS_VARIABLE_VIEWER 1
#endif
#if __has_include("ui/NVRMatplotlibWidget.h")
#include "ui/NVRMatplotlibWidget.h"
#define NUVREL_HAS_PLOT_VIEW 1
#endif
#include "ui/dialogs/NVRFindReplaceDialog.h"
#define NUVREL_HAS_FIND_DIALOG 1
#include "ui/dialogs/NVRSettingsDialog.h"
#define NUVREL_HAS_SETTINGS_DIALOG 1
#include "ui/dialogs/NVRPackageManagerDialog.h"
#define NUVREL_HAS_PACKAGE_DIALOG 1
#if __has_include("commands/io/NVRImportMatrixDialog.h")
#include "commands/io/NVRImportMatrixDialog.h"
#define NUVREL_HAS_IMPORT_DIALOG 1
#elif __has_include("ui/NVRImportMatrixDialog.h")
#include "ui/NVRImportMatrixDialog.h"
#define NUVREL_HAS_IMPORT_DIALOG 1
#endif
