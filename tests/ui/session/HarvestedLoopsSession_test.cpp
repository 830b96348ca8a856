// Every loop body of the compiled-loop tables (tests/core/evaluator/compiled_*_test.cpp,
// tests/ui/session/Compiled*Session_test.cpp) and of the loop bench, typed
// into the real command window twice: compiled, and with compiled loops
// turned off. Both windows must end with the same workspace and the same
// transcript. Bodies of the compiled-blocks table are not repeated here:
// that table runs them the same two ways on four routes.
#include "SessionRoutes.h"

#include "core/CompiledLoopRunner.h"

#include "tests/support/TestSupport.h"

namespace {

// Types each stored loop into two fresh command windows, first with compiled loops as they stand
// and then with them switched off, and demands that both end alike. A table row gives an optional
// setup line and a loop line, and the test parameter is the row's index. Variable names are
// compared first, then values through sameValue and sameBitsAll, then the transcripts. No expected
// result is stored, so a passing row shows that the two ways agree, not that their shared answer
// is right. The switch must be on again before an assertion can leave the test.
struct Harvested {
    // Typed as a line of its own before the loop. An empty string means there is nothing to
    // prepare; a null pointer is not allowed, because typeBody reads the first character.
    const char* setup;
    // Typed as one line, so a body that spans several statements has to be joined with commas or
    // semicolons. It may also carry statements before or after the loop itself.
    const char* loop;
};

// Rows stand alone, so one that needs a value must make it in its own setup or line. Some leave it
// out on purpose or by their origin: with s never set, both windows must fail alike. Failing
// partway matters too. With s = 0 and v = [10 20], the body s = s + 1; disp(s); s = s + v(k) shows
// 1, 12 and 33, then v(3) is out of range. Both windows must show 33 once and keep s at 33;
// running the begun pass again from its start would show 34 as well.
const Harvested kHarvested[] = {
    // tests/core/evaluator/compiled_loop_test.cpp
    {"s = 0;", "for i = 1:1000, s = s + i; end"},
    {"", "for i = 1:20, a = -i ^ 2 + 2 ^ 3 ^ 2 - i / 4 * 3; b = 2 ^ -i; c = 2 * -i ^ 2, end"},
    {"", "for k = 0:0.25:3, c = (k > 1) & (k <= 2) | k == 0; d = ~(k > 2) + !0; e = (k < 1) || (k >= 2.5) && 1, end"},
    {"", "for k = 1:9, e = k \\ 6; f = k .^ 2 ./ 3 .* 2 - k .\\ 1; g = (k - 5) ~= 0; h = k != 3, end"},
    {"x = zeros(1, 10);", "for i = 1:10, x(i) = i ^ 2; y = x(end) + x(end - 1) + x(i), end"},
    {"A = zeros(3, 4);", "for i = 1:3, A(i, end) = i; A(i, 1) = A(i, end) * 2; t = A(end, 1), end"},
    {"x = zeros(1, 3);", "for i = 1:5, x(i) = i, end"},
    {"f = [1 1 0 0 0 0 0 0 0 0];", "for n = 3:10, f(n) = f(n - 1) + f(n - 2), end"},
    {"", "for i = 1:6, t = (i - 3) ^ 0.5, end"},
    {"", "for i = 1:6, s = (i * 0.1 - 0.3) ^ 2; b = (-i * 1.2e7) ^ 2; c = (i * 3e7 + 0.5) ^ 2; d = (i * 1e9) ^ 2, end"},
    {"", "for i = 1:4, p = pi * i + eps; q = Inf - i; r = NaN > i; u = -0 * i, end"},
    {"s = 0;", "for i = 1:8, i = i * 2; s = s + i, end"},
    {"x = [1 2 3];", "for i = 1:3, x = x(1) + i, end"},
    {"w = 'text';", "for i = 1:3, w = i + 1, end"},
    {"s = 'ab';", "for i = 1:3, s = s + i, end"},
    {"z = 3;", "for i = 1:4, z = z * 1.5e-1 + .5 - 2.; v = 1e3 / z, end"},
    {"M = [16 2 3 13; 5 11 10 8; 9 7 6 12; 4 14 15 1];", "for i = 1:4, d = M(i, i) + M(5 - i, i), end"},
    {"v = [4 5 6];", "for i = 1:3, q = v(i + 0.5), end"},
    {"s = 1;", "for i = [3 1 2], s = s * 10 + i, end"},
    {"", "for i = 1:3, Else = i, end"},
    {"", "for i = 1:3, q = i; r = END + q, end"},
    {"done = false;", "for k = 1:6, done = k >= 4; s = done + 1, end"},
    {"", "for k = 1:6, f = k > 2; f = f + 1, end"},
    {"", "for k = 1:4, m = ~k; n = (k == 2) | (k == 3), end"},
    {"s = 0;", "for k = 1:50, s = s + sin(k) * k; c = cos(k) ^ 2 + sin(k) ^ 2; t = atan2(sin(k), cos(k)), end"},
    {"", "for k = -3:0.5:3, r = sqrt(k); q = acos(k / 2) + asin(k / 4); l = log(k) + log10(abs(k)), end"},
    {"x = zeros(1, 9);", "for k = 1:9, x(k) = mod(k, 4) - rem(-k, 3) + hypot(k, 3) + max(k, 5) - min(k, NaN), end"},
    {"", "for k = -2:0.75:2, a = round(k) + fix(k) + floor(k) + ceil(k) + sign(k); b = exp(k) - sinh(k) * cosh(k) / tanh(k), end"},
    {"", "for k = 0:4, f = k > 2; y = sqrt(f) + max(f, 0.5) + mod(f, 2) + abs(~f), end"},
    {"", "for k = 1:4, y = sin(cos(k * pi) + max(min(k, 2), log2(k))), end"},
    {"", "for k = -3:3, p = power(k, 0.5) + nthroot(k, 3) + realpow(k, 2) + power(2, k), end"},
    {"sin = [10 20 30];", "for k = 1:3, y = sin(k) + 1, end"},
    {"cos = 2;", "for k = 1:3, y = cos(1) * k, end"},
    {"abs = @(t) t * 100;", "for k = 1:3, y = abs(-k), end"},
    {"", "for sin = 1:3, y = sin(1) + 1, end"},
    {"", "for k = 1:3, mod = k; y = mod(1), end"},
    {"", "for k = [0 1 -1 2 3 4 -3 -4 249999 250000 250001 -250001 2147483647 2147483648 2147483649 -2147483649], a = mod(k, 3); b = mod(k, 250000); c = mod(k, 1); d = mod(k, 2147483649); e = mod(k, 9007199254740991), end"},
    {"", "for k = [4503599627370496 9007199254740991 -9007199254740991 9007199254740992 1e300 2.5 -0.5 1e-300], a = mod(k, 3); b = mod(k, 250000); c = mod(k, 1); d = mod(k, 2147483649); e = mod(k, 9007199254740991), end"},
    {"", "for k = [NaN Inf -Inf 7], a = mod(k, 3) + mod(k, 0) + mod(k, -3) + mod(k, 2.5) + mod(-k, 3), end"},
    {"x = [4 9 16];", "for k = 1:3, y = sqrt(x(k)) + max(x(k), end), end"},
    {"", "for k = 1:40, d = datenum(2024, 3, k, 10, 30, k / 7); w = datevec(d); s = datestr(d); t = datestr(d, 31), end"},
    {"", "for k = [739326.4375 739327 NaN 5], s = datestr(k); w = datevec(k); n = datenum(k), end"},
    {"", "for k = [1 2 Inf 4], d = datenum(2024, k, 1); s = datestr(d, k), end"},
    {"", "for k = 0:0.5:3, d = datenum(2024, 13 - k, 31, k, -k, 0) + datenum(1, 1, 1, 0, 0, k), end"},
    {"", "for k = 1:6, d = datenum(2024, max(k, 2), min(datenum(0, 0, k, 1, 2, 3), 28), k, -k, datenum(1, 2, k) / 1e5), end"},
    {"", "for k = 1:4, s = datestr(datenum(2024, 1, k, k * 2, 0, 0) + k / 3, 31); y = -(k > 2) + ~k, end"},
    {"s = 1;", "for k = 1:3, s = datestr(k); s = datestr(k + 1, 2), end"},
    {"", "for k = 1:3, s = datestr(k); t = s, end"},
    {"", "for k = 1:3, s = datestr(k); s = k, end"},
    {"", "for k = [1 2 3 1e300], w = datevec(k * 1000); v = k, end"},
    {"x = 1;", "for k = 1:5, z = exist('x') + exist('sin') * 10 + exist('nothing', 'var') + exist('x', 'builtin'), end"},
    {"", "for k = 1:3, z = exist('k'), end"},
    {"", "for k = 1:3, z = exist('z'), end"},
    {"", "for k = 1:3, z = exist('w') + 1; w = z, end"},
    {"x = 2;", "for k = 1:3, z = exist('x', 'bogus'), end"},
    {"x = 2;", "for k = 1:3, z = exist('x', 'var') * x + k, end"},
    {"s = 0;", "for k = 1:5, r = fzero(@(t) cos(t) - t, [0 1]); s = s + r * k, end"},
    {"s = 0;", "for k = 1:5, r = fzero(@(t) cos(t) - t, [0, 1]) + k; s = s + 2 * fzero(@(t) t^3 - 2*t - 5, [2 3]) * k, end"},
    {"s = 0;", "for k = 0.5:0.5:3, r = fzero(@(t) t^2 - 2, k); s = s + r * k + fzero(@(t) exp(t) - 3, -k, k), end"},
    {"s = 0;", "for k = 1:3, s = s + k * fzero(@(t) exp(t) - 3, [-1 2]) + fzero(@(x) sin(x), [-1, 1]) + fzero(@(t) t - 4, [4 5]), end"},
    {"s = 0;", "for k = 1:3, r = fzero(@(t) t^2 + 1, [0 1]); q = fzero(@(t) t^2 + 1, k); s = s + k, end"},
    {"", "for k = 1:3, r = fzero(@(t) sqrt(t) - 0.5, [-1 1]), end"},
    {"s = 0;", "for k = 1:3, r = fzero(@(t) 1/t, [-1 1]); s = s + k * fzero(@(t) 1/(t - 0.5) + 1, [0.6 3]), end"},
    {"a = 3; t = 5; s = 0;", "for k = 1:3, s = s + k * fzero(@(t) exp(t) - a, [-1 2]) + t, end"},
    {"a = 3; s = 0;", "for k = 1:3, r = fzero(@(t) exp(t) - a, [-1 2]); a = a + 1; s = s + r, end"},
    {"s = 0;", "for k = 1:3, s = s + fzero(@(t) cos(t) - k*t, [0 1]), end"},
    {"", "for k = 1:3, r = fzero(@(t) cos(t) - t, [-1 1]); cos = 2, end"},
    {"fzero = [1 2 3];", "for k = 1:3, r = fzero(@(t) cos(t) - t, [0 1]), end"},
    {"cos = [1 2 3];", "for k = 1:3, r = fzero(@(t) cos(t) - t, [0 1]), end"},
    {"s = 0;", "for k = 1:3, s = s + k * fzero(@(t) cos(t) - t, [0 1 5]) + fzero(@(t) cos(t) - t, [1 -1]) + k * fzero(@(t) t - 0.25, [0.5]), end"},
    {"", "for k = 1:3, r = fzero(@(t) cos(t) - t, [0 1], optimset('TolX', 1e-3)); q = fzero(@(a, b) a - b, [0 1]), end"},
    {"s = 0;", "for k = 1:3, r = fzero(@(t) t^2 - 2, [0 2]); [x, fv] = fzero(@(t) t^2 - 2, [0 2]); s = s + r * k, end"},
    {"s = 0;", "for i = 1:100000, s = s + i; end"},
    {"s = 0;", "for i = 1:30, for j = 1:i, s = s + i * j; end, end"},
    {"f = zeros(1, 40); f(1) = 1; f(2) = 1;", "for n = 3:40, f(n) = f(n-1) + f(n-2); end"},
    {"s = 0;", "for i = 1:10, s = s + realsqrt(4 - i); end"},
    {"x = zeros(1, 5);", "for i = 1:5, x(i) = i; y = realsqrt(2 - i); end"},
    {"s = 0;", "for i = 1:5, s = s + realsqrt(2 - i) + reallog(3 - i); end"},
    {"", "for i = 1:3, w = missing_thing + i, end"},
    // tests/core/evaluator/compiled_control_test.cpp
    {"c = 0;", "for k = 1:1000, if k > 5 && k < 900, c = c + 1; else, c = c - 1; end, end"},
    {"c = 0;", "for k = 1:8, if k < 3, c = c + 1; elseif k < 6, c = c + 10; else, c = c + 100; end, end"},
    {"c = 0;", "for k = 1:5, if k == 2, c = c + k; end, end"},
    {"c = 0;", "for k = 1:100, if mod(k, 3) == 0, c = c + 1; end, end"},
    {"c = 0;", "for k = 1:100, c = c + k; if c > 10, break; end, end"},
    {"c = 0;", "for k = 1:10, if mod(k, 2), continue; end; c = c + k;, end"},
    {"c = 0;", "for k = 1:9, switch mod(k, 3), case 0, c = c + 1; otherwise, c = c + 2; end, end"},
    {"c = 0;", "for k = 1:5, switch k, case {1, 2}, c = c + 1; case 3, c = c + 10; end, end"},
    {"s = 0;", "for k = 1:10, for j = 1:k, s = s + j; end, end"},
    {"s = 0;", "for k = 1:2, for j = 10:-3:1, s = s + j; end, end"},
    {"s = 0;", "for k = 1:5, for j = 1:5, if j > k, break; end, s = s + 1; end, end"},
    {"s = 0;", "for k = 1:3, for j = 1:6, if mod(j, 2) == 0, continue; end, s = s + j; end, end"},
    {"s = 0;", "for k = 1:2, for i = 1:3, for j = 1:3, if j == 2, break; end, s = s + 1; end, end, end"},
    {"s = 0;", "for k = 1:10, for j = 1:3, s = s + j; end, if s > 20, break; end, end"},
    {"t = 0;", "for k = 1:8, m = k; while m > 1, m = m / 2; t = t + 1; end, end"},
    {"t = 0;", "for k = 1:4, m = 0; while true, m = m + 1; if m >= k, break; end, end, t = t + m;, end"},
    {"c = 0; v = [4 5];", "for k = 1:6, if k <= 2 && v(k) > 0, c = c + v(k); end, end"},
    {"c = 0; v = [4 5];", "for k = 1:6, if k > 2 || v(k) > 4, c = c + 1; end, end"},
    {"c = 0;", "for k = 1:6, d = k > 2 && k < 5; c = c + d;, end"},
    {"c = 0;", "for k = 1:6, if ~(k > 3), c = c + 1; end, end"},
    {"c = 0; t = 1;", "for k = 1:4, if k == 3, t = 5; end, c = c + t;, end"},
    // bodies those two give the compiler alone
    {"", "for k = 1:3, s = s + k; if s > 3, break; end, end"},
    {"", "for k = 1:3, s = s + k; disp(s), end"},
    {"", "for k = 1:3, s = s + k; fprintf('%d\\n', s); t = s, s, end"},
    {"", "for k = 1:3, s = s + k; s = 2*s, end"},
    {"", "for k = 1:3, v(k) = k; v(1) = k, end"},
    {"", "for k = 1:3, s = s + k; clear s, end"},
    {"", "for k = 1:3, s = s + k; eval('s = 1'), end"},
    {"", "for k = 1:3, v(k) = k; disp(v), end"},
    {"", "for k = 1:3, if k > 1, disp(k), end, end"},
    {"", "for k = 1:3, if k > 1, y = [1 2]; end, end"},
    {"", "for k = 1:3, for j = 1:3, switch j, case 2, disp(max([j k])); end, end, end"},
    {"", "for k = 1:3, s = s + k; if k > 1, for j = 1:2, s = 2*s, end, end, end"},
    {"", "for k = 1:3, try, s = 2*s, catch, end, end"},
    {"", "for k = 1:3, p.a = p.a + k; p = 3; end"},
    {"", "for k = 1:3, p.a = k; p.x(k) = k; end"},
    {"", "for k = 1:3, try, s = 1; catch, end, end"},
    {"", "for k = 1:3, s = 1; return, end"},
    {"", "for k = 1:3, if s > 1, return; end, s = s + k; end"},
    {"", "for k = 1:3, try, disp(s); catch, end, end"},
    {"", "for k = 1:3, for j = v, s = s + j; end, end"},
    {"", "for k = 1:3, switch k, case 'a', s = 1; end, end"},
    {"", "for k = 1:3, for j = 1:2, s = s + 5; end, if k > 0, s = s + v(k); end, end"},
    {"", "for k = 1:3, for j = 1:2, s = s + j; if j == 2, show(s, j); end, end, s = s * 10; end"},
    {"", "for k = 1:3, if k > 0, show(k); s = s + v(k); end, end"},
    {"", "for k = 1:3, show(k); for j = 1:10000, s = s + 1; end, show(s); s = s + 5; end"},
    {"", "for k = 1:3, s = s + k; if s > 5, return; end, end"},
    {"", "for k = 1:3, try, s = s + v(k); catch e, s = -1; end, end"},
    {"", "for k = 1:3, if x(k), c = c + 1; end, end"},
    {"", "for k = 1:3, if x(k) && 1, c = c + 1; end, end"},
    {"", "for k = 1:3, c = c + k; end"},
    {"", "for k = 1:3, s = s + f(k); end"},
    {"", "for k = 1:3, t = g(k, 1); end"},
    {"", "for k = 1:3, a = k; t = g(k, 1); end"},
    {"", "for k = 1:3, t = f(end); end"},
    {"", "for k = 1:3, p.a = p.a + k; c = c + k; end"},
    {"", "for k = 1:3, if k > 1, p.q.r = p.q.r * k; end, c = c + p.q.r; end"},
    {"", "for k = 1:3, if k > 1, c = c + k, end, end"},
    {"", "for k = 1:3, for j = 1:2, p.a = p.a + j, end, end"},
    {"", "for k = 1:3, ans = k * 2, c = c + ans; end"},
    {"", "for k = 1:3, p.a = k; disp(p), end"},
    {"", "for k = 1:3, v(k) = k; v(1) = k, c = c + k; end"},
    {"", "for k = 1:3, v(k) = k, c = c + k; end"},
    {"", "for k = 1:3, p.a = p.a + k; p.q.r = p.q.r * k; end"},
    {"", "for k = 1:3, p.a = p.a + k; end"},
    {"", "for k = 1:3, p.a = k; end"},
    {"", "for k = 1:3, s = s + k; break; end"},
    {"", "for k = 1:3, s = s + k; end"},
    {"", "for k = 1:3, z = exist('k'); end"},
    {"", "for k = 1:3, z = exist('x'); end"},
    {"", "for k = 1:3, r = fzero(@(t) cos(t) - k*t, [0 1]); end"},
    {"", "for k = 1:3, r = fzero(@(t) cos(t) - a*t, [0 1]); end"},
    {"", "for k = 1:3, r = fzero(@(t) t^2 + 1, [0 1]); end"},
    // tests/ui/session/Compiled*Session_test.cpp
    {"k = 0; c = 0;", "while k < 3000, k = k + 1; if mod(k, 3) == 0, c = c + 1; end, end"},
    {"c = 0;", "for k = 1:1000, c = c + k; if c > 100, break; end, end"},
    {"c = 0;", "for k = 1:3000, switch mod(k, 3), case 0, c = c + 1; otherwise, c = c + 2; end, end"},
    {"s = 0; f = @(x) x.^2 + 1;", "for k = 1:100, s = s + f(k); end"},
    {"A = [];", "for i = 1:3, for j = 1:4, A(i,j) = i + j; end, end"},
    {"v = [];", "for k = 1:5, v(end+1) = k; end"},
    {"B = [];", "for i = 1:2, B(i, 2*i) = i; end"},
    {"s = 0;", "for i = 1:4, for j = 1:4, if j == i, continue; end, if j > 3, break; end, s = s + 1; end, end"},
    {"s = 0; v = [1 2 3];", "for k = 1:5, for j = 1:2, s = s + 1; end, s = s + v(k); end"},
    {"", "for k = 1:3, if mod(k, 2), disp(k), end, end"},
    {"", "for k = 1:2, if k == 2, fprintf('two %d\\n', k); end, end"},
    {"", "for k = 1:2, if k > 1, y = k, end, end"},
    {"s = 0;", "for k = 1:3, s = s + k; disp(s); end"},
    {"s = 0;", "for k = 1:3, s = s + k; fprintf('s=%d\\n', s); if s > 2, break; end, end"},
    {"s = 0;", "for k = 1:2, s = s + k; t = s * 10, end"},
    {"s = 0; v = [10 20];", "for k = 1:4, s = s + 1; disp(s); s = s + v(k); end"},
    {"", "for k = 1:3, for j = 1:2, fprintf('%d%d\\n', k, j); end, end"},
    {"s = 0;", "for k = 1:4, switch k, case 3, disp(sum([k k])); otherwise, s = s + k; end, end"},
    {"s = 0;", "for k = 1:4, s = s + 1; if k == 2, disp(no_such_name); end, s = s + 10; end"},
    {"s = 0;", "for k = 1:10, s = s + k; if s > 5, return; end, end, s = -1;"},
    {"s = 0; n = 0; v = [1 2];", "for k = 1:4, try, s = s + v(k); catch err, n = n + 1; end, end"},
    {"", "n = 0; for ch = 'abc', n = n + double(ch); end"},
    {"", "for ch = 'hi', disp(ch), end"},
    {"", "for if = 1:2, end"},
    {"", "for end = 1:2, end"},
    {"", "for k = 1:2, End2 = k; endx = End2 + 1; end"},
    {"p.a = 0;", "for k = 1:4, p.a = p.a + k; end, disp(p.a)"},
    {"p.q.r = 1;", "for k = 1:4, if k > 2, p.q.r = p.q.r * k; end, end, disp(p.q.r)"},
    {"p.a = 0;", "for k = 1:3, p.b = k; end, disp(p.b)"},
    {"c = 0;", "for k = 1:20, if mod(k, 5) == 0, fprintf('%d\\n', k); end, c = c + k; end"},
    {"s = 0;", "for i = 1:3, for j = 1:3, disp(i*j); s = s + j; end, end"},
    {"c = 0;", "for k = 1:6, switch mod(k, 3), case 0, disp(max([k 1])); otherwise, c = c + 1; end, end"},
    {"k = 0;", "while k < 9, k = k + 1; if k > 7, fprintf('%d\\n', k); end, end"},
    {"s = 0; v = [1 2 3];", "for k = 1:3, try, s = s + v(k); catch, s = 0; end, end"},
    {"p.q.r = 1; c = 0;", "for k = 1:4, if k > 1, p.q.r = p.q.r * k; end, c = c + p.q.r; end"},
    {"p.a = 0;", "for k = 1:3, if k > 1, p.a = p.a + k, end, end"},
    {"", "n = 0; while n < 205022, n = n + 1; end"},
    {"", "x = 3; s = 0; while x > 0, s = s + x; x = x - 1; end"},
    {"", "k = 7; while k < 5, k = k + 1; end"},
    {"", "x = 1; c = 0; while x ~= 1 || c == 0, c = c + 1; x = mod(x * 3, 7); end"},
    {"v = [10 20 30];", "k = 0; while k < 5, k = k + 1; t = v(k); end"},
    {"", "k = 0; d = 0; while k < 6, k = k + 1; d = d + datenum(2024, max(k, 2), min(k + 20, 28)) - datenum(2024, 1, 1); end"},
    {"", "i = 0; y = 1; while y < 1e6 && i < 100, i = i + 1; y = y * 2; end"},
    {"", "k = 0; while k < 100, k = k + 1; if k == 7, break; end; end"},
    {"", "k = 0; s = 0; while k < 10, k = k + 1; if mod(k, 2), continue; end; s = s + k; end"},
    {"", "k = 0; while 1, k = k + 1; if k > 3, return; end; end"},
    {"", "k = 0; while k < 3, k = k + 1; error('stop at %d', k); end"},
    {"", "k = 0; while k < 3, try, k = k + 1; q = w(k); catch e, k = k + 10; end; end"},
    {"", "x = 0; while x < 1, x = x + realsqrt(x - 1); end"},
    {"", "x = 0; while x < 1, x = x + 1/0; end"},
    {"", "x = 2; while x ~= 0, x = x - 1; y = 1 / x; end"},
    // bench/loop_table_bench.cpp, with fewer passes
    {"", "c = 0; for k = 1:1000, if k > 5 && k < 900, c = c + 1; else, c = c - 1; end, end"},
    {"", "k = 0; c = 0; while k < 1000, k = k + 1; if mod(k, 3) == 0, c = c + 1; end, end"},
    {"", "c = 0; for k = 1:1000, c = c + k; if c < 0, break; end, end"},
    {"", "c = 0; for k = 1:1000, switch mod(k, 3), case 0, c = c + 1; otherwise, c = c + 2; end, end"},
    {"f = @(x) x.^2 + 1;", "s = 0; for k = 1:1000, s = s + f(k); end"},
    {"", "A = []; for i = 1:30, for j = 1:30, A(i,j) = i + j; end, end"},
    {"", "v = []; for k = 1:1000, v(end+1) = k; end"},
    {"", "c = 0; for k = 1:1000, if mod(k, 250) == 0, fprintf('%d\\n', k); end, c = c + k; end"},
    {"", "s = 0; for k = 1:1000, try, s = s + k; catch, s = 0; end, end"},
    {"x = zeros(1, 1000);", "s = 0; for k = 1:1000, x(end) = k; s = s + x(end - 1) + x(end); end"},
    {"p.a = 0;", "c = 0; for k = 1:100, p.a = p.a + k; c = c + k; end"},
    {"", "s = 0; for k = 1:1000, s = s + k; end"},
    {"x = zeros(1, 1000);", "x(1) = 1; for k = 2:1000, x(k) = 0.5*x(k-1) + 1; end"},
    {"x = zeros(1, 1000);", "for k = 1:1000, x(k) = sin(k); end"},
    // numbers as the general way reads them
    {"s = 0;", "for k = 1:4, s = s + 1e3 / k + .5 - 2. + 1.5e-1 * 2.^k + 3./k - 4.*k; end"},
    {"s = 0;", "for k = 1:3, s = s + 1i * k; end"},
    {"s = 0;", "for k = 1:3, s = s + 2e; end"},
    {"s = 0;", "for k = 1:3, s = s + 0x1F; end"},
    {"s = 0;", "for k = 1:3, s = s + 1.5.5; end"},
    {"s = 0;", "for k = 1:3, s = s + 2.'; end"},
};

// Same bits in each part (any NaN equal).
::testing::AssertionResult sameBitsAll(const NVRMatrixDouble& a, const NVRMatrixDouble& b)
{
    // The sizes must match before the loop below may use one index for both matrices. The logical
    // flag is compared as well, because a logical 1 and a double 1 hold the same number and the
    // element check could not tell them apart.
    if (a.rows() != b.rows() || a.cols() != b.cols() || a.isLogical() != b.isLogical())
        return ::testing::AssertionFailure() << "sizes or classes differ";
    // An empty matrix gives no passes here, so the size check above is what tells a 1x0 result
    // from a 0x0 one.
    for (int k = 0; k < a.rows() * a.cols(); ++k) {
        // Elements are read straight from storage by one running index. Both sides have the same
        // matrix type and the same size, so k names the same element in each.
        const double x = a.eigen().data()[k];
        const double y = b.eigen().data()[k];
        // There is no tolerance: a compiled loop that rounds differently in the last place is a
        // failure, even where the two numbers would look the same on screen. The first difference
        // ends the scan, and its place is given counting from 1, so k = 2 is reported as (3).
        if (!nvrtest::sameBits(x, y))
            return ::testing::AssertionFailure() << "(" << k + 1 << ") " << x << " vs " << y;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult sameValue(const WorkspaceVariable& a, const WorkspaceVariable& b)
{
    // The kind of variable is settled before any conversion, so two variables of different kinds
    // cannot pass merely because their contents convert to equal numbers.
    if (a.type != b.type)
        return ::testing::AssertionFailure() << "type " << a.type << " vs " << b.type;
    // Filled by the conversions below and read only when both of them succeed.
    NVRComplexMatrix ca;
    NVRComplexMatrix cb;
    // Two tests are needed because a complex value may be held as a matrix or as a single number
    // of its own type. A body such as s = s + 1i * k, run for k = 1:3 from s = 0, ends with 6i.
    const bool complexA = isComplexMatrix(a.data) || a.data.userType() == nvrComplexTypeId();
    // The complex route is tried before the real one, so that imaginary parts take part in the
    // comparison. If either side will not convert, control falls through to the checks further
    // down instead of failing here.
    if (complexA && toComplexMatrix(a.data, &ca) && toComplexMatrix(b.data, &cb)) {
        const ::testing::AssertionResult real = sameBitsAll(ca.real(), cb.real());
        // A failure in the real parts is returned with its own message, and the imaginary parts
        // are looked at only when the real parts agree. For 1+2i against 1+3i the real parts pass
        // and the message comes from the imaginary ones, 2 vs 3.
        return real ? sameBitsAll(ca.imag(), cb.imag()) : real;
    }
    // Separate from the complex pair, since this route is reached when the complex one did not
    // apply or could not convert both sides.
    NVRMatrixDouble ma;
    NVRMatrixDouble mb;
    // Both sides must convert; if just one does, the pair goes on to the later checks and is not
    // judged here.
    if (VariantValues::toMatrix(a.data, &ma) && VariantValues::toMatrix(b.data, &mb))
        return sameBitsAll(ma, mb);
    // Plain numbers that the matrix conversion did not take are wrapped as 1x1 matrices, so they
    // meet the same rule as array elements. In particular two NaN results count as equal, which an
    // ordinary comparison of doubles would deny.
    if (a.data.typeId() == QMetaType::Double && b.data.typeId() == QMetaType::Double)
        return sameBitsAll(NVRMatrixDouble(1, 1, a.data.toDouble()), NVRMatrixDouble(1, 1, b.data.toDouble()));
    // Whatever is not numeric by now is left to QVariant's own comparison, so the outcome rests on
    // the equality of the stored type. It comes last because it would not apply the bit-for-bit
    // rule to numbers.
    if (a.data == b.data)
        return ::testing::AssertionSuccess();
    // Reached when no numeric route took the pair and QVariant finds them unequal. The message
    // carries no values, since their type is not known here; the test adds the variable's name.
    return ::testing::AssertionFailure() << "values differ";
}

// Both windows are fed through this one function, so they receive the same lines in the same order
// and any difference comes from how the loop was run.
void typeBody(uitest::Session& s, const Harvested& h)
{
    // Tests the first character, so an empty setup types nothing at all and puts no blank entry
    // into the window.
    if (*h.setup)
        s.type(QString::fromUtf8(h.setup));
    // A second, separate entry: the setup has already run, and its variables are in the workspace
    // when the loop is read. That matters for rows such as sin = [10 20 30], where the loop's
    // sin(k) must index the variable and not call the function.
    s.type(QString::fromUtf8(h.loop));
}

// The parameter is an index and not the row itself, so the test body and the naming function can
// both look the row up in the table.
class HarvestedLoops : public ::testing::TestWithParam<size_t> {};

// The order of steps matters here: type with the switch on, turn it off, type again, turn it on,
// and only then compare.
TEST_P(HarvestedLoops, CompiledAndGeneralWaysAgree)
{
    // The table is static, so the reference stays good for both windows.
    const Harvested& h = kHarvested[GetParam()];
    // This window takes the switch as it finds it, which relies on compiled loops being on at the
    // start and on every row turning them back on before it ends.
    uitest::Session compiled;
    typeBody(compiled, h);
    // The call is made on the class and not on a window, so the setting is not tied to either
    // session. It must come after the first window has run its lines, or both windows would take
    // the general way and the comparison would prove nothing.
    CompiledLoopRunner::setEnabled(false);
    // A new window, not the first one reused: names left by the compiled run would change the
    // outcome. A row with no setup that reads s has to find it missing here too.
    uitest::Session general;
    typeBody(general, h);
    // Restored before the first assertion, because ASSERT_EQ returns from the test on failure. If
    // it stood further down, one failed row would leave compiled loops off, and later rows in the
    // same process would compare the general way with itself.
    CompiledLoopRunner::setEnabled(true);
    // The stores belong to windows that are both still alive, so their contents can be read side
    // by side after all typing is done.
    WorkspaceStore* a = compiled.workspace->store();
    WorkspaceStore* b = general.workspace->store();
    // Fatal, unlike the checks after it, so that the loop below never asks one workspace for a
    // name that only the other has. It also catches a variable that one way creates and the other
    // does not, for example when a pass fails before its last assignment.
    ASSERT_EQ(a->variables().keys(), b->variables().keys());
    // Each name is checked without stopping, so one run lists all variables that differ. For x =
    // zeros(1, 5) and the body x(i) = i; y = realsqrt(2 - i), the third pass fails after its first
    // statement, so both windows should hold x = [1 2 3 0 0], y = 0 and i = 3.
    for (const QString& name : a->variables().keys())
        EXPECT_TRUE(sameValue(a->getVariable(name), b->getVariable(name))) << name.toStdString();
    // Equal workspaces are not enough, since a loop may print or fail on its way. With s = 0, the
    // body s = s + k; disp(s) for k = 1:3 must show 1, 3 and 6 in that order in both windows. The
    // conversion to std::string lets a failure print readable text.
    EXPECT_EQ(compiled.output().toStdString(), general.output().toStdString());
}

// The end of the range is exclusive and taken from the table's size, so a new row is run without
// any change here. Putting a row in the middle moves the index of those after it.
INSTANTIATE_TEST_SUITE_P(Bodies, HarvestedLoops, ::testing::Range<size_t>(0, std::size(kHarvested)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             // The index goes in along with the loop text because the text alone
                             // is not unique: the same fzero loop appears once with fzero as a
                             // variable and once with cos as one. GoogleTest requires distinct
                             // names within a suite.
                             return nvrtest::caseName(info.param, kHarvested[info.param].loop);
                         });

} // namespace
