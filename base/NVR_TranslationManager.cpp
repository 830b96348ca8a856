/*
 * Switches the user interface between languages by installing two translators, one with Qt's own
 * texts and one with the program's, and keeps the chosen code in the settings. The setters, the
 * preference loader and isCurrentLanguage end in switchLanguage, which takes the old translators
 * out, loads the new pair and then either records the language and signals it, falls back to
 * English, or puts the previous language back. The static helpers turn codes, locale names and
 * enum values into one another through one table. m_currentLanguage and m_catalogueApplied belong
 * together: a language counts as in force when it is current and its switch has completed.
 */
#include "base/NVR_TranslationManager.h"
#include "base/LogCategories.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMetaEnum>
#include <QSettings>
#include <QTranslator>

namespace {

// The position in this list is the numeric value of the Language enum, so both must keep the same
// order and length (49). For example "ja" stands at index 5, which is Japanese. An entry inserted
// in one place alone would shift every language after it.
const QStringList& codeTable()
{
    static const QStringList codes = {
        "en", "zh_CN", "es", "fr", "de", "ja", "ko", "ru", "ar", "it", "pt", "nl", "sv",
        "no", "fi", "da", "pl", "tr", "hi", "th", "vi", "id", "ms", "he", "el", "cs",
        "hu", "ro", "bg", "hr", "sk", "sl", "et", "lv", "lt", "uk", "be", "sr", "bs",
        "mk", "sq", "ca", "eu", "gl", "is", "mt", "cy", "ga", "gd"};
    return codes;
}

// Languages that stay selected, with untranslated texts, when their
// catalogue is missing.
bool keepsLanguageWithoutCatalogue(const QString& code)
{
    static const QStringList codes = {"zh_CN", "de", "fr", "es", "it",
                                      "ja",    "ko", "ru", "ar", "pt"};
    return codes.contains(code);
}

// QSettings cannot be copied; returning the freshly built object directly is what makes a by-value
// return possible. Loading and saving both come through here, so they use the same store.
QSettings preferenceStore()
{
    return QSettings(QStringLiteral("Nuvrel"), QStringLiteral("Application"));
}

// applicationDirPath() needs an application object. Without one the working directory stands in,
// and the first search folder becomes "./translations".
QString applicationDir()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString(".");
}

} // namespace

// Built on the first call and kept for the rest of the process. Nothing here deletes it, so
// callers may hold the pointer.
NVR_TranslationManager* NVR_TranslationManager::instance()
{
    static NVR_TranslationManager* pointer = new NVR_TranslationManager();
    return pointer;
}

// Both translators start empty and are not installed, so texts appear in their source wording
// until the first switch.
NVR_TranslationManager::NVR_TranslationManager(QObject* parent)
    : QObject(parent),
      m_qtTranslator(std::make_unique<QTranslator>()),
      m_appTranslator(std::make_unique<QTranslator>()),
      m_languageCodes(codeTable())
{
}

// The translators are taken out of the application while they still exist; the unique_ptr members
// free them afterwards.
NVR_TranslationManager::~NVR_TranslationManager()
{
    removeTranslators();
}

// A value outside the table, such as one cast from a bad integer, gives "en" instead of reading
// past the list.
QString NVR_TranslationManager::languageCode(Language language)
{
    const int index = static_cast<int>(language);
    return index >= 0 && index < codeTable().size() ? codeTable().at(index) : QStringLiteral("en");
}

// Plain "zh" is accepted because the table holds Chinese as "zh_CN". An unknown code gives
// English, so a caller cannot tell "en" from a code that was not found.
NVR_TranslationManager::Language NVR_TranslationManager::languageFromCode(const QString& code)
{
    if (code == QLatin1String("zh"))
        return Chinese;
    const int index = codeTable().indexOf(code);
    return index >= 0 ? static_cast<Language>(index) : English;
}

NVR_TranslationManager::Language NVR_TranslationManager::systemLanguage()
{
    return languageForLocaleName(QLocale::system().name());
}

// English doubles as "not found" here. "zh_TW" is not in the table, so the part before the
// underscore, "zh", is tried and gives Chinese; "de_DE" becomes German the same way. "en_US" fails
// whole and then matches as "en".
NVR_TranslationManager::Language NVR_TranslationManager::languageForLocaleName(const QString& name)
{
    const Language whole = languageFromCode(name);
    if (whole != English)
        return whole;
    return languageFromCode(name.section(QLatin1Char('_'), 0, 0));
}

// The name is the enumerator's own spelling, taken from Qt's meta-object data, so renaming an
// enumerator changes this text. It is not translated. valueToKey returns null for a value without
// an enumerator.
QString NVR_TranslationManager::languageName(Language language)
{
    const char* key = QMetaEnum::fromType<Language>().valueToKey(language);
    return key ? QString::fromLatin1(key) : QStringLiteral("English");
}

QString NVR_TranslationManager::currentLanguageCode() const
{
    return languageCode(m_currentLanguage);
}

QString NVR_TranslationManager::currentLanguageName() const
{
    return languageName(m_currentLanguage);
}

// The first usable file wins, so the order is a priority: beside the program, one level above it,
// then the same two places relative to the working directory. The built-in resources come last,
// which lets a file on disk replace an embedded catalogue.
QStringList NVR_TranslationManager::searchFolders(bool includeResources)
{
    const QString appDir = applicationDir();
    QStringList folders = {appDir + QStringLiteral("/translations"),
                           appDir + QStringLiteral("/../translations"),
                           QStringLiteral("./translations"), QStringLiteral("../translations")};
    if (includeResources)
        folders << QStringLiteral(":/translations");
    return folders;
}

// English is listed without looking for a file, because switching to it cannot fail. The loop
// therefore starts at 1. Resources are left out of the search, so a language found there alone is
// not listed.
QList<NVR_TranslationManager::Language> NVR_TranslationManager::availableLanguages() const
{
    QList<Language> languages = {English};
    const QStringList folders = searchFolders(false);
    for (int i = 1; i < LanguageCount; ++i) {
        const QString file = QStringLiteral("nuvrel_") + codeTable().at(i);
        bool hasQm = false;
        bool hasTs = false;
        for (const QString& folder : folders) {
            hasQm = hasQm || QFileInfo::exists(folder + QLatin1Char('/') + file + ".qm");
            hasTs = hasTs || QFileInfo::exists(folder + QLatin1Char('/') + file + ".ts");
        }
        if (!hasQm && hasTs)
            qCDebug(lcBase) << "Found .ts file for language" << codeTable().at(i) << "but no .qm file";
        // A bare .ts source is enough to be listed, although loadCatalogue loads .qm files;
        // choosing such a language may thus end in the missing-catalogue handling.
        if (hasQm || hasTs)
            languages << static_cast<Language>(i);
    }
    return languages;
}

// Takes the system language if it is on the available list, then one sharing its language prefix,
// and English when neither is found.
NVR_TranslationManager::Language NVR_TranslationManager::detectBestLanguage() const
{
    const Language system = systemLanguage();
    const QList<Language> available = availableLanguages();
    if (available.contains(system))
        return system;
    const QString prefix = languageCode(system).section(QLatin1Char('_'), 0, 0);
    for (Language language : available) {
        if (languageCode(language).startsWith(prefix))
            return language;
    }
    return English;
}

// Three cases in order of priority: auto-detection beats a saved code, a saved code beats the
// system language. With auto-detection the result is limited to the available languages, while the
// system language is tried without that check and relies on the fallback in setLanguage.
void NVR_TranslationManager::loadLanguagePreference()
{
    QSettings store = preferenceStore();
    const QString code = store.value(QStringLiteral("language"), QString()).toString();
    const bool autoDetect = store.value(QStringLiteral("autoDetectLanguage"), false).toBool();
    qCDebug(lcBase) << "Loading language preference:";
    qCDebug(lcBase) << "  Saved language code:" << code;
    qCDebug(lcBase) << "  Auto-detect enabled:" << autoDetect;
    if (autoDetect) {
        const Language language = detectBestLanguage();
        qCDebug(lcBase) << "  Using auto-detected language:" << languageCode(language);
        setLanguage(language);
    } else if (code.isEmpty()) {
        const Language language = systemLanguage();
        qCDebug(lcBase) << "  Using system language:" << languageCode(language);
        setLanguage(language);
    } else {
        qCDebug(lcBase) << "  Using saved language preference:" << code;
        // A saved code the table does not know turns into English here.
        const Language language = languageFromCode(code);
        const bool ok = isApplied(language) ? true : setLanguage(language);
        qCDebug(lcBase) << "  Language set success:" << ok;
        qCDebug(lcBase) << "  Current language now:" << currentLanguageCode();
    }
}

// Writes the code and leaves "autoDetectLanguage" as it is. While that flag is on, the next load
// ignores the code saved here.
void NVR_TranslationManager::saveLanguagePreference()
{
    QSettings store = preferenceStore();
    store.setValue(QStringLiteral("language"), currentLanguageCode());
}

// With the fallback on, true does not prove that the requested language is in force: it may have
// ended in English. Read currentLanguage() to find out.
bool NVR_TranslationManager::setLanguage(Language language)
{
    return switchLanguage(language, true);
}

bool NVR_TranslationManager::setLanguageByCode(const QString& code)
{
    const Language language = languageFromCode(code);
    return isApplied(language) ? true : setLanguage(language);
}

// Despite its name this can change the language. It differs from setLanguageByCode by having no
// English fallback, so a failed switch restores the previous language and returns false.
bool NVR_TranslationManager::isCurrentLanguage(const QString& code)
{
    const Language language = languageFromCode(code);
    return isApplied(language) ? true : switchLanguage(language, false);
}

// The flag matters at start-up: English is current then, but its catalogue has not been loaded, so
// a request for English must still go through the switch.
bool NVR_TranslationManager::isApplied(Language language) const
{
    return language == m_currentLanguage && m_catalogueApplied;
}

// Clearing m_catalogueApplied makes a later setLanguage(English) load the English catalogue again
// instead of returning early. No signal is sent, so open windows are not told to refresh their
// texts.
void NVR_TranslationManager::showSourceTexts()
{
    removeTranslators();
    m_appTranslator = std::make_unique<QTranslator>();
    m_qtTranslator = std::make_unique<QTranslator>();
    m_currentLanguage = English;
    m_catalogueApplied = false;
}

// Example with no Dutch catalogue while German is in force: setLanguage(Dutch) ends in English and
// returns true, whereas isCurrentLanguage("nl") puts German back and returns false. If English was
// already in force, setLanguage reloads English without signals and also returns true.
bool NVR_TranslationManager::switchLanguage(Language language, bool fallbackToEnglish)
{
    if (isApplied(language))
        return true;
    // Remembered before loading, because loadTranslation may itself change m_currentLanguage.
    const Language previous = m_currentLanguage;
    removeTranslators();
    const QString code = languageCode(language);
    // Qt asks the most recently installed translator first. Loading Qt's catalogue before the
    // program's lets the program's wording win where both translate a text.
    loadQtCatalogue(code);
    if (loadTranslation(code)) {
        // State is updated before the signals, so a slot that asks for the current language gets
        // the new one.
        m_currentLanguage = language;
        m_catalogueApplied = true;
        Q_EMIT languageChanged(language);
        Q_EMIT translationUpdateRequired();
        return true;
    }
    const bool englishInForce = previous == English && m_catalogueApplied;
    // The recursion goes one level deep at most, since loadTranslation returns true for English.
    if (fallbackToEnglish && !englishInForce)
        return language != English ? switchLanguage(English, true) : false;
    // The switch failed: put the previous language's catalogues back.
    loadQtCatalogue(languageCode(previous));
    // The result is ignored: the previous language is still m_currentLanguage, and if it had no
    // catalogue before, it simply stays without one.
    loadTranslation(languageCode(previous));
    return fallbackToEnglish;
}

void NVR_TranslationManager::removeTranslators()
{
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::removeTranslator(m_qtTranslator.get());
    QCoreApplication::removeTranslator(m_appTranslator.get());
}

// If neither folder has a file, nothing is installed and Qt's texts stay in their source wording;
// that does not fail the switch. QTranslator::load also tries shortened names, so "qt_zh_CN" can
// be served by "qt_zh.qm".
void NVR_TranslationManager::loadQtCatalogue(const QString& code)
{
    m_qtTranslator = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qt_") + code;
    const QStringList dirs = {applicationDir() + QStringLiteral("/translations"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& dir : dirs) {
        if (m_qtTranslator->load(name, dir)) {
            QCoreApplication::installTranslator(m_qtTranslator.get());
            return;
        }
    }
}

bool NVR_TranslationManager::loadTranslation(const QString& code)
{
    // A fresh translator each time, so English (and a language without a
    // catalogue) does not keep the texts of the language before it.
    m_appTranslator = std::make_unique<QTranslator>();
    if (code == QLatin1String("en")) {
        // Many texts are written in Chinese in the code: English needs its own
        // catalogue too, and does without it when there is none.
        loadEnglishCatalogue();
        QCoreApplication::installTranslator(m_appTranslator.get());
        // True even when no English catalogue was found, which is what makes English a dependable
        // last resort.
        return true;
    }
    if (loadCatalogue(code))
        return true;
    if (!keepsLanguageWithoutCatalogue(code))
        return false;
    const Language language = languageFromCode(code);
    // Happens when switchLanguage restores a previous language that has no catalogue. It is
    // already current, so it must not be announced again.
    if (language == m_currentLanguage)
        return false;
    m_currentLanguage = language;
    QCoreApplication::installTranslator(m_appTranslator.get());
    Q_EMIT languageChanged(language);
    Q_EMIT translationUpdateRequired();
    qCDebug(lcBase) << "Language preference updated to" << code << "(using English text as fallback)";
    return true;
}

void NVR_TranslationManager::loadEnglishCatalogue()
{
    for (const QString& folder : searchFolders(true)) {
        if (m_appTranslator->load(folder + QStringLiteral("/nuvrel_en.qm")))
            return;
    }
}

// A file that exists but does not load is skipped and the search goes on in the next folder. The
// translator is installed after a successful load; on failure the caller decides what happens.
bool NVR_TranslationManager::loadCatalogue(const QString& code)
{
    const QString fileName = QStringLiteral("nuvrel_") + code;
    qCDebug(lcBase) << "=== TRANSLATION DEBUG START ===";
    qCDebug(lcBase) << "Loading translation file for language:" << code;
    qCDebug(lcBase) << "Filename:" << fileName;
    qCDebug(lcBase) << "Application directory:" << applicationDir();
    for (const QString& folder : searchFolders(true)) {
        const QString path = folder + QLatin1Char('/') + fileName + QStringLiteral(".qm");
        qCDebug(lcBase) << "Trying .qm file:" << path;
        const QFileInfo info(path);
        if (!info.exists()) {
            qCDebug(lcBase) << "File does not exist:" << path;
            continue;
        }
        qCDebug(lcBase) << "Found .qm file at:" << path;
        qCDebug(lcBase) << "File size:" << info.size() << "bytes";
        qCDebug(lcBase) << "File last modified:" << info.lastModified().toString(Qt::TextDate);
        if (!m_appTranslator->load(path)) {
            qCDebug(lcBase) << "QTranslator::load() returned FALSE for file:" << path;
            continue;
        }
        qCDebug(lcBase) << "QTranslator::load() returned TRUE";
        qCDebug(lcBase) << "Translator isEmpty():" << m_appTranslator->isEmpty();
        qCDebug(lcBase) << "Installing translators...";
        QCoreApplication::installTranslator(m_appTranslator.get());
        qCDebug(lcBase) << "Translation loaded successfully from .qm file";
        qCDebug(lcBase) << "=== TRANSLATION DEBUG SUCCESS ===";
        return true;
    }
    reportMissingCatalogue(code, fileName);
    return false;
}

// Only writes to the log. It runs before loadTranslation checks for languages kept without a
// catalogue, so the warnings appear for those too.
void NVR_TranslationManager::reportMissingCatalogue(const QString& code, const QString& fileName)
{
    qCWarning(lcBase) << "No valid .qm files found for language:" << code;
    qCDebug(lcBase) << "Translation system will use English as fallback.";
    qCDebug(lcBase) << "Note: In production, .qm files should be compiled from .ts files using lrelease.";
    for (const QString& folder : searchFolders(true)) {
        const QString ts = folder + QLatin1Char('/') + fileName + QStringLiteral(".ts");
        if (QFileInfo::exists(ts))
            qCDebug(lcBase) << "Found .ts file at:" << ts << "(but .qm compilation needed)";
    }
    qCWarning(lcBase) << "Failed to load translation for" << code << "- using English fallback";
}

// The literal and the context "QObject" together form the lookup key in the catalogues for this
// and the following three helpers. Changing either one loses the existing translations.
QString trHint(const QString& text)
{
    return QCoreApplication::translate("QObject", "Hint: %1").arg(text);
}

QString trOperationFailed(const QString& operation)
{
    return QCoreApplication::translate("QObject", "Error: Operation '%1' failed").arg(operation);
}

QString trOperationSucceeded(const QString& text)
{
    return QCoreApplication::translate("QObject", "Operation successful: %1").arg(text);
}

// Both values go into one arg() call, so a "%2" inside the name is left alone instead of being
// replaced by the arguments.
QString trUsage(const QString& name, const QString& arguments)
{
    return QCoreApplication::translate("QObject", "Usage: %1 %2").arg(name, arguments);
}
