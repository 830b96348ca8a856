#pragma once
// Lines typed under English and under Chinese, each with the wording its
// transcript must hold in either language.
#include "ConsoleTestSupport.h"

#include "base/NVR_TranslationManager.h"

#include <gtest/gtest.h>

#include <ostream>

namespace uitest {

struct LanguageCase {
    const char* name;
    const char* typed;
    const char* english;
    const char* chinese;
};

inline void PrintTo(const LanguageCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

inline std::ostream& operator<<(std::ostream& os, const LanguageCase& c) { return os << c.name; }

class LanguageLineTest : public ::testing::TestWithParam<LanguageCase>
{
protected:
    void TearDown() override { NVR_TranslationManager::instance()->showSourceTexts(); }

    // The transcript of the case's line typed into a fresh window under `code`.
    QString typedUnder(const char* code) const
    {
        EXPECT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QString::fromLatin1(code)));
        Session s;
        s.type(QString::fromUtf8(GetParam().typed));
        return s.output();
    }

    void expectWording(const char* code, const char* wording) const
    {
        const QString out = typedUnder(code);
        EXPECT_TRUE(out.contains(QString::fromUtf8(wording))) << out.toStdString();
    }
};

inline std::string languageCaseName(const ::testing::TestParamInfo<LanguageCase>& info)
{
    return info.param.name;
}

} // namespace uitest
