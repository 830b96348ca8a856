#pragma once

// The upper halves of the vector registers. Code built for wide vectors
// (a library's kernel, a string routine) may leave them in use, and scalar
// double arithmetic after it then runs several times slower on processors
// that merge the old values into every result: a compiled loop of scalar
// passes took five times as long in such a process.
class VectorRegisters {
public:
    // Marks the upper halves unused before a long stretch of scalar work;
    // nothing on a processor without them.
    static void clearUpperHalves();
    // Whether the processor says the upper halves are in use (false where
    // it cannot tell).
    static bool upperHalvesInUse();
};
