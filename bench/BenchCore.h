#pragma once

// How alike the cores of this machine are. The cores of a virtual machine
// need not be: on one this table ran on, a scalar loop took 1.6 times as
// long on some cores as on others, the same for Python as for us, and a
// scalar row's ratio then told which cores the two processes had landed
// on. The table prints the spread so a run can be read for it.
class BenchCore
{
public:
    struct Spread {
        double fastest = 0.0;  // seconds of the loop on the quickest core
        double slowest = 0.0;
        int cores = 0;
    };
    // Times a fixed scalar loop on each core this process may use, then
    // gives the calling thread all of them back.
    static Spread measure();
};
