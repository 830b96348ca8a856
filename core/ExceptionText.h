#pragma once
#include "core/EvaluationResult.h"

#include <QString>

#include <exception>

// The text of an exception in the chosen language. Kernels throw texts
// marked with QT_TRANSLATE_NOOP("ExceptionText", ...); any other text (a
// library's, one built with values) is shown as written.
class ExceptionText {
public:
    static QString of(const std::exception& e);
    // Ctrl+C (InterruptPoll::Stopped), no failure of the computation.
    static bool isInterruption(const std::exception& e);
    // A built-in's answer to an exception it caught: Ctrl+C (no failure of
    // the computation) as the interruption alone, anything else as
    // `pattern` with the text put in for %1.
    static EvaluationResult failure(const QString& pattern, const std::exception& e);
    // The same as a text, for a command that prints its own failure.
    static QString failureText(const QString& pattern, const std::exception& e);
};
