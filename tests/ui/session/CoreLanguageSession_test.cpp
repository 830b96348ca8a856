// Ordinary statements typed into the command window, on every route.
#include "SessionRoutes.h"

using sessiontest::AllRoutes;
using sessiontest::Alone;
using sessiontest::Block;
using sessiontest::Case;
using sessiontest::List;

NVR_SESSION_TABLE(TypedStatements,
    Case{"x = 5", {}, {"x = 5"}, {{"x", {5}}}, {"ans = 5"}, {"ans"}},
    Case{"y = 2 + 3*4;", {}, {}, {{"y", {14}}}, {"y = 14"}},
    Case{"B = [1 2; 3 4]", {}, {}, {{"B", {1, 3, 2, 4}, 2, 2}}},
    Case{"c = a * 2", {"a = 4;"}, {"c = 8"}, {{"c", {8}}}});

// A comment runs to the end of the line, so these rows cannot sit inside a
// one-line block (the comment would swallow its `end`).
NVR_SESSION_TABLE(Comments,
    Case{"x = 5 % note", {}, {"x = 5"}, {{"x", {5}}}, {"Cannot parse expression: 5 % note"}, {}, Alone | List},
    Case{"% only a comment", {"x = 2;"}, {}, {{"x", {2}}}, {"ans = 2"}, {"ans"}, Alone | List},
    Case{"s = 'a % b'", {}, {"s = \"a % b\""}, {}, {}, {}, AllRoutes},
    Case{"x = 1 + 2; % sum", {}, {}, {{"x", {3}}}, {"x = 3"}, {}, Alone | List});

NVR_SESSION_TABLE(FunctionHandles,
    Case{"f(3)", {"f = @(t) t.^2;"}, {"ans = 9"}, {{"ans", {9}}}, {"Unknown function: f"}},
    Case{"y = f(2) + 1", {"f = @(t) t.^2;"}, {"y = 5"}, {{"y", {5}}}, {}, {"ans"}},
    Case{"g = f; g(4)", {"f = @(t) t + 1;"}, {"ans = 5"}, {{"ans", {5}}}},
    Case{"h = @(a, b) a*b + 1; h(2, 3)", {}, {"ans = 7"}, {{"ans", {7}}}},
    // A comma closing the parameters leaves one missing.
    Case{"f = @(x,) x", {}, {"Parse error: the expression is incomplete."}, {}, {"f ="}, {"f"}});

// A name nothing defines is undefined wherever it stands, also `t` (only
// another name of transpose, which alone has nothing to transpose), and a
// bracket closed by one of another kind is a syntax error, not a call.
NVR_SESSION_TABLE(UndefinedNamesAndBrackets,
    Case{"class(t)", {}, {"Undefined function or variable 't'"}, {}, {"transpose函数需要恰好1个参数"}, {"ans"}},
    Case{"c = class(t)", {}, {"Undefined function or variable 't'"}, {}, {}, {"c"}},
    Case{"n = numel(class(t))", {}, {"Undefined function or variable 't'"}, {}, {}, {"n"}},
    Case{"t([1 2])", {}, {"ans ="}, {{"ans", {1, 2}, 2, 1}}},
    Case{"fft(2]", {}, {"Parse error: unbalanced or unexpected parenthesis or bracket."}, {}, {"ans = 2"}, {"ans"}},
    Case{"y = fft(2]", {}, {"Parse error: unbalanced or unexpected parenthesis or bracket."}, {}, {"y = 2"}, {"y"}},
    Case{"z = 1 + fft(2]", {}, {"Parse error: unbalanced or unexpected parenthesis or bracket."}, {}, {"z = 3"}, {"z"}},
    Case{"x = [1 2)", {}, {"Parse error: unbalanced or unexpected parenthesis or bracket."}, {}, {"x ="}, {"x"}});

NVR_SESSION_TABLE(TransposeAndNames,
    Case{"m'", {"m = [1 2; 3 4];"}, {"ans ="}, {{"ans", {1, 2, 3, 4}, 2, 2}}, {"Failed to execute transpose operation"}},
    Case{"x", {"x = 3;"}, {"x = 3"}, {{"x", {3}}}, {"ans = 3"}, {"ans"}},
    // A variable named like a constant wins over the constant.
    Case{"e = 5", {}, {"e = 5"}, {{"e", {5}}}},
    Case{"e", {"e = 5;"}, {"e = 5"}, {{"e", {5}}}, {"2.71828"}, {"ans"}},
    Case{"pi", {"pi = 3;"}, {"pi = 3"}, {{"pi", {3}}}, {"3.14159"}, {"ans"}},
    Case{"y = e + 1", {"e = 5;"}, {"y = 6"}, {{"y", {6}}}},
    Case{"i", {"i = 4;"}, {"i = 4"}, {{"i", {4}}}, {}, {"ans"}},
    Case{"eye = 2", {}, {"eye = 2"}, {{"eye", {2}}}, {}, {"ans"}},
    Case{"y", {}, {"Undefined function or variable 'y'"}, {}, {"ans = 3"}, {"y"}},
    // clear really removes the variable: its name is undefined afterwards.
    Case{"x", {"x = 3;", "clear x"}, {"Undefined function or variable 'x'"}, {}, {"x = 3"}, {"x"}},
    Case{"y = x + 1", {"x = 3;", "clear x"}, {"Undefined function or variable 'x'"}, {}, {"y = 4"}, {"x", "y"}},
    Case{"A(5,5)", {}, {"Undefined function or variable 'A'"}, {}, {"Unknown function: a"}},
    // one message naming the real fault
    Case{"z = undefined_thing * 2", {}, {"Undefined function or variable 'undefined_thing'"},
         {}, {"Cannot parse expression: undefined_thing", "Cannot parse assignment expression: z = undefined_thing * 2"},
         {"z"}});

NVR_SESSION_TABLE(AnsOnlyForWholeExpressions,
    Case{"x = 1:5", {}, {"x = [1  2  3  4  5]"}, {{"x", {1, 2, 3, 4, 5}, 1, 5}}, {}, {"ans"}},
    Case{"y = sin(2) + 1", {}, {"y = 1.9093"}, {{"y", {1.9092974268256817}}}, {}, {"ans"}}, // numpy: sin(2)+1
    Case{"k = 0; while k < 3, k = k + 1; end, k", {}, {"k = 3"}, {{"k", {3}}}, {"ans = 3"}, {"ans"}},
    Case{"if 1, x = 5, end", {}, {"x = 5"}, {{"x", {5}}}, {"ans = 5"}, {"ans"}},
    Case{"2 + 3", {}, {"ans = 5"}, {{"ans", {5}}}});

NVR_SESSION_TABLE(Deletion,
    Case{"v(2:3) = []", {"v = 1:5;"}, {"v = [1  4  5]"}, {{"v", {1, 4, 5}, 1, 3}}},
    Case{"A(2,:) = []", {"A = [1 2; 3 4; 5 6];"}, {"A ="}, {{"A", {1, 5, 2, 6}, 2, 2}}},
    Case{"A(:,1) = []", {"A = [1 2; 3 4];"}, {"A ="}, {{"A", {2, 4}, 2, 1}}},
    Case{"A(:, [1 3]) = [];", {"A = [1 2 3; 4 5 6];"}, {}, {{"A", {2, 5}, 2, 1}}});

NVR_SESSION_TABLE(StatementsInBlocks,
    Case{"if y > 10, disp('big'), end", {"y = 20;"}, {"big"}, {}, {"Unknown function: disp"}},
    Case{"A(A > 1)", {"A = [1 2; 3 0];"}, {"ans ="}, {{"ans", {3, 2}, 2, 1}}},
    Case{"k = 0; while k < 20000, k = k + 1; end", {}, {}, {{"k", {20000}}}},
    Case{"[~, c] = size(A)", {"A = ones(2, 3);"}, {"c = 3"}, {{"c", {3}}}, {}, {"~"}},
    Case{"for z = w, n = z * 2; end", {"w = 4;"}, {}, {{"n", {8}}, {"z", {4}}}},
    Case{"s = 0; for i = 1:3, s = s + i; end, s", {}, {"s = 6"}, {{"s", {6}}}});

NVR_SESSION_TABLE(NamesAreAscii,
    Case{"x = \xC3\x91", {}, {"Parse error: Invalid character '\xC3\x91': names are ASCII letters, digits and underscores"}, {}, {}, {"x"}},
    Case{"a = 1 + \xC3\xA9", {}, {"Parse error: Invalid character '\xC3\xA9': names are ASCII letters, digits and underscores"}, {}, {}, {"a"}},
    Case{"s = '\xE4\xB8\xAD'", {}, {"s = \"\xE4\xB8\xAD\""}});

// "=" assigns only at the start of a statement: inside brackets it is refused
// and the workspace stays as it was.
NVR_SESSION_TABLE(AssignmentOnlyAsStatement,
    Case{"[a_=1, 2]", {"a_ = 0;"}, {"Parse error: unexpected '='."}, {}, {"a_ = 1", "ans = [1  2]"}, {"ans"}},
    Case{"v = [1, b_ = 2]", {}, {}, {}, {"v = [1  2]"}, {"v", "b_"}});

// A long flat sum is no nesting: assigned, bare or in a block it adds up.
#define NVR_PLUS10 "+1+1+1+1+1+1+1+1+1+1"
#define NVR_PLUS100 NVR_PLUS10 NVR_PLUS10 NVR_PLUS10 NVR_PLUS10 NVR_PLUS10 \
    NVR_PLUS10 NVR_PLUS10 NVR_PLUS10 NVR_PLUS10 NVR_PLUS10
#define NVR_PLUS1000 NVR_PLUS100 NVR_PLUS100 NVR_PLUS100 NVR_PLUS100 NVR_PLUS100 \
    NVR_PLUS100 NVR_PLUS100 NVR_PLUS100 NVR_PLUS100 NVR_PLUS100
#define NVR_PLUS10000 NVR_PLUS1000 NVR_PLUS1000 NVR_PLUS1000 NVR_PLUS1000 NVR_PLUS1000 \
    NVR_PLUS1000 NVR_PLUS1000 NVR_PLUS1000 NVR_PLUS1000 NVR_PLUS1000
NVR_SESSION_TABLE(LongFlatSums,
    Case{"y = 1" NVR_PLUS100 NVR_PLUS100, {}, {"y = 201"}, {{"y", {201}}}},
    Case{"y = 1" NVR_PLUS100 NVR_PLUS100 ";", {}, {}, {{"y", {201}}}, {"y = 201"}},
    Case{"1" NVR_PLUS100 NVR_PLUS100, {}, {"ans = 201"}, {{"ans", {201}}}},
    // Twenty thousand terms, and tighter operators and signs among them.
    Case{"y = 1" NVR_PLUS10000 NVR_PLUS10000, {}, {"y = 20001"}, {{"y", {20001}}}},
    Case{"z = 2*3 - 4/2" NVR_PLUS10000 " - 2^2 + -1", {}, {"z = 9999"}, {{"z", {9999}}}});
#undef NVR_PLUS10000
#undef NVR_PLUS1000
#undef NVR_PLUS100
#undef NVR_PLUS10
