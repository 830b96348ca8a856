#pragma once
// A small mutation fuzzer for Nuvrel's readers and evaluators. It needs no
// instrumented build: inputs come from a seed corpus and random mutations,
// and each input is watched for crashes, hangs and memory growth.
#include <QByteArray>
#include <QStringList>

#include <functional>
#include <random>

namespace nvrfuzz {

struct Target {
    const char* name;
    QStringList dictionary;                      // tokens spliced into inputs
    std::function<void(const QByteArray&)> run;  // one input, whole
    // Called from the watchdog when an input runs long, before it is
    // declared a hang (e.g. to ask an evaluator to stop a legitimate loop).
    std::function<void()> interrupt = {};
    // When set, most inputs after the seeds are made by this generator (drawn
    // from the target's own tables) rather than mutated from the seeds.
    std::function<QByteArray(std::mt19937&)> generate = {};
    // When set, the CPU time-out of one input in ms (0: --timeout-ms), for
    // inputs whose answers are legitimately large.
    std::function<int(const QByteArray&)> timeoutFor = {};
};

// Options: --corpus DIR (seeds, required), --seconds N (default 5),
// --runs N (stop after N inputs), --seed N, --max-len N (default 4096),
// --timeout-ms N (default 2000: an input computing longer hangs),
// --wall-timeout-ms N (default five times that: an input waiting longer
// hangs), --interrupt-ms N (default 100: when a target with an interrupt is
// asked to stop, so an endless loop costs a tenth of a second, not the
// time-out), --slow-ms N (inputs taking longer are written out too, without
// failing), --out DIR (where failing inputs go).
// Returns 0 when no input crashed, hung or grew past the memory limit.
int run(int argc, char** argv, Target target);

} // namespace nvrfuzz
