// clear and try/catch inside loops: each body runs in two windows, one with
// compiled loops turned off, on every route (typed alone, in a list, in a
// block, as a script). The two windows must print the same transcript and
// end with the same workspace; the general way is the reference.
#include "CompiledWays.h"



namespace {

struct Body {
    // Typed state the loop starts from, often chosen to provoke a failure: "v = [1 2];" makes v(k)
    // fail at k = 3.
    const char* setup;
    // May go on after the loop's end: a closing ", q" or ", ME" brings what the loop left behind
    // into the transcript. The text also goes into the test's name.
    const char* loop;
};

// Rows carry no expected values, since the two ways are compared with each other; bodies that end
// in an error are therefore as useful as those that succeed. With v = [1 2] and s = s + v(k), s
// goes 1, 3 and the third pass fails after q was already cleared, so a rerun must not start from
// half a pass. With error('late') for k > 2, s goes 1, 3, 2, 1. The nested try adds 1 and then 10
// in each of four passes, ending at 44.
const Body kBodies[] = {
    // clear of plain names
    {"", "for k = 1:5, q = k; clear q; end"},
    {"", "for k = 1:5, q = k; clear q; y = q; end"},
    {"q = 7;", "for k = 1:3, clear q; q = k * 2; end"},
    {"", "for k = 1:4, a = k; b = 2*k; clear a b; end"},
    {"", "for k = 1:3, clear nosuch; s = k; end"},
    {"", "for k = 1:4, if mod(k, 2), q = k; else, clear q; end, end"},
    {"", "for k = 1:3, if mod(k, 2), q = k; else, clear q; end, end"},
    {"s = 0;", "for k = 1:3, q = k; s = s + q; clear q; end, q"},
    {"s = 0;", "for k = 1:3, q = k; clear q; s = s + q; end"},
    {"", "for k = 1:3, clear k; end"},
    {"q = true;", "for k = 1:3, q = k > 1; clear q; end"},
    {"p.a = 1;", "for k = 1:3, p.a = k; clear p; end"},
    {"n = 0;", "while n < 3, n = n + 1; t = n; clear t; end"},
    {"q = 5;", "for k = 1:3, clear q; disp(k); end"},
    {"q = 5;", "for k = 1:3, clear q; disp(exist('q')); end"},
    {"q = 5;", "for k = 1:3, s = exist('q'); clear q; end"},
    {"v = [1 2];", "for k = 1:3, clear v; v(k) = k; end"},
    {"clear = 3;", "for k = 1:2, q = k; clear q; end"},
    {"q = true;", "for k = 1:4, if k > 5, q = false; end, clear q; end"},
    // a pass undone after its clear runs again the general way
    {"s = 0; v = [1 2];", "for k = 1:4, q = k; clear q; s = s + v(k); end"},
    // clear with options, patterns and as a call stays with the command
    {"q = 1; r = 2;", "for k = 1:3, clear all; s = k; end"},
    {"q = 1; r = 2;", "for k = 1:3, s = k; clear variables; end"},
    {"q = 1; qq = 2; r = 3;", "for k = 1:3, clear -regexp ^q; s = k; end"},
    {"q = 1; qq = 2; r = 3;", "for k = 1:3, clear q*; s = k; end"},
    {"q = 1;", "for k = 1:3, clear('q'); s = k; end"},
    // try/catch raising error() of literals
    {"", "for k = 1:3, try, error('boom'); catch, end; end"},
    {"n = 0;", "for k = 1:3, try, error('boom'); catch ME, n = n + 1; end, end"},
    {"", "for k = 1:3, try, error('my:id', 'bad %d', 4); catch ME, end, end, disp(ME.message), disp(ME.identifier)"},
    {"", "for k = 1:3, try, error(\"dq text\"); catch ME, end, end, ME.message"},
    {"s = 0;", "for k = 1:4, try, try, error('in:a', 'inner'); catch E1, s = s + 1; error('outer'); end, catch E2, "
               "s = s + 10; end, end, E1, E2"},
    {"s = 0;", "for k = 1:4, try, if k > 2, error('late'); end, s = s + k; catch, s = s - 1; end, end"},
    {"s = 0;", "for k = 1:4, try, if k > 2, error('a:b', 'late'); end, s = s + k; catch ME, s = s - 1; end, end, ME"},
    {"", "for k = 1:2, try, error('boom'); catch ME, rethrow(ME); end, end"},
    {"", "for k = 1:2, try, error('boom'); catch, end, end, lasterr"},
    {"", "for k = 1:2, try, error(''); catch, disp('no'); end, end"},
    {"", "for k = 1:3, try, error('%d', k); catch ME, end, end, ME.message"},
    {"", "for k = 1:3, try, error('k:x', '%d', 7); catch ME, end, end, ME.message"},
    {"f = @() error('in f');", "for k = 1:3, try, f(); catch ME, end, end, ME.message"},
    {"g = @(k) error('g:k', 'at %d', k); n = 0;", "for k = 1:3, try, g(k); catch ME, n = n + k; end, end, ME.message, ME.identifier"},
    {"n = 0;", "while n < 3, n = n + 1; try, error('w:x', 'w %s', 'y'); catch ME, end, end, ME"},
    {"s = 0;", "for k = 1:3, try, s = s + k; error('x'); s = 100; end, end"},
    {"", "for k = 1:2, try, error('b'); catch k, end, end"},
    {"", "for k = 1:2, try, error('b'); catch, error('again'); end, end"},
    {"ME = 5;", "for k = 1:3, try, error('boom'); catch ME, end, end"},
    {"", "for k = 1:3, try, error('boom'); catch ME, x = ME; end, end"},
    {"s = 0;", "for k = 1:5, try, error('b'); catch, s = s + 1; if s > 2, break; end, end, end"},
    {"", "for k = 1:3, q = k; try, error('b'); catch, clear q; end, end"},
    {"s = 0;", "for k = 1:3, try, s = s + 1; catch ME, s = s - 100; end, end"},
    {"s = 0; v = [1 2];", "for k = 1:3, try, s = s + v(k); error('after'); catch ME, s = s + 10; end, end, ME"},
    {"error = 1;", "for k = 1:2, try, error('boom'); catch ME, end, end"},
    // a catch part failing outside any try: the pass runs again the general way
    {"s = 0; v = [1 2];", "for k = 1:4, try, error('a:b', 'b'); catch ME, s = s + v(k); end, end, ME"},
    {"n = 0;", "while true, n = n + 1; try, error('stop'); catch ME, if n > 3, break; end, end, end, ME"},
    {"s = 0;", "for i = 1:3, for j = 1:2, try, error('i:j', 'at'); catch ME, s = s + i*j; end, end, end, ME"},
};

// The parameter is an index, not a Body, so the naming function can pass on both the row's
// position and its loop text.
class CommandLoops : public ::testing::TestWithParam<size_t> {};

TEST_P(CommandLoops, CompiledAndGeneralWaysAgree)
{
    // The table has static storage and Range stays below its size, so the reference is valid for
    // the whole test.
    const Body& b = kBodies[GetParam()];
    compiledways::expectWaysAgree(b.setup, b.loop);
}

// Range leaves out its end, so the indices run from 0 to size - 1 and a row added to the table is
// picked up by itself. The explicit size_t is needed because 0 alone is an int and std::size gives
// a size_t.
INSTANTIATE_TEST_SUITE_P(Bodies, CommandLoops, ::testing::Range<size_t>(0, std::size(kBodies)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores, which loop text is not, so the name goes through
                             // caseName together with the index.
                             return nvrtest::caseName(info.param, kBodies[info.param].loop);
                         });

// Bodies the compiled way takes whole: clears of plain names and raises of
// literals inside try parts.
const Body kTaken[] = {
    {"", "for k = 1:5, q = k; clear q; end"},
    {"q = 7;", "for k = 1:3, clear q; q = k * 2; end"},
    {"", "for k = 1:4, a = k; b = 2*k; clear a b; end"},
    {"", "for k = 1:3, clear nosuch; s = k; end"},
    {"", "for k = 1:4, if mod(k, 2), q = k; else, clear q; end, end"},
    {"q = true;", "for k = 1:3, q = k > 1; clear q; end"},
    {"n = 0;", "while n < 3, n = n + 1; t = n; clear t; end"},
    {"", "for k = 1:3, try, error('boom'); catch, end; end"},
    {"n = 0;", "for k = 1:3, try, error('boom'); catch ME, n = n + 1; end, end"},
    {"", "for k = 1:3, try, error('my:id', 'bad %d', 4); catch ME, end, end"},
    {"s = 0;", "for k = 1:4, try, try, error('in:a', 'inner'); catch E1, s = s + 1; error('outer'); end, catch E2, "
               "s = s + 10; end, end"},
    {"s = 0;", "for k = 1:4, try, if k > 2, error('late'); end, s = s + k; catch, s = s - 1; end, end"},
    {"n = 0;", "while n < 3, n = n + 1; try, error('w:x', 'w %s', 'y'); catch ME, end, end"},
    {"s = 0;", "for k = 1:3, try, s = s + k; error('x'); s = 100; end, end"},
    {"s = 0;", "for k = 1:5, try, error('b'); catch, s = s + 1; if s > 2, break; end, end, end"},
    {"", "for k = 1:3, q = k; try, error('b'); catch, clear q; end, end"},
    {"n = 0;", "while true, n = n + 1; try, error('stop'); catch ME, if n > 3, break; end, end, end"},
};

// Agreement alone would also hold if a loop were refused and ran the general way in both windows.
// This suite closes that gap by requiring that its bodies really run compiled.
class CommandLoopsTaken : public ::testing::TestWithParam<size_t> {};

TEST_P(CommandLoopsTaken, RunsCompiledWithNothingRefused)
{
    // The index counts in kTaken, whose order differs from kBodies: index 1 is the "q = 7;" body
    // here and the "y = q" body there.
    const Body& b = kTaken[GetParam()];
    // These loops leave off the closing statements some of their kBodies twins have, such as ",
    // ME", so only the loop itself is judged. When a loop is added here, keep its twin in kBodies,
    // as this call is not given any result to compare.
    compiledways::expectRunsCompiled(b.setup, b.loop);
}

INSTANTIATE_TEST_SUITE_P(Bodies, CommandLoopsTaken, ::testing::Range<size_t>(0, std::size(kTaken)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             // Must read the same table as the test body. Naming from kBodies
                             // would label each case with another row's loop.
                             return nvrtest::caseName(info.param, kTaken[info.param].loop);
                         });

} // namespace
