// Search, set, type, string, workspace, date, clock, flip and accumulation
// built-ins typed into the command window, on every route.
#include "SessionRoutes.h"

#include <string>

using sessiontest::Case;

NVR_SESSION_TABLE(PrintingBuiltins,
    Case{"fprintf('%d apples\\n', 3)", {}, {"3 apples"}, {}, {}, {}},
    Case{"fprintf('%s=%g\\n', 'x', 0.5)", {}, {"x=0.5"}, {}, {}, {}},
    Case{"fprintf('%d;', [1 2 3])", {}, {"1;2;3;"}, {}, {}, {}},
    Case{"disp(2/3)", {}, {"0.6667"}, {}, {}, {}},
    Case{"disp('hello')", {}, {"hello"}, {}, {}, {}},
    Case{"s = sprintf('%5.2f', pi)", {}, {"s = \" 3.14\""}, {}, {}, {}},
    Case{"t = sprintf('%d-%d', 4, 2)", {}, {"t = \"4-2\""}, {}, {}, {}},
    // %#g keeps its zeros when rounding carries into a new power of ten.
    Case{"g = sprintf('%#g', 999999.5)", {}, {"g = \"1.00000e+06\""}, {}, {}, {}},
    Case{"n = num2str([1.5 -2.25 3])", {}, {"n = \"1.5  -2.25      3\""}, {}, {}, {}});

NVR_SESSION_TABLE(FamilyBuiltins,
    // search: linear indices, column-major
    Case{"k = find([0 3; 4 0]);", {}, {}, {{"k", {2, 3}, 2, 1}}, {}, {}},
    // sets: np.unique([3 1 2 1 3], return_index=True) gives indices 1, 2, 0
    Case{"[C, ia] = unique([3 1 2 1 3]);", {}, {}, {{"C", {1, 2, 3}, 1, 3}, {"ia", {2, 3, 1}, 3, 1}}, {}, {}},
    // types
    Case{"c = class('abc')", {}, {"c = \"char\""}, {}, {}, {}},
    // strings
    Case{"u = upper('abc')", {}, {"u = \"ABC\""}, {}, {}, {}},
    Case{"v = str2double('3.5');", {}, {}, {{"v", {3.5}}}, {}, {}},
    // workspace
    Case{"e = exist('w');", {"w = 1;"}, {}, {{"e", {1}}}, {}, {}},
    // dates: datetime.date(2000, 1, 1).toordinal() + 366
    Case{"d = datenum(2000, 1, 1);", {}, {}, {{"d", {730486}}}, {}, {}},
    Case{"ds = datestr(730486.5)", {}, {"ds = \"01-Jan-2000 12:00:00\""}, {}, {}, {}},
    // clocks
    Case{"p = pause(0);", {}, {}, {{"p", {0}}}, {}, {}},
    // flips: np.rot90([[1, 2], [3, 4]]) and np.tril(magic3, -1)
    Case{"r = rot90([1 2; 3 4]);", {}, {}, {{"r", {2, 1, 4, 3}, 2, 2}}, {}, {}},
    Case{"L = tril(magic(3), k);", {"k = -1;"}, {}, {{"L", {0, 3, 4, 0, 0, 9, 0, 0, 0}, 3, 3}}, {}, {}},
    // accumulation: np.add.at(out, [0, 1, 0], [10, 20, 30])
    Case{"a = accumarray([1; 2; 1], [10; 20; 30]);", {}, {}, {{"a", {40, 20}, 2, 1}}, {}, {}});

// Text built-ins that copy or scan a whole text, bare, assigned and inside
// an expression; numbers compared with Python's str methods and % formats.
NVR_SESSION_TABLE(WholeTextBuiltins,
    // 'abc 222'.replace would give 'abc *2': occurrences overlap here.
    Case{"r = strrep(s, '22', '*')", {"s = 'abc 222';"}, {"r = \"abc **\""}, {}, {}, {}},
    Case{"n = numel(strrep(repmat('ab', 1, 100000), 'a', 'cc'));", {}, {}, {{"n", {300000}}}, {}, {}},
    Case{"strrep('h\u00e9llo', '\u00e9', 'e')", {}, {"ans = \"hello\""}, {}, {}, {}},
    // A pattern of 70000 characters, found by the rolling hash: once, at 20001
    // (numbers from Python's str.find and str.replace).
    Case{"fr = [strfind(s, p) numel(strrep(s, p, 'X'))]", {"s = sprintf('%d,', 1:20000); p = s(20001:90000);"}, {},
         {{"fr", {20001, 38895}, 1, 2}}, {}, {}},
    Case{"u = upper(['ab' 'Cd'])", {}, {"u = \"ABCD\""}, {}, {}, {}},
    Case{"w = lower('\u00c9T\u00c9 Ab')", {}, {"w = \"\u00e9t\u00e9 ab\""}, {}, {}, {}},
    Case{"k = numel([s s]) + 1;", {"s = repmat('xy', 1, 50000);"}, {}, {{"k", {200001}}}, {}, {}},
    // A text joined with a number is a text, the number a character's code.
    Case{"c = [s 65]", {"s = 'ab';"}, {"c = \"abA\""}, {}, {}, {}},
    Case{"c = [s 65] + 0;", {"s = 'ab';"}, {}, {{"c", {97, 98, 65}, 1, 3}}, {}, {}},
    // Python: '%10.4f' % 0.5 (num2str drops the leading blanks), '%g' % 1e-7,
    // '%+08.3f|%-6d|%x|%5s|%e' % (-2.5, 42, 255, 'ab', 12345.678)
    Case{"t = num2str(0.5, '%10.4f')", {}, {"t = \"0.5000\""}, {}, {}, {}},
    Case{"z = sprintf('%+08.3f|%-6d|%x|%5s|%e', -2.5, 42, 255, 'ab', 12345.678)", {},
         {"z = \"-002.500|42    |ff|   ab|1.234568e+04\""}, {}, {}, {}},
    Case{"q = [sprintf('%g,', [0.25 1e-7]) 'x']", {}, {"q = \"0.25,1e-07,x\""}, {}, {}, {}},
    // Justification moves the blanks and keeps the length; the word may be
    // padded or upper case, and a text without blanks comes back as it was.
    Case{"j = strjust('  a', ' LEFT ')", {}, {"j = \"a  \""}, {}, {}, {}},
    Case{"strjust('a  ')", {}, {"ans = \"  a\""}, {}, {}, {}},
    Case{"k = [double(strjust(s, 'center')) numel(strjust(t))];", {"s = ' a   ';", "t = repmat('x', 1, 300000);"}, {},
         {{"k", {32, 32, 97, 32, 32, 300000}, 1, 6}}, {}, {}});

// Real data through the real-to-complex transform: np.fft.ifft([1, 2, 3])
// and np.fft.fft2([[1, 2], [3, 5]]) (all real, so a real value); an even
// slice stays real; '%.3f' % 0.0375 is 0.037; numbers
// read back from text (str2num) as numpy's float() reads them.
NVR_SESSION_TABLE(RealTransformsAndNumberText,
    Case{"y = ifft([1 2 3]);", {}, {}, {{"y", {2.0, -0.5, -0.5}, 1, 3, {0.0, -0.28867513459481287, 0.28867513459481287}}}, {}, {}},
    Case{"e = ifft([4 1 2 1])", {}, {"e = [2.0000  0.5000  1.0000  0.5000]"}, {}, {}, {}},
    Case{"F = fft2(A);", {"A = [1 2; 3 5];"}, {}, {{"F", {11.0, -5.0, -3.0, 1.0}, 2, 2}}, {}, {}},
    Case{"k = 2 * abs(fft2(A))", {"A = [1 2; 3 5];"}, {"k ="}, {}, {}, {}},
    Case{"v = str2num(u);", {"u = sprintf('%.3f ', [1.25 -2.5 3.75e-2]);"}, {}, {{"v", {1.25, -2.5, 0.037}, 1, 3}}, {}, {}},
    Case{"w = sum(str2num('1e3, +2 .5'))", {}, {"w = 1.0025e+03"}, {}, {}, {}});

// A text as a size is the number it holds, 0 when it holds none, however
// long; str2double of a long text that holds no number is NaN.
NVR_SESSION_TABLE(TextAsNumber,
    Case{"n = size(zeros('3'));", {}, {}, {{"n", {3, 3}, 1, 2}}},
    Case{"n = size(eye(t));", {"t = repmat('abcd', 1, 100000);"}, {}, {{"n", {0, 0}, 1, 2}}},
    Case{"n = size(true(t));", {"t = [repmat(' ', 1, 100000) '2'];"}, {}, {{"n", {2, 2}, 1, 2}}},
    Case{"v = isnan(str2double(t));", {"t = repmat('b', 1, 200000);"}, {}, {{"v", {1}}}},
    Case{"v = str2double(t);", {"t = [repmat('0', 1, 200000) '1,234.5'];"}, {}, {{"v", {1234.5}}}});

// Long operands converted and scanned in vector lanes over the cores: int32
// as numpy's np.clip of a rounding of halves away from zero (NaN gives 0),
// a NaN anywhere refused by logical, order and equality of 10^6 elements,
// and long texts compared, joined and trimmed as their storage.
NVR_SESSION_TABLE(LongOperandScans,
    Case{"z = int32(v);", {"v = [-2.5 -0.5 0.5 2147483647.5 -Inf NaN 3.7];"}, {},
         {{"z", {-3, -1, 1, 2147483647, -2147483648.0, 0, 4}, 1, 7}}, {}, {}},
    Case{"b = logical(v)", {"v = [ones(1, 600000) NaN];"}, {"NaN不能转换为逻辑值"}, {}, {}, {"b"}},
    Case{"k = [issorted(w) issorted(-w, 'descend') issorted([w 0]) issorted([w NaN])];", {"w = 1:1e6;"}, {},
         {{"k", {1, 1, 0, 1}, 1, 4}}, {}, {}},
    Case{"e = [isequal(w, w + 0) isequal(w, [w(1:end-1) 0]) isequal([w NaN], [w NaN])];", {"w = 1:1e6;"}, {},
         {{"e", {1, 0, 0}, 1, 3}}, {}, {}},
    Case{"c = [strcmp(s, [h h]) strcmp(s, t) strcmp(s, h)];", {"h = repmat('ab cd ', 1, 100000);", "s = [h h];", "t = [s(1:end-1) 'x'];"},
         {}, {{"c", {1, 0, 0}, 1, 3}}, {}, {}},
    Case{"n = [numel(strtrim([' ' h ' '])) numel(deblank(h))];", {"h = repmat('ab cd ', 1, 100000);"}, {},
         {{"n", {599999, 599999}, 1, 2}}, {}, {}},
    // Most of a text of millions of characters keeps the text's storage:
    // each side's later edits stay its own.
    Case{"u = strtrim(h); w = h(2:end); h(2) = 'X'; u(1) = 'Y'; w(end+1) = '!'; "
         "r = [double(u(1:2)) double(h(1:2)) double(w([1 end-1 end])) numel(u) numel(w)];",
         {"h = repmat('ab cd ', 1, 400000);"}, {},
         {{"r", {89, 98, 97, 88, 98, 32, 33, 2399999, 2400000}, 1, 9}}, {}, {}});

// The texts of the speed table, 6*10^6 characters each: joined and
// compared bare, assigned, inside an expression and (every route) inside a
// block. A bare long text shows its first 1000 characters.
namespace {

const char* const kTableTexts = "s = repmat('ab cd ', 1, 1e6); t = repmat('ab cd ', 1, 1e6);";

const std::string& shownJoin()
{
    static const std::string shown = [] {
        std::string first;
        while (first.size() < 1000)
            first += "ab cd ";
        return "ans = \"" + first.substr(0, 1000) + "...\" (12000000 characters, the first 1000 shown)";
    }();
    return shown;
}

}  // namespace

NVR_SESSION_TABLE(LongTextJoinsAndComparisons,
    Case{"[s t]", {kTableTexts}, {shownJoin().c_str()}, {}, {}, {}},
    Case{"z = [s '\u4e2d\u6587' t]; k = [numel(z) strcmp(z, [s '\u4e2d\u6587' t]) strncmp(z, [s '\u4e2d'], 6e6 + 1) "
         "strcmp(z, [s '\u4e2d' t])];",
         {kTableTexts}, {}, {{"k", {12000002, 1, 1, 0}, 1, 4}}, {}, {}},
    Case{"strcmp(s, t)", {kTableTexts}, {"ans = 1"}, {}, {}, {}},
    Case{"c = strcmp(s, [repmat('ab cd ', 1, 999999) 'ab cdx'])", {kTableTexts}, {"c = 0"}, {}, {}, {}},
    Case{"n = numel([s t]) + strcmp(s, t);", {kTableTexts}, {}, {{"n", {12000001}}}, {}, {}},
    // Differences at the first, middle and last character, in case only or not.
    Case{"e = [strcmp(['x' s], ['y' t]) strcmpi(s, upper(t)) strncmp(s, [t 'x'], 6e6) "
         "strncmp([h 'X' h], [h 'Y' h], 3e6 + 1) strncmp([h 'X' h], [h 'Y' h], 3e6) isequal(s, t) "
         "isequal([h 'X' h], [h 'x' h]) strcmpi([h 'X' h], [h 'x' h]) strcmp([s 'x'], [t 'y'])];",
         {kTableTexts, "h = repmat('ab cd ', 1, 5e5);"}, {}, {{"e", {0, 1, 1, 0, 1, 1, 0, 1, 0}, 1, 9}}, {}, {}},
    // Runs of the texts picked by ranges, and one character picked alone.
    Case{"k = [numel(t(1:end-1)) strcmp(t(2:end), [t(2:end-1) ' ']) strcmp([s(1:3) t(end-2:end)], 'ab cd ')];",
         {kTableTexts}, {}, {{"k", {5999999, 1, 1}, 1, 3}}, {}, {}},
    Case{"c = t(end-1)", {kTableTexts}, {"c = \"d\""}, {}, {}, {}});
