/*
 * Defines the logging category, with info as its default lowest level.
 */
#include "PythonLog.h"

Q_LOGGING_CATEGORY(lcNuvrelPython, "nuvrel.python", QtInfoMsg)
