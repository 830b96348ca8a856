#pragma once

#include <QString>

// A text typed into the window as the reader takes it: a pasted prompt
// ("> ", ">> ", "... ") dropped, and a number and its imaginary unit typed
// apart on one line ("2 i") made one literal, so that a variable named i
// cannot change it. Comments stay; the lexer drops them.
class SyntaxTypedText {
public:
    static QString asRead(const QString& text);
    // Nothing but blanks, line breaks and comments.
    static bool isBlank(const QString& text);

private:
    static QString withoutPrompt(const QString& text);
    static QString withUnitsJoined(const QString& text);
};
