// Which translation the program picks: the files it finds, the saved language and the system
// locale. A locale can only be chosen for a whole process, so those cases run this test program
// again as a child with another LC_ALL.

#include "app/translationutils.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

const char kProbeVariable[] = "VORNIDEX_LOCALE_PROBE";

// The languages the program ships a translation for: every row of the language table but "zh",
// "sk" and "uk".
const char *const kShippedLanguages[] = {"en", "zh_CN", "zh_TW", "ja", "ko", "fr", "es", "th", "ar",
                                         "ru", "pt",    "de",    "it", "el", "nl", "pl", "bg", "et",
                                         "da", "fi",    "cs",    "ro", "sl", "sv", "hu", "vi"};

QSet<QString> shippedLanguages()
{
    QSet<QString> set;
    for (const char *name : kShippedLanguages)
        set.insert(QString::fromLatin1(name));
    return set;
}

// The language of a translation file name: "Vornidex_zh_CN.qm" -> "zh_CN".
QString languageOfFile(const QString &fileName)
{
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    return stem.section(QLatin1Char('_'), 1);
}

// "%1", "%2", "%n" in the order they appear.
QStringList placeholdersOf(const QString &text)
{
    QStringList found;
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    auto it = marker.globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured(0));
    std::sort(found.begin(), found.end());
    return found;
}

// The program's own set-up of the language object, over the translations in the resources.
TranslationUtils programTranslations(QTranslator *translator)
{
    TranslationUtils utils;
    utils.translator = translator;
    utils.translationDirectory = ":/translations";
    utils.baseName = "Vornidex";
    utils.availableTranslations =
        TranslationUtils::TranslationUtils_EnumerateAppTranslationsToList(":/translations", "Vornidex");
    utils.RefreshTranslationInfoList();
    return utils;
}

// In the child: what an empty saved language resolves to and which file was loaded.
TEST(LocaleProbe, Print)
{
    if (qEnvironmentVariableIsEmpty(kProbeVariable))
        GTEST_SKIP() << "runs only as a child of ResolvesTheSystemLocale";
    QTranslator translator;
    QTranslator qtTranslator;
    TranslationUtils utils = programTranslations(&translator);
    utils.qtTranslator = &qtTranslator;
    utils.LoadTranslation(QString(), "en");
    std::printf("RESOLVED:%s\nLOADED:%s\nQT:%s\n", qPrintable(utils.GetDefaultTranslationBySystemLocale("en")),
                qPrintable(translator.filePath()), qPrintable(qtTranslator.filePath()));
}

QMap<QString, QString> probe(const char *locale)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", locale);
    env.insert("LANG", locale);
    env.insert(kProbeVariable, "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=LocaleProbe.Print"});
    child.waitForFinished(60000);
    QMap<QString, QString> result;
    for (const QString &line : QString::fromLocal8Bit(child.readAllStandardOutput()).split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && (line.startsWith("RESOLVED") || line.startsWith("LOADED") || line.startsWith("QT")))
            result.insert(line.left(colon), line.mid(colon + 1));
    }
    return result;
}

TEST(Translations, ResolvesTheSystemLocale)
{
    // Qt's own catalogue for the language, or none where Qt has no texts for it.
    const struct {
        const char *locale;
        const char *resolved;
        const char *qtCatalogue;
    } cases[] = {
        {"zh_CN.UTF-8", "zh_CN", "qtbase_zh_CN"}, // Chinese in China
        {"zh_TW.UTF-8", "zh_TW", "qtbase_zh_TW"},
        {"zh_SG.UTF-8", "en", "qtbase_en"}, // no row for Singapore; bare Chinese has no file
        {"sk_SK.UTF-8", "en", "qtbase_en"}, // Slovak is in the table but has no file
        {"en_GB.UTF-8", "en", "qtbase_en"},
        {"ja_JP.UTF-8", "ja", "qtbase_ja"},
        {"ar_EG.UTF-8", "ar", "qtbase_ar"}, // no row for Egypt: the bare language's row
        {"de_DE.UTF-8", "de", "qtbase_de"},
        {"pt_PT.UTF-8", "pt", "qtbase_pt_BR"}, // the only Portuguese Qt has
        {"sv_SE.UTF-8", "sv", "qt_sv"},        // only the older catalogue
        {"th_TH.UTF-8", "th", ""},
    };
    for (const auto &c : cases) {
        const QMap<QString, QString> result = probe(c.locale);
        EXPECT_EQ(result.value("RESOLVED"), c.resolved) << c.locale;
        EXPECT_TRUE(result.value("LOADED").endsWith(QStringLiteral("/Vornidex_%1.qm").arg(c.resolved)))
            << c.locale << ": " << result.value("LOADED").toStdString();
        const QString qt = result.value("QT");
        if (*c.qtCatalogue)
            EXPECT_TRUE(qt.endsWith(QStringLiteral("/%1.qm").arg(c.qtCatalogue)))
                << c.locale << ": " << qt.toStdString();
        else
            EXPECT_EQ(qt, QString()) << c.locale;
    }
}

// The resources hold a translation for exactly the shipped languages.
TEST(Translations, ResourcesHoldTheShippedLanguages)
{
    const QStringList available =
        TranslationUtils::TranslationUtils_EnumerateAppTranslationsToList(":/translations", "Vornidex");
    const QSet<QString> shipped = shippedLanguages();
    for (const QString &name : available)
        EXPECT_TRUE(shipped.contains(name)) << name.toStdString() << " is not a language the program ships";
    for (const char *name : kShippedLanguages)
        EXPECT_TRUE(available.contains(name)) << name << " has no translation in the resources";
}

TEST(Translations, SavedLanguageIsUsedUnchecked)
{
    QTranslator translator;
    TranslationUtils utils = programTranslations(&translator);
    utils.LoadTranslation("zh_TW", "en");
    EXPECT_TRUE(translator.filePath().endsWith("Vornidex_zh_TW.qm"));
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Exit"), "Exit"); // not installed here
    EXPECT_NE(translator.translate("MainWindow", "Exit"), QString());

    // No file for Ukrainian: the translator ends up empty and the English texts show.
    utils.LoadTranslation("uk", "en");
    EXPECT_TRUE(translator.isEmpty());
    EXPECT_EQ(translator.translate("MainWindow", "Exit"), QString());
}

TEST(Translations, LanguageTableRows)
{
    TranslationUtils utils;
    utils.RefreshTranslationInfoList();
    ASSERT_EQ(utils.translationInfoList.size(), 29);
    EXPECT_EQ(utils.translationInfoList[0].shortName, "en");
    EXPECT_EQ(utils.translationInfoList[3].shortName, "zh_TW");
    EXPECT_EQ(utils.translationInfoList[28].shortName, "uk");
    EXPECT_EQ(utils.GetTranslationInfo(QLocale::Chinese, QLocale::China).shortName, "zh_CN");
    EXPECT_EQ(utils.GetTranslationInfo(QLocale::Chinese, QLocale::AnyCountry).shortName, "zh");
    EXPECT_EQ(utils.GetTranslationInfo(QLocale::Chinese, QLocale::Singapore).shortName, QString());
    EXPECT_EQ(utils.GetTranslationInfo(QLocale::Vietnamese, 0).displayName, "Vietnamese");
}

TEST(Translations, EnumeratesFilesByApplicationLanguageAndCountry)
{
    QTemporaryDir dir;
    for (const char *name :
         {"Vornidex_zh.qm", "Vornidex_zh_CN.qm", "Vornidex_en.qm", "Vornidex_de_DE.QM", "Vornidex_de_AT.qm",
          "Vornidex_fr.qm.txt", "Other_fr.qm", "_ja.qm", "Vornidex.qm", "readme.txt"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto all = TranslationUtils::TranslationUtils_EnumerateAllTranslationsToMap(dir.path());
    EXPECT_EQ(all.keys(), QStringList({"Other", "Vornidex"}));
    EXPECT_EQ(all["Vornidex"].keys(), QStringList({"de", "en", "zh"}));
    EXPECT_EQ(all["Vornidex"]["zh"], QStringList("CN"));

    // A language with country files is listed only with its countries.
    const QStringList list = TranslationUtils::TranslationUtils_EnumerateAppTranslationsToList(dir.path(), "Vornidex");
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(QSet<QString>(list.begin(), list.begin() + 2), (QSet<QString>{"de_DE", "de_AT"}));
    EXPECT_EQ(list.mid(2), QStringList({"en", "zh_CN"}));
    EXPECT_TRUE(TranslationUtils::TranslationUtils_EnumerateAppTranslationsToList(dir.path(), "Nothing").isEmpty());
}

// Texts whose translation is the source itself by nature: the product name in every language,
// and texts a language keeps as they are. An empty language or context matches any.
const struct {
    const char *language;
    const char *context;
    const char *source;
} kSameAsSource[] = {
    {"", "MainWindow", "Vornidex"},
    {"ja", "", "OK"},
    {"fr", "", "OK"},
    {"pt", "", "OK"},
    {"it", "", "OK"},
    {"de", "", "OK"},
    {"nl", "", "OK"},
    {"es", "", "No"},
    {"it", "", "No"},
    {"es", "", "Color"},
    {"fr", "EditImageDialog", "Rotation"},
    {"fr", "MainWindow", "Rectangle"},
    {"fr", "SelectPortDialog", "Port"},
    {"de", "MainWindow", "Text"},
    {"de", "MainWindow", "Barcode"},
    {"it", "MainWindow", "Debug"},
    {"nl", "MainWindow", "Help"},
    {"fr", "DefineVariablesDialog", "Variables"},
    {"es", "DefineVariablesDialog", "Variables"},
    {"fr", "SettingsDialog", "Diagnostic"},
    {"pl", "", "OK"},
    {"cs", "", "OK"},
    {"ro", "", "OK"},
    {"hu", "", "OK"},
    {"et", "", "OK"},
    {"fi", "", "OK"},
    {"da", "", "OK"},
    {"sv", "", "OK"},
    {"pl", "SelectPortDialog", "Port"},
    {"cs", "SelectPortDialog", "Port"},
    {"ro", "SelectPortDialog", "Port"},
    {"hu", "SelectPortDialog", "Port"},
    {"et", "SelectPortDialog", "Port"},
    {"da", "SelectPortDialog", "Port"},
    {"sv", "SelectPortDialog", "Port"},
    {"cs", "MainWindow", "Text"},
    {"ro", "MainWindow", "Text"},
    {"sv", "MainWindow", "Text"},
    {"hu", "QObject", "Thai"},
    {"fi", "QObject", "Thai"},
    {"sv", "", "Information"},
    {"it", "MainWindow", "File"},
    // Default names of the label's items.
    {"de", "QObject", "Text"},
    {"de", "QObject", "Barcode"},
    {"cs", "QObject", "Text"},
    {"ro", "QObject", "Text"},
    {"sv", "QObject", "Text"},
    {"fr", "QObject", "Image"},
    {"nl", "QObject", "Object"},
};

bool mayEqualSource(const QString &language, const QString &context, const QString &source)
{
    for (const auto &row : kSameAsSource) {
        if ((!*row.language || language == QLatin1String(row.language))
            && (!*row.context || context == QLatin1String(row.context)) && source == QLatin1String(row.source))
            return true;
    }
    return false;
}

// One problem of a translation file, for the failure message.
struct TsProblem {
    QString context;
    QString source;
    QString what;
};

// The problems of one .ts file: a text left unfinished or empty, a translation equal to its
// English source (unless listed above), a numerus form missing, or placeholders lost or added.
QList<TsProblem> problemsOf(QIODevice *file, const QString &language, int *messages)
{
    QList<TsProblem> problems;
    QXmlStreamReader xml(file);
    QString context;
    QString source;
    *messages = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            ++*messages;
            const QStringRef type = xml.attributes().value("type");
            const bool unfinished = type == QLatin1String("unfinished");
            // The text of every form: the element's own text, or one text per numerus form.
            QStringList forms;
            QString own;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    own += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms.append(xml.readElementText());
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            if (forms.isEmpty())
                forms.append(own);
            if (unfinished || type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                problems.append({context, source, QStringLiteral("unfinished")});
                continue;
            }
            for (const QString &text : forms) {
                if (text.trimmed().isEmpty())
                    problems.append({context, source, QStringLiteral("empty")});
                else if (text == source && !mayEqualSource(language, context, source))
                    problems.append(
                        {context, source,
                         QStringLiteral(
                             "same as the English source (a text the language keeps as it is belongs in kSameAsSource)")});
                else if (placeholdersOf(text) != placeholdersOf(source))
                    problems.append({context, source, QStringLiteral("placeholders differ: ") + text});
            }
        }
    }
    if (xml.hasError())
        problems.append({QString(), QString(), xml.errorString()});
    return problems;
}

// Every translation file, as the build brought it up to date with every text of the sources,
// translates every text. English is the source language: its file only lists the texts.
TEST(Translations, EveryFileTranslatesEveryText)
{
    const QDir dir(QStringLiteral(VORNIDEX_BINARY_DIR "/ui/resources/ts"));
    const QStringList files = dir.entryList({"Vornidex_*.ts"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << dir.path().toStdString();
    const QSet<QString> shipped = shippedLanguages();
    int englishMessages = -1;
    QMap<QString, int> messagesPerLanguage;
    for (const QString &name : files) {
        const QString language = languageOfFile(name);
        EXPECT_TRUE(shipped.contains(language)) << name.toStdString();
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        int messages = 0;
        const QList<TsProblem> problems = problemsOf(&file, language, &messages);
        if (language == QLatin1String("en")) {
            englishMessages = messages;
            continue;
        }
        messagesPerLanguage.insert(language, messages);
        for (const TsProblem &problem : problems)
            ADD_FAILURE() << language.toStdString() << " " << problem.context.toStdString() << " \""
                          << problem.source.toStdString() << "\": " << problem.what.toStdString();
    }
    // Every file lists the same texts (lupdate ran over the same sources for each).
    ASSERT_GT(englishMessages, 0);
    for (auto it = messagesPerLanguage.constBegin(); it != messagesPerLanguage.constEnd(); ++it)
        EXPECT_EQ(it.value(), englishMessages) << it.key().toStdString();
}

// Key texts from different windows come back translated from each compiled file: the menu bar,
// a dialog, a status text of the work thread, and the layout direction Qt reads.
TEST(Translations, EveryCompiledFileTranslatesKeyTexts)
{
    const struct {
        const char *context;
        const char *source;
    } keys[] = {
        {"MainWindow", "File"},          {"MainWindow", "Store Current Label To Printer"},
        {"EditTextDialog", "Edit Text"}, {"SelectPortDialog", "Select Port"},
        {"Worker", "Open Port Failed"},  {"Worker", "Sending..."},
        {"QObject", "Japanese"},
    };
    const QStringList files = QDir(":/translations").entryList({"Vornidex_*.qm"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        const QString language = languageOfFile(name);
        QTranslator translator;
        ASSERT_TRUE(translator.load(":/translations/" + name)) << name.toStdString();
        if (language == QLatin1String("en"))
            continue;
        for (const auto &key : keys) {
            const QString text = translator.translate(key.context, key.source);
            EXPECT_FALSE(text.isEmpty()) << language.toStdString() << " " << key.context << " " << key.source;
            if (!mayEqualSource(language, key.context, key.source)) {
                EXPECT_NE(text, QLatin1String(key.source)) << language.toStdString() << " " << key.context;
            }
        }
        const char *direction = language == QLatin1String("ar") ? "RTL" : "LTR";
        EXPECT_EQ(translator.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), QLatin1String(direction))
            << language.toStdString();
    }
}

// Each compiled translation other than English, with its language.
QList<QPair<QString, QString>> compiledTranslations()
{
    QList<QPair<QString, QString>> files;
    for (const QString &name : QDir(":/translations").entryList({"Vornidex_*.qm"}, QDir::Files, QDir::Name)) {
        const QString language = languageOfFile(name);
        if (language != QLatin1String("en"))
            files.append({language, ":/translations/" + name});
    }
    return files;
}

// Two things must not share one word: saving a form to a file on the computer and storing a
// label in the printer; the label turned 180 degrees and white-on-black text.
TEST(Translations, DifferentThingsHaveDifferentWords)
{
    const struct {
        const char *context;
        const char *source;
    } storeTexts[] = {
        {"StoreCurrentLabelDialog", "Store"},
        {"StoreCurrentLabelDialog", "Store as"},
        {"StoreCurrentLabelDialog", "Store Form To Printer"},
        {"MainWindow", "Store Current Label To Printer"},
        {"MainWindow", "Store Multi Label From Files To Printer"},
        {"MainWindow", "Stored: %1"},
        {"MainWindow", "Not stored: %1"},
    };
    for (const auto &file : compiledTranslations()) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(file.second));
        const std::string language = file.first.toStdString();
        const QString save = translator.translate("FormsInPrinterDialog", "Save");
        ASSERT_FALSE(save.isEmpty()) << language;
        for (const auto &store : storeTexts) {
            const QString text = translator.translate(store.context, store.source);
            EXPECT_FALSE(text.contains(save, Qt::CaseInsensitive)) << language << ": \"" << store.source << "\" says \""
                                                                   << text.toStdString() << "\" with the word for Save";
        }
        // The first letters of a word carry its stem in these languages' inflections.
        const QString inverse = translator.translate("EditTextDialog", "Inverse").left(5).toLower();
        const QString upsideDown = translator.translate("LabelSetupDialog", "UpsideDownPrint").toLower();
        EXPECT_FALSE(upsideDown.contains(inverse)) << language << ": " << upsideDown.toStdString();
    }
}

// The language menu puts each display name in brackets, so a name must not bring its own.
TEST(Translations, LanguageNamesHaveNoBracketsOfTheirOwn)
{
    for (const auto &file : compiledTranslations()) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(file.second));
        QCoreApplication::installTranslator(&translator);
        TranslationUtils utils;
        utils.RefreshTranslationInfoList();
        QCoreApplication::removeTranslator(&translator);
        for (const TranslationInfo &info : utils.translationInfoList) {
            for (const QChar bracket : {QChar('('), QChar(')'), QChar(0xFF08), QChar(0xFF09)})
                EXPECT_FALSE(info.displayName.contains(bracket))
                    << file.first.toStdString() << ": " << info.displayName.toStdString();
        }
    }
}

// A byte count takes the plural form its number needs.
TEST(Translations, ByteCountsTakeTheirPluralForm)
{
    const char source[] = "The printer reports a print record of %n bytes; at most %1 bytes can be read.";
    const struct {
        const char *language;
        int count;
        const char *expected; // a part of the text
    } cases[] = {
        {"de", 1, "von 1 Byte;"},
        {"de", 20000000, "von 20000000 Bytes;"},
        {"fr", 1, "de 1 octet ;"},
        {"fr", 20000000, "de 20000000 octets ;"},
        {"ru", 21, "занимает 21 байт;"},
        {"ru", 22, "занимает 22 байта;"},
        {"ru", 25, "занимает 25 байт;"},
        {"pl", 1, "ma 1 bajt;"},
        {"pl", 23, "ma 23 bajty;"},
        {"pl", 17000012, "ma 17000012 bajtów;"},
        {"cs", 3, "má 3 bajty;"},
        {"cs", 17000000, "má 17000000 bajtů;"},
        {"sl", 102, "102 bajta;"},
        {"sl", 17000003, "17000003 bajte;"},
        {"sl", 17000005, "17000005 bajtov;"},
        {"ro", 17000019, "17000019 octeți;"},
        {"ro", 17000020, "17000020 de octeți;"},
        {"ar", 17000011, "17000011 بايتًا"},
        {"ar", 17000100, "17000100 بايت؛"},
        {"ja", 17000000, "17000000 バイト"},
    };
    for (const auto &c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/translations/Vornidex_%1.qm").arg(c.language)));
        QCoreApplication::installTranslator(&translator);
        const QString text = QCoreApplication::translate("Worker", source, nullptr, c.count).arg(16777216);
        QCoreApplication::removeTranslator(&translator);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.expected)))
            << c.language << " " << c.count << ": " << text.toStdString();
        EXPECT_TRUE(text.contains("16777216")) << c.language;
    }
}

// Qt turns the whole application right-to-left when the Arabic translation is installed, and
// back when another language replaces it.
TEST(Translations, ArabicTurnsTheLayoutRightToLeft)
{
    const struct {
        const char *language;
        Qt::LayoutDirection direction;
    } cases[] = {
        {"ar", Qt::RightToLeft},
        {"ja", Qt::LeftToRight},
        {"ar", Qt::RightToLeft},
        {"zh_CN", Qt::LeftToRight},
    };
    QTranslator translator;
    QCoreApplication::installTranslator(&translator);
    TranslationUtils utils = programTranslations(&translator);
    for (const auto &c : cases) {
        utils.LoadTranslation(c.language, "en");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(QGuiApplication::layoutDirection(), c.direction) << c.language;
    }
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

} // namespace
