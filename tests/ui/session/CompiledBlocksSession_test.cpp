// Loops whose bodies hold blocks (if, while, nested for, switch, break and
// continue, && and ||) run compiled: the rows give the values and output a
// user sees on each route. Every body of the equivalence table is then run
// twice on each route, compiled and with compiled loops turned off, and the
// two windows must end with the same workspace and the same transcript.
#include "CompiledWays.h"

#include "core/CompiledLoopRunner.h"

#include <cstring>

using sessiontest::Case;

NVR_SESSION_TABLE(CompiledBlocks,
    // k in 6..899 counts up, the other 106 down.
    Case{"for k = 1:1000, if k > 5 && k < 900, c = c + 1; else, c = c - 1; end, end", {"c = 0;"}, {},
         {{"c", {788}}, {"k", {1000}}}},
    // multiples of 3 in 1..3000
    Case{"while k < 3000, k = k + 1; if mod(k, 3) == 0, c = c + 1; end, end", {"k = 0;", "c = 0;"}, {},
         {{"k", {3000}}, {"c", {1000}}}},
    Case{"for k = 1:1000, c = c + k; if c > 100, break; end, end", {"c = 0;"}, {}, {{"c", {105}}, {"k", {14}}}},
    // 1000 multiples of 3 add 1, the other 2000 passes add 2
    Case{"for k = 1:3000, switch mod(k, 3), case 0, c = c + 1; otherwise, c = c + 2; end, end", {"c = 0;"}, {},
         {{"c", {5000}}}},
    // sum(k**2 + 1 for k in range(1, 101))
    Case{"for k = 1:100, s = s + f(k); end", {"s = 0;", "f = @(x) x.^2 + 1;"}, {}, {{"s", {338450}}}, {}, {"x"}},
    Case{"for i = 1:3, for j = 1:4, A(i,j) = i + j; end, end", {"A = [];"}, {},
         {{"A", {2, 3, 4, 3, 4, 5, 4, 5, 6, 5, 6, 7}, 3, 4}, {"i", {3}}, {"j", {4}}}},
    Case{"for k = 1:5, v(end+1) = k; end", {"v = [];"}, {}, {{"v", {1, 2, 3, 4, 5}, 1, 5}}},
    // A grown by rows then by a column, zeros in the gaps.
    Case{"for i = 1:2, B(i, 2*i) = i; end", {"B = [];"}, {}, {{"B", {0, 0, 1, 0, 0, 0, 0, 2}, 2, 4}}},
    // continue and break two loops down act on the innermost loop only
    Case{"for i = 1:4, for j = 1:4, if j == i, continue; end, if j > 3, break; end, s = s + 1; end, end",
         {"s = 0;"}, {}, {{"s", {9}}}},
    // right sides never reached: v(k) past its end
    Case{"for k = 1:6, if k <= 2 && v(k) > 0, c = c + v(k); end, end", {"c = 0;", "v = [4 5];"}, {}, {{"c", {9}}}},
    // a pass that leaves the compiled way midway ends with the general way's error
    Case{"for k = 1:5, for j = 1:2, s = s + 1; end, s = s + v(k); end", {"s = 0;", "v = [1 2 3];"},
         {}, {{"s", {14}}, {"k", {4}}}},
    // printing inside keeps every line
    Case{"for k = 1:3, if mod(k, 2), disp(k), end, end", {}, {"1", "3"}, {{"k", {3}}}},
    Case{"for k = 1:2, if k == 2, fprintf('two %d\\n', k); end, end", {}, {"two 2"}},
    Case{"for k = 1:2, if k > 1, y = k, end, end", {}, {"y = 2"}, {{"y", {2}}}},
    // statements of the body's top level the compiled code cannot take run
    // between compiled ones, each with its own output
    Case{"for k = 1:3, s = s + k; disp(s); end", {"s = 0;"}, {"1", "3", "6"}, {{"s", {6}}}},
    Case{"for k = 1:3, s = s + k; fprintf('s=%d\\n', s); if s > 2, break; end, end", {"s = 0;"}, {"s=1", "s=3"},
         {{"s", {3}}, {"k", {2}}}, {"s=6"}},
    Case{"for k = 1:2, s = s + k; t = s * 10, end", {"s = 0;"}, {"t = 10", "t = 30"}, {{"t", {30}}}},
    // the third pass prints, then leaves the compiled way at v(3): the rest of
    // it runs the general way and stops with its error
    Case{"for k = 1:4, s = s + 1; disp(s); s = s + v(k); end", {"s = 0;", "v = [10 20];"},
         {"1", "12", "33"}, {{"s", {33}}, {"k", {3}}}},
    // printing at any depth keeps its lines and their order
    Case{"for k = 1:3, for j = 1:2, fprintf('%d%d\\n', k, j); end, end", {}, {"11", "12", "21", "22", "31", "32"},
         {{"k", {3}}, {"j", {2}}}},
    Case{"for k = 1:4, switch k, case 3, disp(sum([k k])); otherwise, s = s + k; end, end", {"s = 0;"}, {"6"},
         {{"s", {7}}}},
    // a general statement failing deep inside ends the loop after what ran before it
    Case{"for k = 1:4, s = s + 1; if k == 2, disp(no_such_name); end, s = s + 10; end", {"s = 0;"},
         {"未定义的变量: no_such_name"}, {{"s", {12}}, {"k", {2}}}},
    // return ends the loop and the line
    Case{"for k = 1:10, s = s + k; if s > 5, return; end, end, s = -1;", {"s = 0;"}, {}, {{"s", {6}}, {"k", {3}}}},
    // an error inside try: the catch part runs with the general way's error
    Case{"for k = 1:4, try, s = s + v(k); catch err, n = n + 1; end, end", {"s = 0;", "n = 0;", "v = [1 2];"}, {},
         {{"s", {3}}, {"n", {2}}}},
    // a character row runs one pass per character
    Case{"n = 0; for ch = 'abc', n = n + double(ch); end", {}, {}, {{"n", {294}}}},
    Case{"for ch = 'hi', disp(ch), end", {}, {"h", "i"}},
    // keywords are no loop variables; other spellings are plain names
    Case{"for if = 1:2, end", {}, {"Parse error: invalid for-loop header."}, {}, {}, {"if"}},
    Case{"for end = 1:2, end", {}, {"Parse error: invalid for-loop header."}},
    Case{"for k = 1:2, End2 = k; endx = End2 + 1; end", {}, {}, {{"End2", {2}}, {"endx", {3}}}},
    // a fractional step gives each pass the range's own element
    Case{"for k = 0:0.1:0.3, v(end+1) = k; end", {"v = [];"}, {}, {{"v", {0, 0.1, 0.2, 0.30000000000000004}, 1, 4}}},
    // more passes than one run of compiled passes holds
    Case{"for k = 0:0.25:20000, s = s + k; end", {"s = 0;"}, {}, {{"s", {800010000}}, {"k", {20000}}}},
    // fields of structs, at any depth, as the loop leaves them
    Case{"for k = 1:4, p.a = p.a + k; end, disp(p.a)", {"p.a = 0;"}, {"10"}},
    Case{"for k = 1:4, if k > 2, p.q.r = p.q.r * k; end, end, disp(p.q.r)", {"p.q.r = 1;"}, {"12"}},
    // a field the struct lacks is made by the general way
    Case{"for k = 1:3, p.b = k; end, disp(p.b)", {"p.a = 0;"}, {"3"}},
    // a shown assignment inside a block shows each value it gives
    Case{"for k = 1:3, if k > 1, c = c + k, end, end", {"c = 0;"}, {"c = 2", "c = 5"}, {{"c", {5}}}},
    Case{"for k = 1:3, ans = k * 2, c = c + ans; end", {"c = 0;"}, {"ans = 2", "ans = 4", "ans = 6"},
         {{"c", {12}}, {"ans", {6}}}},
    // fields holding matrices: elements read and written, the end of the
    // field, a vector growing in its field
    Case{"for k = 1:4, s = s + p.x(k) * k; end", {"p.x = [1 2 3 4];", "s = 0;"}, {}, {{"s", {30}}}},
    Case{"for k = 1:3, p.x(k) = k^2; end, q = p.x;", {"p.x = zeros(1, 3);"}, {}, {{"q", {1, 4, 9}, 1, 3}}},
    Case{"for k = 1:3, s = s + p.x(end) * k; p.x(end) = k; end, q = p.x;", {"p.x = [1 2 3];", "s = 0;"}, {},
         {{"s", {11}}, {"q", {1, 2, 3}, 1, 3}}},
    Case{"for k = 1:4, p.v(end + 1) = k * 2; end, q = p.v;", {"p.v = [];"}, {}, {{"q", {2, 4, 6, 8}, 1, 4}}},
    Case{"for i = 1:2, for j = 1:2, s = s + p.q.m(i, j) * i; end, end", {"p.q.m = [1 2; 3 4];", "s = 0;"}, {},
         {{"s", {17}}}},
    // a pass failing after a field write keeps that write, as the general way does
    Case{"for k = 1:4, p.x(k) = k; y = realsqrt(2 - k); end", {"p.x = zeros(1, 4);"}, {"realsqrt不支持负数"},
         {{"k", {3}}, {"y", {0}}}});

namespace {

struct Body {
    const char* setup;
    const char* loop;
};

// Each construct, each way a pass can end: the table both ways are run on.
const Body kBodies[] = {
    {"c = 0;", "for k = 1:50, if k > 5 && k < 40, c = c + 1; else, c = c - 1; end, end"},
    {"c = 0;", "for k = 1:50, if k < 10, c = c + 1; elseif k < 20, c = c * 2; else, c = c - k; end, end"},
    {"k = 0; c = 0;", "while k < 100, k = k + 1; if mod(k, 3) == 0, c = c + 1; end, end"},
    {"c = 0;", "for k = 1:100, c = c + k; if c > 50, break; end, end"},
    {"c = 0;", "for k = 1:30, if mod(k, 4), continue; end, c = c + k; end"},
    {"c = 0;", "for k = 1:30, switch mod(k, 3), case 0, c = c + 1; case {1, 4}, c = c + 10; otherwise, c = c + 2; end, end"},
    {"s = 0;", "for i = 1:6, for j = i:6, if j == 4, continue; end, if i + j > 9, break; end, s = s + i*j; end, end"},
    {"s = 0;", "for i = 1:5, j = 0; while true, j = j + 1; if j >= i, break; end, end, s = s + j; end"},
    // a range compared, case values apart from each other, a comma closing them
    {"s = 0;", "for j = 1:2, for k = 1:3 == 1:3, s = s + k; end, end"},
    {"s = 0;", "for k = 1:3, switch k, case {1 -2}, s = s + 10; otherwise, s = s + 1; end, end"},
    {"s = 0;", "for k = 1:3, switch k, case {2, 3,}, s = s + k; end, end"},
    {"c = 0; v = [3 0 2 1 1];", "for k = 1:5, if k <= 3 && v(k) > 0, c = c + 1; end, if k > 3 || v(k) == 0, c = c + 10; end, end"},
    {"f = @(x) x.^2 + 1; s = 0;", "for k = 1:20, s = s + f(k); end"},
    {"a = 3; g = @(x) a*x; s = 0;", "for k = 1:5, a = k; s = s + g(2); end"},
    {"A = [];", "for i = 1:4, for j = 1:3, A(i,j) = i*10 + j; end, end"},
    {"v = [];", "for k = 1:40, v(end+1) = k^2; end"},
    {"s = 0; v = [1 2 3];", "for k = 1:5, if k > 1, s = s + v(k); end, end"},
    {"x = [1 NaN 1]; c = 0;", "for k = 1:3, if x(k), c = c + 1; end, end"},
    {"s = 0;", "for k = -2:2, if k ~= 5, s = s + 1/k; end, end"},
    {"c = 0;", "for k = 1:4, if mod(k, 2), disp(k), else, c = c + k; end, end"},
    {"c = 0;", "for k = 1:3, c = c + k; if k == 2, fprintf('at %d\\n', c); end, end"},
    {"t = 1; c = 0;", "for k = 1:4, if k == 3, t = 5; end, c = c + t; end"},
    {"n = 0;", "for ch = 'loop', n = n + 1; end"},
    {"s = 0;", "for k = 1:4, s = s + k; disp(s); end"},
    {"s = 0; v = [1 2 3];", "for k = 1:5, s = s + 1; fprintf('%d\\n', s); s = s + v(k); end"},
    {"s = 0;", "for k = 1:3, s = s + k; t = s * 2, end"},
    {"s = 0;", "for k = 1:3, s = s + k; disp(q); end"},
    {"k = 0;", "while k < 3, k = k + 1; disp(k); if k > 5, break; end, end"},
    {"s = 0;", "for k = 1:6, if k > 4, break; end, s = s + k; k, end"},
    // statements the compiled code cannot take, deep inside blocks
    {"s = 0;", "for k = 1:3, for j = 1:2, fprintf('%d %d\\n', k, j); s = s + j; end, end"},
    {"s = 0;", "for k = 1:4, switch mod(k, 2), case 0, disp(sum([k k])); otherwise, s = s + k; end, end"},
    {"k = 0;", "while k < 6, k = k + 1; if mod(k, 2) == 0, fprintf('even %d\\n', k); end, end"},
    {"", "for k = 1:3, fprintf('a%d ', k); if k == 2, fprintf('b '); end, fprintf('c\\n'); end"},
    {"s = 0; v = [1 2];", "for k = 1:4, if k > 0, fprintf('%d\\n', k); s = s + v(k); end, end"},
    {"s = 0;", "for k = 1:4, s = s + k; if k == 3, disp(undefined_name_here); end, s = s + 1; end"},
    {"s = 0;", "for i = 1:3, for j = 1:3, if i == j, fprintf('%d\\n', s); end, s = s + i*j; end, end"},
    {"t = 7;", "for k = 1:3, if k < 3, disp(t); end, t = k * 2; end"},
    {"", "for k = 1:3, if k > 1, disp(t); end, t = k; end"},
    {"c = 0;", "for k = 1:3, if k == 2, x = k, end, c = c + k; end"},
    // return and try
    {"s = 0;", "for k = 1:10, s = s + k; if s > 10, return; end, end"},
    {"k = 0;", "while true, k = k + 1; if k == 4, return; end, end"},
    {"s = 0; v = [1 2 3];", "for k = 1:5, try, s = s + v(k); catch e, s = s - 100; end, end"},
    {"s = 0; v = [1 2 3];", "for k = 1:5, try, s = s + v(k); catch, disp(k); end, end"},
    {"s = 0;", "for k = 1:5, try, s = s + realsqrt(k - 3); catch, s = s - 1; end, end"},
    // ends, struct fields and indexed writes
    {"v = [1 2 3]; c = 0;", "for k = 1:3, c = c + v(end) * k; v(end) = k; end"},
    {"A = magic(3);", "for i = 1:3, A(i, end) = A(end, i) + i; end"},
    {"A = zeros(2, 3); c = 0;", "for j = 1:3, A(end, j) = j; c = c + A(1, end); end"},
    {"p.a = 0; c = 0;", "for k = 1:3, p.a = p.a + k; c = c + k; end"},
    {"p.x = [0 0 0]; c = 0;", "for k = 1:3, p.x(k) = k^2; c = c + k; end"},
    {"p.a = 0; c = 0;", "for k = 1:3, if k > 1, p.a = p.a + k; end, c = c + p.a; end"},
    {"p.q.r = 1; p.s = 'x';", "for k = 1:4, p.q.r = p.q.r * k; end"},
    {"p.a = 0;", "for k = 1:3, p.a = p.a + k, end"},
    {"p.a = 0; c = 0;", "for k = 1:3, if k > 1, p.a = p.a + k, end, c = c + 1; end"},
    {"p.a = 0; p.b = [1 2];", "for k = 1:2, p.a = p.a + k; disp(p); end"},
    {"p.a = 0;", "for k = 1:3, p.b = k; end"},
    {"x = 5;", "for k = 1:2, x.a = k; end"},
    {"p = struct('a', {1, 2});", "for k = 1:2, p.a = k; end"},
    {"p.a = [1 2];", "for k = 1:2, p.a = p.a + k; end"},
    {"p.a = true;", "for k = 1:2, p.a = p.a + k; end"},
    {"p.a = int32(2);", "for k = 1:2, p.a = p.a + k; end"},
    {"p.a = 1;", "for k = 1:3, p.a = k > 1; end"},
    {"", "for k = 1:2, p.a = k; end"},
    {"p.a = 1;", "for k = 1:3, p.a = p.a * 2; p = 3; end"},
    {"p.a = 0; v = [1 2];", "for k = 1:3, p.a = p.a + v(k); end"},
    // shown assignments at any depth
    {"c = 0;", "for k = 1:3, if k > 1, c = c + k, end, end"},
    {"c = 0;", "for k = 1:4, switch mod(k, 2), case 0, c = c + k, otherwise, d = k * 2, end, end"},
    {"c = 0;", "for k = 1:3, c = c + k, end"},
    {"c = 0;", "for k = 1:3, ans = k * 2, c = c + ans; end"},
    {"c = 0;", "for k = 1:3, b = k > 1, c = c + b; end"},
    {"k = 0;", "while k < 3, k = k + 1, end"},
    {"c = 0;", "for i = 1:2, for j = 1:2, c = c + i*j, end, end"},
    {"c = 0; v = [1 2];", "for k = 1:3, if k > 0, c = c + v(k), end, end"},
    {"c = 0;", "for k = 1:3, c = c + 1/3, end"},
    {"c = 0;", "for k = 1:3, try, c = c + k, catch, end, end"},
    {"c = 0;", "for k = 1:5, c = c + k, if c > 5, break; end, end"},
    {"", "for k = 1:3, k = k * 2, end"},
    {"c = 0;", "for k = 1:3, if k > 1, c = c + k, ans = c, end, end"},
    {"p.a = 0; ans = 7;", "for k = 1:2, p.a = p.a + k, ans, end"},
    {"p.q.r = 1;", "for k = 1:2, if k > 0, p.q.r = p.q.r + k, end, end"},
    // fields holding matrices, each way a pass can end, the struct shown after
    {"p.x = zeros(1, 3); c = 0;", "for k = 1:3, p.x(k) = k^2; c = c + p.x(k); end, p"},
    {"p.x = [];", "for k = 1:5, p.x(end+1) = k; end, p.x"},
    {"p.x = [1 2 3]; s = 0;", "for k = 1:3, s = s + p.x(end) * k; p.x(end) = k; end"},
    {"p.x = zeros(1, 2);", "for k = 1:5, p.x(k) = k; y = realsqrt(3 - k); end"},
    {"p.q.x = [1 2; 3 4]; s = 0;", "for i = 1:2, for j = 1:2, s = s + p.q.x(i, j) * i; end, end"},
    {"p.x = zeros(2, 2);", "for k = 1:3, p.x(k, k + 1) = k; end"},
    {"p.x = 5;", "for k = 1:3, p.x(k) = k; end"},
    {"p.x = [1 2 3]; p.a = 0;", "for k = 1:3, p.a = p.a + p.x(k); end, disp(p)"},
    {"p.x = [1 2 3];", "for k = 1:3, p.x(k) = p.x(k) * 2; disp(p); end"},
    {"p.x = [1 2 3];", "for k = 1:3, p.x(k) = k, end"},
    {"p.x = [1 2 3]; s = 0;", "for k = 1:5, s = s + p.x(k); end"},
    {"p.x = [1 2 3];", "for k = 1:3, if p.x(k) > 1, p.x(k) = -p.x(k); end, end, p.x"},
    {"p.x = [1 2 3]; c = 0;", "for k = 1:3, c = c + p.x(k); p.x(k) = c > 2; end"},
    {"p.x = int32([1 2 3]); s = 0;", "for k = 1:3, s = s + p.x(k); end"},
    {"p.x = [true false true]; c = 0;", "for k = 1:3, c = c + p.x(k); end"},
    {"p = struct('x', {[1 2], [3 4]}); s = 0;", "for k = 1:2, s = s + p(k).x(1); end"},
    {"p.y = 1; s = 0;", "for k = 1:2, s = s + p.x(k); end"},
    {"p.x = [];", "for k = 1:3, p.x(k) = k > 1; end"},
    {"p.f = @(t) t * 2; s = 0;", "for k = 1:3, s = s + p.f(k); end"},
    {"p.x = [1 2];", "for k = 1:3, p.x(k) = k; p.x = 1; end"},
    // ranges of fractional steps: each pass takes the range's own element
    {"v = [];", "for k = 0:0.1:1, v(end+1) = k; end"},
    {"s = 0;", "for k = 10:-0.3:0, s = s + k; if s > 150, break; end, end"},
    {"v = [];", "for k = 0.1:0.7:5, v(end+1) = k * 3; end"},
    {"c = 0;", "for k = 0:0.25:3, c = c + mod(k, 0.75); end"},
    // truth of comparisons, whole powers and calls that refuse nothing
    // cannot fail; a pass failing after them is still undone whole
    {"c = 0;", "for k = 1:20, d = ~(k > 3) || (k > 10 && k < 15); c = c + d; end"},
    {"c = 0; v = [1 2 3];", "for k = 1:5, if k < 2 || k > 2, c = c + 1; end, c = c + v(k); end"},
    {"c = 0; x = NaN;", "for k = 1:3, if k > 1 || x, c = c + 1; end, end"},
    {"c = 0; x = NaN;", "for k = 1:3, c = c + 1; if (k > 1) & x, c = c + 1; end, end"},
    {"s = 0;", "for k = -3:3, s = s + k^3 + (-k)^2 + max(k, 0); end"},
    {"s = 0;", "for k = 2:-1:-2, s = s + 1; s = s + k^1.5; end, s = real(s);"},
    {"x = 10; n = 0;", "while x, n = n + 1; x = x - 1; if n > 3, x = NaN; end, end"},
    // elements counted from the end, written elements and calls, each with a
    // pass that fails right after them and subscripts the matrix cannot take
    {"x = zeros(1, 10); s = 0;", "for k = 1:50, x(end) = k; s = s + x(end - 1) + x(end); end"},
    {"x = zeros(1, 5); x(1) = 1;", "for k = 2:5, x(k) = 0.5*x(k-1) + 1; end"},
    {"x = zeros(1, 5);", "for k = 1:5, x(k) = sin(k); end"},
    {"x = [1 2]; s = 0;", "for k = 1:4, x(end + 1) = k; s = s + x(end - 2); end"},
    {"x = [1 2]; v = [1 2]; s = 0;", "for k = 1:4, x(end) = k; s = s + v(k); end"},
    {"x = [1 2]; v = [1 2]; s = 0;", "for k = 1:4, x(k) = k; s = s + v(k); end"},
    {"x = [1 2]; s = 0;", "for k = 1:4, s = s + x(end - k); end"},
    {"x = [1 2]; s = 0;", "for k = 1:4, s = s + x(end + 1 - k); end"},
    {"x = [1 2];", "for k = 1:4, x(end - 2) = k; end"},
    {"x = [1 2];", "for k = 1:4, x(end - 0.5) = k; end"},
    {"x = [1 2 3];", "for k = [1 2 NaN], x(k) = 7; end"},
    {"x = [1 2 3];", "for k = [1 Inf], x(k) = 7; end"},
    {"x = [1 2 3];", "for k = [1 1.5], x(k) = 7; end"},
    {"x = [1 2 3]; s = 0;", "for k = [1 0 2], s = s + x(k); end"},
    {"x = [1 2 3]; s = 0;", "for k = [1 NaN 2], s = s + x(k); end"},
    {"x = zeros(1, 2); v = [1 2 3]; s = 0;", "for k = 1:3, for j = 1:2, s = s + v(k + j - 1); x(j) = k; end, end"},
    {"x = zeros(1, 3); v = [1 2]; s = 0;", "for k = 1:3, x(k) = abs(sin(k)); if k > 2, s = s + v(k); end, end"},
    {"s = 0;", "for k = [1 2 NaN Inf -Inf], s = s + floor(sin(k)) + exp(-abs(k)); end"},
    // conditions of || and && at any depth: the right side read only when the left does not decide
    {"c = 0;", "for k = 1:8, if (k < 2 || k > 6) && mod(k, 2) == 0, c = c + k; else, c = c - 1; end, end"},
    {"c = 0; v = [1 NaN 0 2];", "for k = 1:4, if k == 1 || v(k), c = c + k; end, end"},
    {"c = 0; v = [1 0 NaN 2];", "for k = 1:4, if k > 3 || v(k), c = c + k; end, end"},
    {"c = 0; v = [NaN 1 2];", "for k = 1:3, if v(k) || k > 1, c = c + k; end, end"},
    {"c = 0;", "for k = 1:9, if k == 2 || (k > 4 && k < 7) || k >= 9, c = c + k; end, end"},
    {"c = 0;", "for k = 1:9, if ~(k > 3) || k ~= 5 && k <= 7, c = c + k; end, end"},
    {"c = 0;", "for k = 1:9, if (k <= 2 || k >= 8) || (k ~= 4 && k ~= 5), c = c + 1; end, end"},
    {"k = 0; c = 0;", "while k < 9 || c < 0, k = k + 1; if k == 3 || k == 6, c = c + 1; end, end"},
    {"c = 0; v = [1 2];", "for k = 1:4, if k > 1 || v(k) > 0, c = c + v(k); end, end"},
    {"c = 0; v = [0 1 NaN];", "for k = 1:3, if ~v(k), c = c + k; else, c = c - 1; end, end"},
    {"c = 0; v = [0 1 NaN];", "for k = 1:3, if ~(k > 1) && ~v(k) || ~~(k == 2), c = c + k; end, end"},
    {"c = 0;", "for k = 1:6, switch k, case {1, 4}, c = c + 1; case {2, 5, NaN}, c = c + 10; otherwise, c = c + 100; end, end"},
    // an if with no else: the pass that fails inside it is undone whole
    {"s = 0; c = 0; v = [1 2];", "for k = 1:4, if k > 1, s = s + v(k); end, c = c + 1; end"},
    {"s = 0; v = [1 2 3 4];", "for k = 1:3, j = 0; while j < 3, j = j + 1; if j == 2, s = s + v(k*j); end, end, end"},
    {"s = 0; x = zeros(1, 3); v = [1 2];", "for k = 1:3, if mod(k, 2), x(k) = k; end, if k > 2, s = s + v(k); end, end"},
    // fields in conditions and read by statements run the general way
    {"p.n = 0;", "while p.n < 5, p.n = p.n + 1; end"},
    {"p.lim = 3; c = 0;", "for k = 1:6, if k > p.lim, c = c + k; end, end"},
    {"p.a = 0;", "for k = 1:3, p.a = p.a + k; fprintf('%d\\n', p.a); end"},
    // a name written only in a branch no pass takes keeps what it was (or stays unmade)
    {"v = [1 2];", "for k = 1:4, if k > 5, y = v(k); end, end"},
    {"y = 7;", "for k = 1:4, if k > 5, y = 1; end, end"},
    {"y = [1 2];", "for k = 1:3, if k > 5, y = k; end, end"},
    {"y = 'text';", "k = 0; while k < 3, k = k + 1; if k > 5, y = k > 1; end, end"},
    {"c = 0;", "for k = 1:4, if k > 2, y = k * 2; end, c = c + 1; end"},
    {"", "for i = 1:2, for j = 1:2, if i > 5, y = j; end, end, end"},
    // the passes of a range take its elements, an end the steps reach exactly
    {"x = [];", "for k = 0:0.1:0.3, x(end+1) = k; end"},
    {"x = [];", "for i = 1:2, for k = 0:0.1:0.3, x(end+1) = k + i; end, end"},
    {"a = 1; x = [];", "for i = 1:2, for j = a:3, a = 10; x(end+1) = j; end, end"},
    // a pass that fails before it changes anything, and appends in every shape
    {"v = [1 2 3]; y = 0;", "for k = 1:5, y = v(k); end"},
    {"v = [1 2 3]; s = 0;", "for k = 1:5, s = s + v(k); end"},
    {"x = zeros(1, 3);", "for k = 1:5, x(k) = k; end"},
    {"x = []; v = [1 2];", "for k = 1:4, x(end+1) = v(k); end"},
    {"x = zeros(1, 3); v = [1 2];", "for k = 1:3, x(k) = 0.5*v(k) + 1; end"},
    {"c = zeros(3, 1);", "for k = 1:5, c(end+1) = k; end"},
    {"m = zeros(2, 2);", "for k = 1:3, m(end+1) = k; end"},
    {"x = []; s = 0;", "for k = 1:5, x(end+1) = k; s = s + x(end); end"},
    {"x = 7;", "for k = 1:4, x(end+1) = k * 2; end"},
    {"x = true(1, 2);", "for k = 1:3, x(end+1) = k > 1; end"},
    {"x = [];", "k = 0; while k < 5, k = k + 1; x(end+1) = k; end"},
    {"x = [];", "for k = 1:3, x(end+1) = k; x(end+1) = -k; end"},
    {"A = [];", "for i = 1:3, A(1, i) = i; A(end+1) = 5; end"},
    {"c = [];", "for i = 1:3, c(i, 1) = i; c(end+1) = -i; end"},
    {"A = [];", "for i = 1:3, A(end+1) = i; A(2, i) = -i; end"},
    // counted from the end: whole offsets inside, outside, and offsets that are not whole
    {"x = [1 2 3]; s = 0;", "for k = 1:4, s = s + x(end - k + 1); end"},
    {"x = [1 2 3]; s = 0;", "for k = 1:2, s = s + x(end - 3); end"},
    {"x = [1 2 3]; s = 0;", "for k = 1:2, s = s + x(end - 0.5); end"},
    {"x = [1 2 3];", "for k = 1:2, x(end - 0.5) = k; end"},
    {"x = [1 2 3];", "for k = 1:2, x(end - 1) = k; x(end + 2) = -k; end"},
    {"x = zeros(2, 3);", "for k = 1:4, x(end - 1) = k; x(end) = x(end - 2) + k; end"},
};

class CompiledBlocksEquivalence : public ::testing::TestWithParam<size_t> {};

TEST_P(CompiledBlocksEquivalence, CompiledAndGeneralWaysAgree)
{
    const Body& b = kBodies[GetParam()];
    compiledways::expectWaysAgree(b.setup, b.loop);
}

// Bodies of the compiled subset, each with a statement it runs the general
// way at some depth: typed in the window they run compiled, nothing refused.
const Body kCompiledBodies[] = {
    {"c = 0;", "for k = 1:20, if mod(k, 5) == 0, fprintf('%d\\n', k); end, c = c + k; end"},
    {"s = 0;", "for i = 1:3, for j = 1:3, disp(i*j); s = s + j; end, end"},
    {"c = 0;", "for k = 1:6, switch mod(k, 3), case 0, disp(max([k 1])); otherwise, c = c + 1; end, end"},
    {"k = 0;", "while k < 9, k = k + 1; if k > 7, fprintf('%d\\n', k); end, end"},
    {"s = 0;", "for k = 1:10, s = s + k; if s > 10, return; end, end"},
    {"s = 0; v = [1 2 3];", "for k = 1:3, try, s = s + v(k); catch, s = 0; end, end"},
    {"v = [1 2 3]; c = 0;", "for k = 1:3, c = c + v(end) * k; v(end) = k; end"},
    {"p.a = 0; c = 0;", "for k = 1:3, p.a = p.a + k; c = c + k; end"},
    {"p.q.r = 1; c = 0;", "for k = 1:4, if k > 1, p.q.r = p.q.r * k; end, c = c + p.q.r; end"},
    {"c = 0;", "for k = 1:3, if k > 1, c = c + k, end, end"},
    {"p.a = 0;", "for k = 1:3, if k > 1, p.a = p.a + k, end, end"},
    {"p.n = 0;", "while p.n < 5, p.n = p.n + 1; end"},
    {"p.x = zeros(1, 3); c = 0;", "for k = 1:3, p.x(k) = k^2; c = c + p.x(k); end"},
    {"p.x = [];", "for k = 1:5, p.x(end+1) = k; end"},
    {"p.x = [1 2 3]; s = 0;", "for k = 1:3, s = s + p.x(end) * k; p.x(end) = k; end"},
    {"p.q.x = [1 2; 3 4]; s = 0;", "for i = 1:2, for j = 1:2, s = s + p.q.x(i, j) * i; end, end"},
    {"x = zeros(1, 10); s = 0;", "for k = 1:50, x(end) = k; s = s + x(end - 1) + x(end); end"},
    {"x = zeros(1, 5); x(1) = 1;", "for k = 2:5, x(k) = 0.5*x(k-1) + 1; end"},
    {"x = zeros(1, 5);", "for k = 1:5, x(k) = sin(k); end"},
};

class CompiledBlocksTaken : public ::testing::TestWithParam<size_t> {};

TEST_P(CompiledBlocksTaken, RunsCompiledWithNothingRefused)
{
    const Body& b = kCompiledBodies[GetParam()];
    compiledways::expectRunsCompiled(b.setup, b.loop);
}

// Ranges whose end the steps reach (or overshoot by rounding), walking up
// and down: the loop's passes, outer or inner, compiled or not, on every
// route, are the colon operator's elements bit for bit.
const char* const kRanges[] = {
    "0:0.1:0.3", "1:-0.1:0.7", "0:0.1:1", "-1:0.2:1", "0.1:0.1:0.5", "1:0.3:2", "0:pi/6:pi", "1e-3:1e-3:7e-3",
};

class ColonPasses : public ::testing::TestWithParam<size_t> {};

TEST_P(ColonPasses, LoopValuesAreTheColonElements)
{
    const QString range = QString::fromUtf8(kRanges[GetParam()]);
    const QString loops[] = {
        QStringLiteral("for k = %1, x(end+1) = k; end").arg(range),
        QStringLiteral("for i = 1:1, for k = %1, x(end+1) = k; end, end").arg(range),
        QStringLiteral("for k = %1, if k > -100, x(end+1) = k; end, end").arg(range),
    };
    for (const QString& loop : loops) {
        for (bool compiled : {true, false}) {
            for (compiledways::Way way : {compiledways::Way::Alone, compiledways::Way::List, compiledways::Way::Block, compiledways::Way::Script}) {
                const std::string where = std::string(compiledways::wayName(way)) + (compiled ? " compiled «" : " general «")
                                          + loop.toStdString() + "»";
                CompiledLoopRunner::setEnabled(compiled);
                uitest::Session s;
                const QByteArray setup = QStringLiteral("x = []; r = %1;").arg(range).toUtf8();
                const QByteArray text = loop.toUtf8();
                compiledways::runBody(s, setup.constData(), text.constData(), way);
                CompiledLoopRunner::setEnabled(true);
                NVRMatrixDouble x;
                NVRMatrixDouble r;
                ASSERT_TRUE(VariantValues::toMatrix(s.workspace->store()->getVariable(QStringLiteral("x")).data, &x))
                    << where;
                ASSERT_TRUE(VariantValues::toMatrix(s.workspace->store()->getVariable(QStringLiteral("r")).data, &r))
                    << where;
                ASSERT_EQ(x.cols(), r.cols()) << where;
                for (int k = 0; k < r.cols(); ++k) {
                    const double p = std::as_const(x)(0, k);
                    const double q = std::as_const(r)(0, k);
                    EXPECT_EQ(std::memcmp(&p, &q, sizeof p), 0) << where << ": pass " << k + 1 << " " << p << " vs " << q;
                }
                const double last = s.workspace->store()->getVariable(QStringLiteral("k")).data.toDouble();
                const double end = std::as_const(r)(0, r.cols() - 1);
                EXPECT_EQ(std::memcmp(&last, &end, sizeof last), 0) << where << ": k after the loop";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, ColonPasses, ::testing::Range<size_t>(0, std::size(kRanges)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return nvrtest::caseName(info.param, kRanges[info.param]);
                         });

INSTANTIATE_TEST_SUITE_P(Bodies, CompiledBlocksTaken, ::testing::Range<size_t>(0, std::size(kCompiledBodies)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return nvrtest::caseName(info.param, kCompiledBodies[info.param].loop);
                         });

INSTANTIATE_TEST_SUITE_P(Bodies, CompiledBlocksEquivalence, ::testing::Range<size_t>(0, std::size(kBodies)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return nvrtest::caseName(info.param, kBodies[info.param].loop);
                         });

} // namespace
