#pragma once

// The rows of the speed table: a typed line beside the same work in
// numpy/scipy. The main table lives in builtin_speed_bench.cpp; the rows
// here give the remaining names of the built-in table their own line.
#include <vector>

struct Recipe {
    const char* name;    // the built-in or command it times
    const char* family;  // builtins/<family>, or the command group
    const char* line;
    const char* python;
    const char* setup = "";  // typed before the line, once per window
    // Why the name has no numpy/scipy peer (a clock, a prompt, printing);
    // null when `python` is its peer.
    const char* noPeer = nullptr;
    // Not typed at all (a prompt waits for an answer the bench cannot give).
    bool untyped = false;
};

class BuiltinSpeedRows {
public:
    // Rows for the names the main table leaves out.
    static const std::vector<Recipe>& rows();
    // What the Python side defines, after the main table's setup, for them.
    static const char* pythonSetup();
};
