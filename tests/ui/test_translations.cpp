// Which translation the program picks: the files it finds, the saved language and the system
// locale. A locale can only be chosen for a whole process, so those cases run this test program
// again as a child with another LC_ALL.

#include "app/translationutils.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

const char kProbeVariable[] = "VORNIDEX_LOCALE_PROBE";

// The program's own set-up of the language object, over the translations in the resources.
TranslationUtils programTranslations(QTranslator *translator)
{
    TranslationUtils utils;
    utils.translator = translator;
    utils.translationDirectory = ":/translations";
    utils.baseName = "Vornidex";
    utils.availableTranslations = TranslationUtils::TranslationUtils_EnumerateAppTranslationsToList(":/translations", "Vornidex");
    utils.RefreshTranslationInfoList();
    return utils;
}

// In the child: what an empty saved language resolves to and which file was loaded.
TEST(LocaleProbe, Print)
{
    if (qEnvironmentVariableIsEmpty(kProbeVariable))
        GTEST_SKIP() << "runs only as a child of ResolvesTheSystemLocale";
    QTranslator translator;
    TranslationUtils utils = programTranslations(&translator);
    utils.LoadTranslation(QString(), "en");
    std::printf("RESOLVED:%s\nLOADED:%s\n", qPrintable(utils.GetDefaultTranslationBySystemLocale("en")),
                qPrintable(translator.filePath()));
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
        if (colon > 0 && (line.startsWith("RESOLVED") || line.startsWith("LOADED")))
            result.insert(line.left(colon), line.mid(colon + 1));
    }
    return result;
}

TEST(Translations, ResolvesTheSystemLocale)
{
    const struct {
        const char *locale;
        const char *resolved;
    } cases[] = {
        {"zh_CN.UTF-8", "zh_CN"}, // Chinese in China
        {"zh_TW.UTF-8", "zh_TW"},
        {"zh_SG.UTF-8", "en"},    // no row for Singapore; bare Chinese has no file
        {"sk_SK.UTF-8", "en"},    // Slovak is in the table but has no file
        {"en_GB.UTF-8", "en"},
    };
    for (const auto &c : cases) {
        const QMap<QString, QString> result = probe(c.locale);
        EXPECT_EQ(result.value("RESOLVED"), c.resolved) << c.locale;
        EXPECT_TRUE(result.value("LOADED").endsWith(QStringLiteral("/Vornidex_%1.qm").arg(c.resolved)))
            << c.locale << ": " << result.value("LOADED").toStdString();
    }
}

TEST(Translations, ResourcesHoldEnglishAndBothChineseScripts)
{
    const QStringList available = TranslationUtils::TranslationUtils_EnumerateAppTranslationsToList(":/translations", "Vornidex");
    EXPECT_EQ(QSet<QString>(available.begin(), available.end()), (QSet<QString>{"en", "zh_CN", "zh_TW"}));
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
    for (const char *name : {"Vornidex_zh.qm", "Vornidex_zh_CN.qm", "Vornidex_en.qm", "Vornidex_de_DE.QM",
                             "Vornidex_de_AT.qm", "Vornidex_fr.qm.txt", "Other_fr.qm", "_ja.qm", "Vornidex.qm",
                             "readme.txt"}) {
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

// The window, the language names and the port and debug dialogs are translated completely into
// both Chinese scripts. The .ts files checked are those the build brought up to date with every
// text of the sources.
TEST(Translations, ChineseCoversTheWindowAndItsDialogs)
{
    const QStringList contexts = {"MainWindow", "QObject", "SelectPortDialog", "ShowCmdDialog"};
    for (const char *language : {"zh_CN", "zh_TW"}) {
        QFile file(QStringLiteral(VORNIDEX_BINARY_DIR "/ui/resources/ts/Vornidex_%1.ts").arg(language));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        int checked = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation") && contexts.contains(context)) {
                const bool unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
                const QString text = xml.readElementText();
                EXPECT_FALSE(unfinished || text.isEmpty())
                    << language << " " << context.toStdString() << ": " << source.toStdString();
                ++checked;
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(checked, 0);
    }
}

} // namespace
