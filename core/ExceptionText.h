#pragma once
#include <QString>

#include <exception>

// The text of an exception in the chosen language. Kernels throw texts
// marked with QT_TRANSLATE_NOOP("ExceptionText", ...); any other text (a
// library's, one built with values) is shown as written.
class ExceptionText {
public:
    static QString of(const std::exception& e);
};
