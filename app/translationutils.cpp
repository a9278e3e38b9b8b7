/*
 * Chooses a translation and loads it for the program and for Qt's own texts. The static
 * enumerators turn the ".qm" file names of a folder into short names, while
 * RefreshTranslationInfoList turns the constant table into rows that tie a short name to a
 * language and country. GetDefaultTranslationBySystemLocale joins the two: it looks the system
 * locale up in the rows and accepts a short name only if availableTranslations holds it. So both
 * lists must be filled before LoadTranslation is called with an empty language. The translators
 * are used through plain pointers, and nothing here creates or deletes them.
 */
#include "app/translationutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QObject>
#include <QTranslator>

namespace {

struct LanguageRow {
    const char *shortName;
    const char *displayName;
    QLocale::Language language;
    QLocale::Country country;
};

// Display names go through QObject::tr when the table is rebuilt, so they follow the language.
const LanguageRow kLanguages[] = {
    {"en", QT_TRANSLATE_NOOP("QObject", "English"), QLocale::English, QLocale::AnyCountry},
    {"zh", QT_TRANSLATE_NOOP("QObject", "Chinese"), QLocale::Chinese, QLocale::AnyCountry},
    {"zh_CN", QT_TRANSLATE_NOOP("QObject", "Simplified Chinese"), QLocale::Chinese, QLocale::China},
    {"zh_TW", QT_TRANSLATE_NOOP("QObject", "Traditional Chinese"), QLocale::Chinese, QLocale::Taiwan},
    {"ja", QT_TRANSLATE_NOOP("QObject", "Japanese"), QLocale::Japanese, QLocale::AnyCountry},
    {"ko", QT_TRANSLATE_NOOP("QObject", "Korean"), QLocale::Korean, QLocale::AnyCountry},
    {"fr", QT_TRANSLATE_NOOP("QObject", "French"), QLocale::French, QLocale::AnyCountry},
    {"es", QT_TRANSLATE_NOOP("QObject", "Spanish"), QLocale::Spanish, QLocale::AnyCountry},
    {"th", QT_TRANSLATE_NOOP("QObject", "Thai"), QLocale::Thai, QLocale::AnyCountry},
    {"ar", QT_TRANSLATE_NOOP("QObject", "Arabic"), QLocale::Arabic, QLocale::AnyCountry},
    {"ru", QT_TRANSLATE_NOOP("QObject", "Russian"), QLocale::Russian, QLocale::AnyCountry},
    {"pt", QT_TRANSLATE_NOOP("QObject", "Portuguese"), QLocale::Portuguese, QLocale::AnyCountry},
    {"de", QT_TRANSLATE_NOOP("QObject", "German"), QLocale::German, QLocale::AnyCountry},
    {"it", QT_TRANSLATE_NOOP("QObject", "Italian"), QLocale::Italian, QLocale::AnyCountry},
    {"el", QT_TRANSLATE_NOOP("QObject", "Greek"), QLocale::Greek, QLocale::AnyCountry},
    {"nl", QT_TRANSLATE_NOOP("QObject", "Dutch"), QLocale::Dutch, QLocale::AnyCountry},
    {"pl", QT_TRANSLATE_NOOP("QObject", "Polish"), QLocale::Polish, QLocale::AnyCountry},
    {"bg", QT_TRANSLATE_NOOP("QObject", "Bulgarian"), QLocale::Bulgarian, QLocale::AnyCountry},
    {"et", QT_TRANSLATE_NOOP("QObject", "Estonian"), QLocale::Estonian, QLocale::AnyCountry},
    {"da", QT_TRANSLATE_NOOP("QObject", "Danish"), QLocale::Danish, QLocale::AnyCountry},
    {"fi", QT_TRANSLATE_NOOP("QObject", "Finnish"), QLocale::Finnish, QLocale::AnyCountry},
    {"cs", QT_TRANSLATE_NOOP("QObject", "Czech"), QLocale::Czech, QLocale::AnyCountry},
    {"ro", QT_TRANSLATE_NOOP("QObject", "Romanian"), QLocale::Romanian, QLocale::AnyCountry},
    {"sl", QT_TRANSLATE_NOOP("QObject", "Slovenian"), QLocale::Slovenian, QLocale::AnyCountry},
    {"sv", QT_TRANSLATE_NOOP("QObject", "Swedish"), QLocale::Swedish, QLocale::AnyCountry},
    {"hu", QT_TRANSLATE_NOOP("QObject", "Hungarian"), QLocale::Hungarian, QLocale::AnyCountry},
    {"vi", QT_TRANSLATE_NOOP("QObject", "Vietnamese"), QLocale::Vietnamese, QLocale::AnyCountry},
    {"sk", QT_TRANSLATE_NOOP("QObject", "Slovak"), QLocale::Slovak, QLocale::AnyCountry},
    {"uk", QT_TRANSLATE_NOOP("QObject", "Ukrainian"), QLocale::Ukrainian, QLocale::AnyCountry},
};

// Qt sets the application's layout direction from the translation of this text (it asks
// QGuiApplication::tr itself when the language changes): "RTL" turns the window right-to-left,
// "LTR" keeps it left-to-right. Marked here only so that lupdate keeps it in every translation
// file; nothing in the program looks it up.
[[maybe_unused]] const char kLayoutDirectionText[] = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

} // namespace

void TranslationUtils::RefreshTranslationInfoList()
{
    // Without this a second call would append the whole table again.
    translationInfoList.clear();
    for (const LanguageRow &row : kLanguages) {
        TranslationInfo info;
        info.shortName = QString::fromLatin1(row.shortName);
        // The text is fixed at this moment: after another translation is loaded, the list keeps
        // the old display names until it is rebuilt.
        info.displayName = QObject::tr(row.displayName);
        info.language = row.language;
        info.country = row.country;
        translationInfoList.append(info);
    }
}

// Chinese with China gives "zh_CN", Chinese with AnyCountry gives "zh". AnyCountry is compared
// like any other value and is no wildcard. Callers recognise a miss by the empty shortName, which
// is also what they get while the list is still empty.
TranslationInfo TranslationUtils::GetTranslationInfo(int language, int country) const
{
    for (const TranslationInfo &info : translationInfoList) {
        if (int(info.language) == language && int(info.country) == country)
            return info;
    }
    return TranslationInfo();
}

QMap<QString, QMap<QString, QStringList>>
TranslationUtils::TranslationUtils_EnumerateAllTranslationsToMap(const QString &directory)
{
    QMap<QString, QMap<QString, QStringList>> result;
    const QFileInfoList files = QDir(directory).entryInfoList(QDir::Files, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        if (!file.fileName().endsWith(QLatin1String(".qm"), Qt::CaseInsensitive))
            continue;
        // "app_zh_CN.qm" gives "app", "zh" and "CN"; for "app_en.qm" the country is empty, since
        // value() returns an empty string past the end. The application name is what stands before
        // the first underscore, so it can't contain one itself. baseName() stops at the first dot.
        const QStringList parts = file.baseName().split(QLatin1Char('_'), Qt::KeepEmptyParts);
        const QString app = parts.value(0);
        const QString language = parts.value(1);
        const QString country = parts.value(2);
        if (app.isEmpty() || language.isEmpty())
            continue;
        // operator[] inserts what is missing, so a language whose file names no country still gets
        // an entry, with an empty list.
        QStringList &countries = result[app][language];
        if (!country.isEmpty() && !countries.contains(country))
            countries.append(country);
    }
    return result;
}

QStringList TranslationUtils::TranslationUtils_EnumerateAppTranslationsToList(const QString &directory,
                                                                              const QString &baseName)
{
    const QMap<QString, QMap<QString, QStringList>> all = TranslationUtils_EnumerateAllTranslationsToMap(directory);
    QStringList names;
    const auto app = all.constFind(baseName);
    if (app == all.constEnd())
        return names;
    // QMap iterates in key order, so languages come out sorted, while countries keep the unsorted
    // order of the folder listing. Files for "en", "zh" and "zh_CN" give "en" and "zh_CN".
    for (auto language = app->constBegin(); language != app->constEnd(); ++language) {
        if (language->isEmpty()) {
            names.append(language.key());
            continue;
        }
        for (const QString &country : *language)
            names.append(language.key() + QLatin1Char('_') + country);
    }
    return names;
}

QString TranslationUtils::GetDefaultTranslationBySystemLocale(const QString &fallback) const
{
    const QLocale locale = QLocale::system();
    TranslationInfo info = GetTranslationInfo(locale.language(), locale.country());
    // A German system in Austria has no row of its own and ends at "de". The second lookup also
    // serves a row that exists without a file: with only "zh" available, a system set to China
    // first finds "zh_CN", then settles for "zh".
    if (info.shortName.isEmpty() || !availableTranslations.contains(info.shortName))
        info = GetTranslationInfo(locale.language(), QLocale::AnyCountry);
    if (!info.shortName.isEmpty() && availableTranslations.contains(info.shortName))
        return info.shortName;
    // The fallback is returned as given, without a check that a file for it exists.
    return fallback;
}

void TranslationUtils::LoadTranslation(const QString &language, const QString &fallback)
{
    // A language that is passed in is taken unchecked; whether it has a file shows only when the
    // load below succeeds or fails.
    const QString chosen = language.isEmpty() ? GetDefaultTranslationBySystemLocale(fallback) : language;
    // Without the program's translator, Qt's is left untouched too, so the two don't drift apart.
    if (!translator)
        return;
    // With baseName "app" and "de" chosen, the file is "app_de.qm" in translationDirectory.
    const QString path =
        QFileInfo(QDir(translationDirectory), baseName + QLatin1Char('_') + chosen + QLatin1String(".qm"))
            .absoluteFilePath();
    // A failed load empties the translator, so the English source texts show; Qt's texts then
    // stay English too rather than mix in a language the program has no texts for.
    const bool loaded = translator->load(path);
    loadQtTranslation(loaded ? chosen : QString());
}

void TranslationUtils::loadQtTranslation(const QString &language)
{
    if (!qtTranslator)
        return;
    if (language.isEmpty()) {
        qtTranslator->load(QString()); // empties it
        return;
    }
    // Current Qt releases ship "qtbase_<language>"; a few languages have only the older
    // catalogue "qt_<language>". The locale's own fallbacks find "pt_BR" for "pt".
    const QString directory = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // The short name is parsed as a locale name, so "zh_TW" carries its country into the search
    // for Qt's catalogue.
    const QLocale locale(language);
    for (const char *catalogue : {"qtbase", "qt"}) {
        // The first catalogue that loads wins. A failed load leaves the translator empty, so when
        // neither is found Qt shows its source texts, even though the program's own translation is
        // loaded.
        if (qtTranslator->load(locale, QLatin1String(catalogue), QStringLiteral("_"), directory))
            return;
    }
}
