#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

// Lets Ctrl+C stop one long call that cannot poll it itself: a LAPACK
// routine runs seconds in a single call. A call of at least kWorkFrom units
// of work (multiply-adds, roughly) runs on a worker thread while the calling
// thread waits in slices of a few milliseconds, polling
// InterruptPoll::requested(). On Ctrl+C run() throws InterruptPoll::Stopped
// at once; the worker goes on to its end in the background and what it
// computed is dropped. Smaller calls run on the calling thread as before.
//
// The body must touch only what it owns (buffers held through shared
// pointers it captured), never the caller's data: the caller may be gone
// before the body ends. The worker destroys the body, and with it the
// buffers, when it finishes. Exit never waits for a worker still running:
// the program's output is flushed and the process ends before the libraries
// the worker runs in are torn down.
class AbandonableCall {
public:
    static void run(double work, std::function<void()> body);
    // f(in...) through run(): a call that runs apart owns its inputs (the
    // caller's copied, temporaries moved in), a short one reads the
    // caller's own. f must capture nothing of the caller's by reference and
    // name its result type (an Eigen solve returned as an expression would
    // outlive its decomposition). For a library routine of one piece, an
    // Eigen decomposition say.
    template <class F, class... In>
    static auto value(double work, F f, In&&... in) -> std::decay_t<decltype(f(in...))>;
    // Whether a call of this much work runs on a worker (and so must own
    // copies of what the caller lends it).
    static bool runsApart(double work) { return work >= kWorkFrom; }

    // Workers abandoned to Ctrl+C that have not finished yet.
    static int abandonedRunning();
    // Waits for every abandoned worker to finish.
    static void waitForAbandoned();

    // About 30 ms of LAPACK work on one core; a thread costs microseconds.
    static constexpr double kWorkFrom = 3e7;
};

template <class F, class... In>
auto AbandonableCall::value(double work, F f, In&&... in) -> std::decay_t<decltype(f(in...))>
{
    using Out = std::decay_t<decltype(f(in...))>;
    if (!runsApart(work))
        return f(in...);
    struct Call {
        std::tuple<std::decay_t<In>...> in;
        std::optional<Out> out;
    };
    const auto c = std::make_shared<Call>(Call{std::tuple<std::decay_t<In>...>(std::forward<In>(in)...), std::nullopt});
    run(work, [c, f] { c->out.emplace(std::apply(f, std::as_const(c->in))); });
    return std::move(*c->out);
}
