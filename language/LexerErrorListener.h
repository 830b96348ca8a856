#pragma once

#include "language/AntlrRuntime.h"

#include <string>

// Keeps the last token-recognition error of one lexer run.
class LexerErrorListener : public antlr4::BaseErrorListener {
public:
    ~LexerErrorListener() override = default;

    void syntaxError(antlr4::Recognizer* recognizer, antlr4::Token* offendingSymbol, size_t line,
                     size_t charPositionInLine, const std::string& msg,
                     std::exception_ptr e) override;

    const std::string& message() const { return m_message; }

    // "Line L:C - msg", with " at 'text'" when a symbol is given.
    static std::string format(antlr4::Token* offendingSymbol, size_t line,
                              size_t charPositionInLine, const std::string& msg);

private:
    std::string m_message;
};
