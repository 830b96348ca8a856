#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// Chooses the user-interface language, installs the program's and Qt's
// catalogues for it and remembers the choice.
class NVR_TranslationManager : public QObject
{
    Q_OBJECT
public:
    enum Language {
        English, Chinese, Spanish, French, German, Japanese, Korean, Russian, Arabic, Italian,
        Portuguese, Dutch, Swedish, Norwegian, Finnish, Danish, Polish, Turkish, Hindi, Thai,
        Vietnamese, Indonesian, Malay, Hebrew, Greek, Czech, Hungarian, Romanian, Bulgarian,
        Croatian, Slovak, Slovenian, Estonian, Latvian, Lithuanian, Ukrainian, Belarusian, Serbian,
        Bosnian, Macedonian, Albanian, Catalan, Basque, Galician, Icelandic, Maltese, Welsh, Irish,
        Scottish
    };
    Q_ENUM(Language)

    static constexpr int LanguageCount = 49;

    static NVR_TranslationManager* instance();
    ~NVR_TranslationManager() override;

    static QString languageCode(Language language);
    static Language languageFromCode(const QString& code);
    static Language systemLanguage();
    // A locale name such as "zh_TW": whole, else the part before "_".
    static Language languageForLocaleName(const QString& name);
    static QString languageName(Language language);

    Language currentLanguage() const { return m_currentLanguage; }
    QString currentLanguageCode() const;
    QString currentLanguageName() const;
    QList<Language> availableLanguages() const;
    Language detectBestLanguage() const;

    void loadLanguagePreference();
    void saveLanguagePreference();
    bool setLanguage(Language language);
    bool setLanguageByCode(const QString& code);
    // True when the code names the current language; otherwise switches to it
    // and tells whether that worked (the current language stays on failure).
    bool isCurrentLanguage(const QString& code);
    // Back to the state at creation: English, no catalogue installed, every
    // text in its source wording (tests that switch languages return to it).
    void showSourceTexts();

    // Folders searched for "nuvrel_<code>.qm", in order.
    static QStringList searchFolders(bool includeResources);

Q_SIGNALS:
    void languageChanged(NVR_TranslationManager::Language newLanguage);
    void translationUpdateRequired();

private:
    explicit NVR_TranslationManager(QObject* parent = nullptr);

    bool switchLanguage(Language language, bool fallbackToEnglish);
    bool loadTranslation(const QString& code);
    bool loadCatalogue(const QString& code);
    void loadEnglishCatalogue();
    bool isApplied(Language language) const;
    void reportMissingCatalogue(const QString& code, const QString& fileName);
    void removeTranslators();
    void loadQtCatalogue(const QString& code);

    Language m_currentLanguage = English;
    // False until a switch has installed the current language's catalogue.
    bool m_catalogueApplied = false;
    std::unique_ptr<QTranslator> m_qtTranslator;
    std::unique_ptr<QTranslator> m_appTranslator;
    QStringList m_languageCodes;
};

// Translatable message frames shared by the commands.
QString trHint(const QString& text);
QString trOperationFailed(const QString& operation);
QString trOperationSucceeded(const QString& text);
QString trUsage(const QString& name, const QString& arguments);
