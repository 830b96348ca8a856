#pragma once
// Session rows typed under a chosen language: the fixture switches the
// language before each row and drops every catalogue after it.
#include "SessionRoutes.h"

#include "base/NVR_TranslationManager.h"

#include <QRegularExpression>

namespace sessiontest {

class LanguageRows : public ::testing::TestWithParam<Case>
{
protected:
    explicit LanguageRows(const char* code) : m_code(code) {}
    void SetUp() override
    {
        ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QString::fromLatin1(m_code)));
    }
    void TearDown() override { NVR_TranslationManager::instance()->showSourceTexts(); }

private:
    const char* m_code;
};

class EnglishRows : public LanguageRows
{
protected:
    EnglishRows() : LanguageRows("en") {}
};

class ChineseRows : public LanguageRows
{
protected:
    ChineseRows() : LanguageRows("zh_CN") {}
};

// Types the row (after its set-up) into a fresh window: nothing of the
// Chinese source texts may be left in an English transcript.
inline void expectNoChinese(const Case& row)
{
    uitest::Session s;
    for (const char* line : row.setup)
        s.type(QString::fromUtf8(line));
    s.type(QString::fromUtf8(row.line));
    static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    EXPECT_FALSE(s.output().contains(chinese)) << s.output().toStdString();
}

} // namespace sessiontest
