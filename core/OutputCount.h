#pragma once

// How many outputs a statement asks of the function it calls: [L, D] = ldl(A)
// asks two, a statement that is one bare call (fprintf(...)) none, every
// other call one. A multiple assignment requests its count
// around the evaluation of its right side; the dispatcher hands it to the
// first built-in it enters, so the calls made while that built-in evaluates
// its arguments ask one again. Per thread; scopes nest and restore.
class OutputCount
{
public:
    class Request
    {
    public:
        // outputs 0: the statement keeps no value of its call.
        explicit Request(int outputs);
        ~Request();
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;

    private:
        int m_saved;
    };

    class Call
    {
    public:
        Call();
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        int m_savedPending;
        int m_savedCurrent;
        bool m_savedNone;
    };

    // The outputs asked of the built-in now running (1 outside an assignment).
    static int current();
    // Whether the built-in now running was asked for no output at all: it
    // then answers no value (fprintf's count goes only to an output).
    static bool noneAsked();
};
