#pragma once

// Tells the core's text evaluator which words name registered commands, so
// a call such as disp(x) is not taken as indexing a variable named disp.
class CommandHooks {
public:
    static void install();
};
