#ifndef TRANSLATIONUTILS_H
#define TRANSLATIONUTILS_H

// The interface language: the program's language table, which compiled translation files exist,
// and which one to load into the program's translator and, for Qt's own texts, into Qt's.

#include <QList>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QStringList>

class QTranslator;

struct TranslationInfo {
    QString shortName;
    QString displayName;
    QLocale::Language language = QLocale::AnyLanguage;
    QLocale::Country country = QLocale::AnyCountry;
};

class TranslationUtils
{
public:
    QList<TranslationInfo> translationInfoList;
    QString baseName;
    QString translationDirectory;
    QStringList availableTranslations;
    QTranslator *translator = nullptr;
    // Qt's own texts (file dialogs, standard buttons, shortcut names) in the same language, from
    // the translations Qt is installed with.
    QTranslator *qtTranslator = nullptr;

    // Rebuilds the language table with the display names in the translator's current language.
    void RefreshTranslationInfoList();
    // The first row for exactly this language and country; an empty row when none matches.
    TranslationInfo GetTranslationInfo(int language, int country) const;

    // Application name -> language -> countries, from the ".qm" files of a folder.
    static QMap<QString, QMap<QString, QStringList>>
    TranslationUtils_EnumerateAllTranslationsToMap(const QString &directory);
    // Short names ("en", "zh_CN") available for one application; a language that has country
    // files is listed only with its countries.
    static QStringList TranslationUtils_EnumerateAppTranslationsToList(const QString &directory,
                                                                       const QString &baseName);

    // An empty language follows the system locale. A language without a file leaves the
    // translator empty, so the interface shows its English source texts; the same holds for
    // Qt's translator and Qt's texts.
    void LoadTranslation(const QString &language, const QString &fallback);
    QString GetDefaultTranslationBySystemLocale(const QString &fallback) const;

private:
    // An empty language empties Qt's translator.
    void loadQtTranslation(const QString &language);
};

#endif
