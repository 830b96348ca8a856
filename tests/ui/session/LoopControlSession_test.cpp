// break and continue act on the innermost for or while loop, return ends
// the typed line, error raises an error that try/catch can catch, and
// warning shows its text and goes on; on every route the same.
#include "SessionRoutes.h"

using sessiontest::Block;
using sessiontest::Case;
using sessiontest::List;

NVR_SESSION_TABLE(LoopControl,
    // Passes 1, 3 and 4 add up; pass 2 skips ahead and pass 5 leaves.
    Case{"acc = 0; for k = 1:10, if k == 2, continue, end, if k == 5, break, end, acc = acc + k; end", {}, {},
         {{"acc", {8}}, {"k", {5}}}},
    Case{"k = 0; while true, k = k + 1; if k > 3, break; end, end", {}, {}, {{"k", {4}}}},
    Case{"for k = 1:3, if k == 2, break, end, end", {}, {}, {{"k", {2}}}},
    // 2 + 4
    Case{"s = 0; for k = 1:5, if mod(k, 2), continue; end, s = s + k; end", {}, {}, {{"s", {6}}, {"k", {5}}}},
    // 1 + 2 + 4 + 5
    Case{"k = 0; s = 0; while k < 5, k = k + 1; if k == 3, continue, end, s = s + k; end", {}, {},
         {{"s", {12}}, {"k", {5}}}},
    // break leaves only the inner loop: 1 + 2 + 3 passes counted.
    Case{"s = 0; for i = 1:3, for j = 1:3, if j > i, break, end, s = s + 1; end, end", {}, {},
         {{"s", {6}}, {"i", {3}}, {"j", {3}}}},
    Case{"for k = 1:5, switch k, case 3, break, end, end", {}, {}, {{"k", {3}}}},
    Case{"for k = 1:5, try, if k == 2, break, end, catch, end, end", {}, {}, {{"k", {2}}}},
    Case{"for k = [4 5 6], if k == 5, break, end, end", {}, {}, {{"k", {5}}}},
    Case{"s = 0; for k = 1:100000, s = s + k; if s > 10, break; end, end", {}, {}, {{"s", {15}}, {"k", {5}}}},
    // Bodies that show nothing are not run compiled past a loop word.
    Case{"s = 0; for k = 1:5, s = s + k; break; end", {}, {}, {{"s", {1}}, {"k", {1}}}},
    Case{"s = 0; for k = 1:5, continue; s = s + k; end", {}, {}, {{"s", {0}}, {"k", {5}}}},
    Case{"for k = 1:3, disp(k), if k == 2, break, end, end", {}, {"1", "2"}, {{"k", {2}}}, {"3"}},
    Case{"break", {}, {"'break' can only be used inside a for or while loop"}},
    Case{"continue", {}, {"'continue' can only be used inside a for or while loop"}},
    Case{"x = 1; return; x = 2", {}, {}, {{"x", {1}}}},
    Case{"try, error('boom'), catch e, disp(e.message), end", {}, {"boom"}},
    Case{"try, error('pkg:bad', 'value %d of %s', 3, 'x'), catch e, disp(e.identifier), disp(e.message), end", {},
         {"pkg:bad", "value 3 of x"}},
    Case{"try, y = nosuchname + 1; catch err, disp(err.message), end", {},
         {"Undefined function or variable 'nosuchname'"}, {}, {}, {"y"}},
    Case{"n = 0; for k = 1:3, try, error('pass %d', k), catch e, n = n + 1; end, end", {}, {}, {{"n", {3}}}},
    Case{"error('boom %d', 7)", {}, {"boom 7"}},
    Case{"error('a:b', 'with id %s', 'here')", {}, {"with id here"}, {}, {"a:b"}},
    // An empty message raises nothing.
    Case{"x = 1; error(''); x = 2", {}, {}, {{"x", {2}}}},
    Case{"warning('careful')", {}, {"Warning: careful"}},
    Case{"warning('%d left', 3)", {}, {"Warning: 3 left"}},
    Case{"warning('off', 'all'); warning('hidden'); warning('on', 'all'); warning('shown')", {}, {"Warning: shown"}, {},
         {"Warning: hidden"}},
    Case{"for k = 1:2, warning('pass %d', k); end", {}, {"Warning: pass 1", "Warning: pass 2"}, {{"k", {2}}}});

// A block typed over several lines of the window waits for its 'end' and
// then runs whole; the lines held meanwhile change and print nothing.
NVR_SESSION_TABLE(BlocksOverLines,
    Case{"end", {"s = 0;", "for k = 1:3", "s = s + k;"}, {}, {{"s", {6}}, {"k", {3}}}, {}, {}, sessiontest::Alone | List},
    Case{"end", {"k = 0;", "while true", "k = k + 1;", "if k > 3", "break", "end"}, {}, {{"k", {4}}}, {}, {},
         sessiontest::Alone | List},
    Case{"end", {"for k = 1:2", "disp(k * 10)"}, {"10", "20"}, {}, {}, {}, sessiontest::Alone | List},
    Case{"x = 5", {"if true"}, {}, {}, {"x = 5"}, {"x"}, sessiontest::Alone},
    Case{"end", {"try", "error('boom')", "catch e", "disp(e.message)"}, {"boom"}, {}, {}, {}, sessiontest::Alone});
