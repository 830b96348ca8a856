#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <string>

namespace nvrtest {

// A test name for one row of a case table, made from the row's input text:
// «1 + 2*3» in row 4 becomes "04_1_plus_2_times_3". Operators are spelled
// out so rows that differ only in an operator stay apart; the row number
// keeps every name unique.
inline const char* operatorWord(char c)
{
    switch (c) {
    case '+': return "plus";
    case '-': return "minus";
    case '*': return "times";
    case '/': return "div";
    case '\\': return "ldiv";
    case '^': return "pow";
    case '=': return "eq";
    case '<': return "lt";
    case '>': return "gt";
    case '~': return "not";
    case '&': return "and";
    case '|': return "or";
    case '\'': return "quote";
    case '"': return "dquote";
    case '.': return "dot";
    case ':': return "colon";
    case ';': return "semi";
    case ',': return "comma";
    case '@': return "at";
    case '%': return "pct";
    case '!': return "bang";
    default: return nullptr;
    }
}

inline std::string caseName(std::size_t row, const char* text)
{
    constexpr std::size_t kMaxLength = 48;
    std::string name = (row < 10 ? "0" : "") + std::to_string(row);
    bool inWord = false;
    for (const char* p = text ? text : ""; *p && name.size() < kMaxLength; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 128 && std::isalnum(c)) {
            if (!inWord)
                name += '_';
            name += char(c);
            inWord = true;
        } else if (const char* word = operatorWord(char(c))) {
            name += '_';
            name += word;
            inWord = false;
        } else {
            inWord = false;
        }
    }
    return name;
}

// Name generator for INSTANTIATE_TEST_SUITE_P from the text member of a case:
//   INSTANTIATE_TEST_SUITE_P(Rows, Table, ::testing::Values(...), nvrtest::namedBy(&Case::text));
template <typename Case>
auto namedBy(const char* Case::*text)
{
    return [text](const ::testing::TestParamInfo<Case>& info) {
        return caseName(info.index, info.param.*text);
    };
}

} // namespace nvrtest
