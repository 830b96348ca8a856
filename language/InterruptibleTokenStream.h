#pragma once

#include "language/AntlrRuntime.h"
#include "language/EvalStatus.h"

#include <stdexcept>

// Thrown out of a parse the user stopped.
class ParseInterrupted : public std::runtime_error
{
public:
    ParseInterrupted();
};

// Token stream of the grammar path whose every step, prediction look-ahead
// included, can be stopped by the process-wide interrupt flag: the parser
// itself offers no place to look at it. Only consume() throws: LT() is also
// called from the parser's rule-exit guards, where an exception terminates.
class InterruptibleTokenStream : public antlr4::CommonTokenStream
{
public:
    explicit InterruptibleTokenStream(antlr4::TokenSource* source);

    void consume() override;

private:
    void checkInterrupt();

    EvalStatus m_status;
};
