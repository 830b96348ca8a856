/*
 * Looks at the interrupt flag each time the parser consumes a token, and leaves the parse by
 * exception once it is set.
 */
#include "language/InterruptibleTokenStream.h"

#include "core/NVRExpressionEvaluator.h"

ParseInterrupted::ParseInterrupted()
    : std::runtime_error(NVRExpressionEvaluator::interruptedMessage().toStdString())
{
}

InterruptibleTokenStream::InterruptibleTokenStream(antlr4::TokenSource* source)
    : antlr4::CommonTokenStream(source)
{
}

void InterruptibleTokenStream::consume()
{
    // Checked first, so a stopped parse does not advance.
    checkInterrupt();
    antlr4::CommonTokenStream::consume();
}

void InterruptibleTokenStream::checkInterrupt()
{
    if (m_status.checkInterrupt())
        throw ParseInterrupted();
}
