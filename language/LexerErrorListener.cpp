#include "language/LexerErrorListener.h"

#include <sstream>

std::string LexerErrorListener::format(antlr4::Token* offendingSymbol, size_t line,
                                       size_t charPositionInLine, const std::string& msg)
{
    std::ostringstream out;
    out << "Line " << line << ":" << charPositionInLine << " - " << msg;
    if (offendingSymbol)
        out << " at '" << offendingSymbol->getText() << "'";
    return out.str();
}

void LexerErrorListener::syntaxError(antlr4::Recognizer*, antlr4::Token* offendingSymbol,
                                     size_t line, size_t charPositionInLine,
                                     const std::string& msg, std::exception_ptr)
{
    m_message = format(offendingSymbol, line, charPositionInLine, msg);
}
