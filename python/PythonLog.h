#pragma once
#include <QLoggingCategory>

// Diagnostics of the Python integration; debug lines are off unless enabled
// with QT_LOGGING_RULES="nuvrel.python.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcNuvrelPython)
