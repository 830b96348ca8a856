/*
 * Checks the language switch: code lookup, loading of catalogues, signals, the saved preference
 * and the wording that results. One manager instance serves the whole process, so language and
 * installed catalogues carry over from test to test unless they are reset. Source texts are partly
 * English and partly Chinese, which is why English has a catalogue as well. A language without a
 * catalogue may stay selected, as Korean does, or give way to English, as Polish does.
 */
#include "base/NVR_TranslationManager.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>

namespace {

using TM = NVR_TranslationManager;

// Counts the manager's two signals.
struct SignalCounter {
    int languageChanged = 0;
    int updateRequired = 0;
    QList<TM::Language> languages;
    // Kept because the lambdas are connected without a context object, so Qt would not drop them
    // when the counter dies.
    QList<QMetaObject::Connection> connections;

    explicit SignalCounter(TM* manager)
    {
        connections << QObject::connect(manager, &TM::languageChanged, [this](TM::Language l) {
            ++languageChanged;
            languages << l;
        });
        connections << QObject::connect(manager, &TM::translationUpdateRequired,
                                        [this] { ++updateRequired; });
    }
    // The manager outlives the counter. Without this, its next signal would write into a destroyed
    // object.
    ~SignalCounter()
    {
        for (const auto& c : connections)
            QObject::disconnect(c);
    }
};

// Starts each test in English with no stored preference, and afterwards removes the catalogues so
// that tests outside the fixture see source texts.
class TranslationManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager = TM::instance();
        // Does nothing visible if English is already in force, but after showSourceTexts() it
        // installs the English catalogue again.
        manager->setLanguage(TM::English);
        QSettings("Nuvrel", "Application").clear();
    }
    void TearDown() override
    {
        manager->showSourceTexts();
        QSettings("Nuvrel", "Application").clear();
    }
    TM* manager = nullptr;
};

TEST(TranslationCodes, TableAndAliases)
{
    const QStringList codes = {
        "en", "zh_CN", "es", "fr", "de", "ja", "ko", "ru", "ar", "it", "pt", "nl", "sv",
        "no", "fi", "da", "pl", "tr", "hi", "th", "vi", "id", "ms", "he", "el", "cs",
        "hu", "ro", "bg", "hr", "sk", "sl", "et", "lv", "lt", "uk", "be", "sr", "bs",
        "mk", "sq", "ca", "eu", "gl", "is", "mt", "cy", "ga", "gd"};
    // The position in this list is the enum value, so a new language needs its code at the same
    // place in both. The size check also keeps the loop from passing over a language.
    ASSERT_EQ(codes.size(), TM::LanguageCount);
    for (int i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(TM::languageCode(static_cast<TM::Language>(i)), codes[i]);
        EXPECT_EQ(TM::languageFromCode(codes[i]), static_cast<TM::Language>(i));
    }
    EXPECT_EQ(TM::languageFromCode("zh"), TM::Chinese);
    EXPECT_EQ(TM::languageFromCode("EN"), TM::English);
    // Case is not folded here: "ZH_cn" gives English and not Chinese. The result for "EN"
    // therefore does not prove that case is ignored.
    EXPECT_EQ(TM::languageFromCode("ZH_cn"), TM::English);
    // The table has 49 entries, so 77 lies outside it and yields the English code.
    EXPECT_EQ(TM::languageCode(static_cast<TM::Language>(77)), "en");
    EXPECT_EQ(TM::languageName(TM::Scottish), "Scottish");
}

TEST(TranslationTexts, SourceWordingWithoutCatalogue)
{
    TM::instance()->setLanguage(TM::English);
    EXPECT_EQ(trUsage("max", "(A, [dim])"), "Usage: max (A, [dim])");
    // Both arguments must be filled in one pass. With two chained arg() calls the inserted "%2"
    // would be taken for a placeholder, giving "Usage: x x".
    EXPECT_EQ(trUsage("%2", "x"), "Usage: %2 x");
    EXPECT_EQ(trHint("try eye(3)"), "Hint: try eye(3)");
    EXPECT_EQ(trOperationFailed("inv"), "Error: Operation 'inv' failed");
    EXPECT_EQ(trOperationSucceeded("saved"), "Operation successful: saved");
}

TEST_F(TranslationManagerTest, ChineseLoadsItsCatalogueUnderBothCodes)
{
    SignalCounter counter(manager);
    EXPECT_TRUE(manager->setLanguageByCode("zh"));
    EXPECT_EQ(manager->currentLanguage(), TM::Chinese);
    EXPECT_EQ(manager->currentLanguageCode(), "zh_CN");
    EXPECT_EQ(manager->currentLanguageName(), "Chinese");
    EXPECT_EQ(trHint("x"), "提示: x");
    EXPECT_EQ(trUsage("max", "(A)"), "用法: max (A)");
    EXPECT_EQ(counter.languageChanged, 1);
    EXPECT_EQ(counter.updateRequired, 1);

    // "zh" and "zh_CN" mean the same language, so this call succeeds without a second signal.
    EXPECT_TRUE(manager->setLanguageByCode("zh_CN"));
    EXPECT_EQ(counter.languageChanged, 1);

    // Back to English drops the Chinese texts at once.
    EXPECT_TRUE(manager->setLanguage(TM::English));
    EXPECT_EQ(trHint("x"), "Hint: x");
}

TEST_F(TranslationManagerTest, KoreanWithoutCatalogueStaysKorean)
{
    SignalCounter counter(manager);
    EXPECT_TRUE(manager->setLanguage(TM::Korean));
    EXPECT_EQ(manager->currentLanguage(), TM::Korean);
    // A single call is expected to emit each signal twice here, unlike the Chinese switch, so
    // listeners must bear being told again.
    EXPECT_EQ(counter.languageChanged, 2);
    EXPECT_EQ(counter.updateRequired, 2);
    EXPECT_EQ(trHint("x"), "Hint: x");
}

TEST_F(TranslationManagerTest, PolishWithoutCatalogueFallsBackToEnglish)
{
    manager->setLanguage(TM::Korean);
    // Created after the switch to Korean, so it hears only what the Polish request causes.
    SignalCounter counter(manager);
    // True does not mean that Polish is in force. A caller has to read currentLanguage() to learn
    // the outcome, and the signal too names English.
    EXPECT_TRUE(manager->setLanguage(TM::Polish));
    EXPECT_EQ(manager->currentLanguage(), TM::English);
    EXPECT_EQ(counter.languages, QList<TM::Language>{TM::English});

    // Already English: the fallback changes nothing and says so.
    SignalCounter quiet(manager);
    EXPECT_TRUE(manager->setLanguageByCode("pl"));
    EXPECT_EQ(manager->currentLanguage(), TM::English);
    EXPECT_EQ(quiet.languageChanged, 0);
}

// More than a query: asking for "zh_CN" while English is current switches to Chinese and returns
// true. Asking for "pl" returns false and keeps Chinese, where setLanguage() would have fallen
// back to English.
TEST_F(TranslationManagerTest, IsCurrentLanguageSwitchesOrKeepsTheCurrentOne)
{
    EXPECT_TRUE(manager->isCurrentLanguage("en"));
    EXPECT_TRUE(manager->isCurrentLanguage("zh_CN"));
    EXPECT_EQ(manager->currentLanguage(), TM::Chinese);
    EXPECT_FALSE(manager->isCurrentLanguage("pl"));
    EXPECT_EQ(manager->currentLanguage(), TM::Chinese);
    EXPECT_EQ(trHint("x"), "提示: x");
}

TEST_F(TranslationManagerTest, PreferenceIsSavedAndApplied)
{
    manager->setLanguageByCode("zh_CN");
    manager->saveLanguagePreference();
    EXPECT_EQ(QSettings("Nuvrel", "Application").value("language").toString(), "zh_CN");

    // Moves away first, so that loading has real work to do. It also shows that setLanguage() by
    // itself leaves the stored preference unchanged.
    manager->setLanguage(TM::English);
    manager->loadLanguagePreference();
    EXPECT_EQ(manager->currentLanguage(), TM::Chinese);

    // "gd" is a valid code in the table, yet loading it ends in English and does not keep the
    // Chinese in force before.
    QSettings("Nuvrel", "Application").setValue("language", "gd");
    manager->loadLanguagePreference();
    EXPECT_EQ(manager->currentLanguage(), TM::English);
}

TEST_F(TranslationManagerTest, AvailableLanguagesComeFromBuiltCatalogues)
{
    const QList<TM::Language> available = manager->availableLanguages();
    ASSERT_FALSE(available.isEmpty());
    EXPECT_EQ(available.first(), TM::English);
    EXPECT_TRUE(available.contains(TM::Chinese));
    EXPECT_FALSE(available.contains(TM::Polish));
    // The best language depends on the machine's locale, so only its presence in the list can be
    // tested.
    EXPECT_TRUE(available.contains(manager->detectBestLanguage()));
}

TEST(TranslationSystemLanguage, RegionFallsBackToTheLanguage)
{
    // The code table has no "zh_TW", so the part before the underscore decides. "pt_BR" likewise
    // becomes Portuguese, and "C", which names no language, becomes English.
    EXPECT_EQ(TM::languageForLocaleName("zh_TW"), TM::Chinese);
    EXPECT_EQ(TM::languageForLocaleName("zh_CN"), TM::Chinese);
    EXPECT_EQ(TM::languageForLocaleName("pt_BR"), TM::Portuguese);
    EXPECT_EQ(TM::languageForLocaleName("en_US"), TM::English);
    EXPECT_EQ(TM::languageForLocaleName("C"), TM::English);
    EXPECT_EQ(TM::systemLanguage(), TM::languageForLocaleName(QLocale::system().name()));
}

} // namespace

namespace {

// The source text is Chinese and is looked up at each call, so the result follows the catalogue
// installed at that moment. The numbers go in after translation, which must keep both
// placeholders.
QString matrixLabel()
{
    return QCoreApplication::translate("ValueFormatter", "<%1x%2 矩阵>").arg(2).arg(3);
}

} // namespace

TEST_F(TranslationManagerTest, EnglishWordsTheTextsWrittenInChinese)
{
    EXPECT_EQ(manager->currentLanguage(), TM::English);
    EXPECT_EQ(matrixLabel(), "<2x3 matrix>");
    EXPECT_TRUE(manager->setLanguageByCode("zh_CN"));
    EXPECT_EQ(matrixLabel(), "<2x3 矩阵>");
    EXPECT_TRUE(manager->setLanguageByCode("en"));
    EXPECT_EQ(matrixLabel(), "<2x3 matrix>");

    // A failed switch keeps English in force.
    EXPECT_TRUE(manager->setLanguageByCode("pl"));
    EXPECT_EQ(matrixLabel(), "<2x3 matrix>");
}

// After showSourceTexts() the current language still reads English, but the label shows its
// Chinese source. Choosing English again must therefore not be skipped as "already current": it
// reloads the catalogue and signals once.
TEST(TranslationSourceTexts, ShowSourceTextsDropsEveryCatalogue)
{
    TM* manager = TM::instance();
    manager->setLanguageByCode("en");
    manager->showSourceTexts();
    EXPECT_EQ(manager->currentLanguage(), TM::English);
    EXPECT_EQ(matrixLabel(), "<2x3 矩阵>");

    // English is chosen again after it: its catalogue comes back.
    SignalCounter counter(manager);
    EXPECT_TRUE(manager->setLanguage(TM::English));
    EXPECT_EQ(counter.languageChanged, 1);
    EXPECT_EQ(matrixLabel(), "<2x3 matrix>");
    // There is no fixture here to clean up, so the test itself leaves the process without
    // catalogues.
    manager->showSourceTexts();
}

// Qt's own texts (standard buttons, the sub-window menu) come from Qt's
// catalogue, which setup installs beside our own.
TEST_F(TranslationManagerTest, ChineseAlsoWordsQtsOwnTexts)
{
    // The context must match the one Qt uses for its button texts, or the lookup would return the
    // plain "Cancel" in every language.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    EXPECT_EQ(cancel(), "Cancel");
    EXPECT_TRUE(manager->setLanguageByCode("zh_CN"));
    EXPECT_EQ(cancel(), "取消");
    EXPECT_TRUE(manager->setLanguage(TM::English));
    EXPECT_EQ(cancel(), "Cancel");
}
