// The loop compiler's tokens are LineLexer's, numbers valued as the general
// way values them (LiteralReader). Each row gives a statement and the
// tokens it reads to, or none when the compiled body must not take it.
#include "core/LiteralReader.h"
#include "core/LoopCompilerTokens.h"

#include "tests/support/ParamNames.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TokenRow {
    const char* text;
    // Each token as kind letter and text (N number, A name, O operator,
    // T text, H handle), blank-separated; nullptr: refused.
    const char* tokens;
};

void PrintTo(const TokenRow& r, std::ostream* os)
{
    *os << r.text;
}

std::string shown(const std::vector<LoopCompilerTokens::Token>& tokens)
{
    static const char kinds[] = {'N', 'A', 'O', 'T', 'H'};
    std::string s;
    for (const LoopCompilerTokens::Token& t : tokens) {
        if (t.kind == LoopCompilerTokens::Token::Stop)
            break;
        if (!s.empty())
            s += ' ';
        s += kinds[t.kind];
        s += t.text.toStdString();
    }
    return s;
}

class LoopTokens : public ::testing::TestWithParam<TokenRow> {};

TEST_P(LoopTokens, ReadAsTheOneLexerCutsThem)
{
    const TokenRow& r = GetParam();
    std::vector<LoopCompilerTokens::Token> tokens;
    const bool read = LoopCompilerTokens::split(QString::fromUtf8(r.text), &tokens);
    ASSERT_EQ(read, r.tokens != nullptr) << shown(tokens);
    if (!read)
        return;
    EXPECT_EQ(shown(tokens), r.tokens);
    ASSERT_FALSE(tokens.empty());
    EXPECT_EQ(tokens.back().kind, LoopCompilerTokens::Token::Stop);
    // A number's value is the general reader's, to the bit; a row's sign is its own.
    for (const LoopCompilerTokens::Token& t : tokens) {
        if (t.kind != LoopCompilerTokens::Token::Number)
            continue;
        const bool negative = t.text.startsWith(u'-');
        const QString digits = negative || t.text.startsWith(u'+') ? t.text.mid(1) : t.text;
        const double general = LiteralReader::parseLiteral(digits).toDouble();
        EXPECT_TRUE(nvrtest::sameBits(t.value, negative ? -general : general)) << t.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LoopTokens, ::testing::ValuesIn(std::vector<TokenRow>{
    {"s = s + k", "As O= As O+ Ak"},
    {"y = 1e3 + .5 - 2. * 1.5e-1 + 3E+2", "Ay O= N1e3 O+ N.5 O- N2. O* N1.5e-1 O+ N3E+2"},
    // A number touching an element-wise operator ends before its dot.
    {"y = 2.^k + 3./k - 4.*k + 5.\\k", "Ay O= N2 O.^ Ak O+ N3 O./ Ak O- N4 O.* Ak O+ N5 O.\\ Ak"},
    {"y = k.' + k'", "Ay O= Ak O.' O+ Ak O'"},
    {"y = (k ~= 1) && !(k != 2) || k >= 3 & k <= 4 | ~k", "Ay O= O( Ak O~= N1 O) O&& O! O( Ak O!= N2 O) O|| Ak O>= N3 "
                                                          "O& Ak O<= N4 O| O~ Ak"},
    {"p.q.r = p.a * x(2, end)", "Ap.q.r O= Ap.a O* Ax O( N2 O, Aend O)"},
    {"y = exist('x', 'it''s')", "Ay O= Aexist O( Tx O, Tit's O)"},
    {"r = fzero(@(t) cos(t) - t, [ -1  1 ])", "Ar O= Afzero O( H@(t) cos(t) - t O, O[ N-1 N1 O] O)"},
    {"r = fzero(@( t ) t^2 - 2, [0, +1.5])", "Ar O= Afzero O( H@( t ) t^2 - 2 O, O[ N0 N+1.5 O] O)"},
    {"r = fzero(@(t) max(t, 1) - a, k)", "Ar O= Afzero O( H@(t) max(t, 1) - a O, Ak O)"},
    {"y = f()", "Ay O= Af O( O)"},
    // Numbers the compiled body does not take: imaginary, hexadecimal, a
    // letter or a second number touching one.
    {"y = 1i * k", nullptr},
    {"y = 2j", nullptr},
    {"y = 0x1F", nullptr},
    {"y = 2e", nullptr},
    {"y = 2pi", nullptr},
    {"y = 1.5.5", nullptr},
    // Texts only where an argument starts, in single quotes, closed.
    {"y = 'abc'", nullptr},
    {"y = f(\"x\")", nullptr},
    {"y = f('x)", nullptr},
    {"y = f('x''')", "Ay O= Af O( Tx' O)"},
    // Handles written in place only, with no text, transpose or bracket.
    {"y = @(t) t", nullptr},
    {"y = f(@cos, 1)", nullptr},
    {"y = f(@(t) t', 1)", nullptr},
    {"y = f(@(t) [t t], 1)", nullptr},
    {"y = f(@(t) g(@(s) s), 1)", nullptr},
    // Rows of literal numbers: a sign opens a number after `[` or a comma only.
    {"y = f(g, [0 -1])", nullptr},
    {"y = f(g, [0 - 1])", nullptr},
    {"y = f(g, [0;1])", nullptr},
    {"y = f(g, [0 pi])", nullptr},
    {"y = f(g, [1,,2])", nullptr},
    {"y = f(g, [1-2])", nullptr},
    {"y = f(g, [])", "Ay O= Af O( Ag O, O[ O] O)"},
    {"y = [1 2]", nullptr},
    // Characters and constructs the compiled body leaves to the general way.
    {"y = x(1:3)", nullptr},
    {"y = p.(n)", nullptr},
    {"y = p .a", nullptr},
    {"y = c{1}", nullptr},
    {"y = k; z = 1", nullptr},
    {"y = k % note", nullptr},
    {"y = k ...", nullptr},
    {"y = k # 1", nullptr},
    {"y = \xc3\xa9", nullptr},
}), [](const ::testing::TestParamInfo<TokenRow>& info) { return nvrtest::caseName(info.index, info.param.text); });

} // namespace
