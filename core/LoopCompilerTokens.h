#pragma once

#include <QString>

#include <vector>

// The tokens of one statement of a loop body as LoopCompiler reads them:
// numbers, names, operators and quoted texts in argument places.
class LoopCompilerTokens {
public:
    struct Token {
        enum Kind { Number, Name, Operator, Text, Stop };
        Kind kind = Stop;
        QString text;
        double value = 0.0;
    };

    // The tokens of `text`, ended by a Stop; false for a character or a
    // number the compiled body does not take.
    static bool split(const QString& text, std::vector<Token>* out);
    // Letters, digits and underscores, not starting with a digit.
    static bool isPlainName(const QString& text);

private:
    static bool readNumber(const QString& text, int* pos, std::vector<Token>* out);
    static bool readText(const QString& text, int* pos, std::vector<Token>* out);
};
