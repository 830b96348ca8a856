#pragma once

#include "language/AntlrRuntime.h"

#include <string>

// Keeps the last syntax error the parser reported; only the last survives.
class DetailedErrorListener : public antlr4::BaseErrorListener {
public:
    ~DetailedErrorListener() override = default;

    void syntaxError(antlr4::Recognizer* recognizer, antlr4::Token* offendingSymbol, size_t line,
                     size_t charPositionInLine, const std::string& msg,
                     std::exception_ptr e) override;

    const std::string& message() const { return m_message; }

private:
    std::string m_message;
};
