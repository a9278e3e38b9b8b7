#include "app/settingsutils.h"

#include "app/translationutils.h"

#include <QLocale>
#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <cstring>

namespace {

const char kLanguageKey[] = "/Language/UILanguage";
const char kFontTypeKey[] = "/EditText/FontType";
const char kFontNameKey[] = "/EditText/FontName";

bool isKnownLanguage(const QString &name)
{
    TranslationUtils table;
    table.RefreshTranslationInfoList();
    return std::any_of(table.translationInfoList.cbegin(), table.translationInfoList.cend(),
                       [&name](const TranslationInfo &info) { return info.shortName == name; });
}

} // namespace

QString SettingsUtils::Utils_GetLanguageFromSettings(QSettings *settings)
{
    const QVariant value = settings->value(QLatin1String(kLanguageKey));
    if (value.type() != QVariant::String)
        return QString();
    const QString language = value.toString();
    return isKnownLanguage(language) ? language : QString();
}

void SettingsUtils::Utils_SaveLanguageToSettings(QSettings *settings, const QString &language)
{
    settings->setValue(QLatin1String(kLanguageKey), language);
    settings->sync();
}

void SettingsUtils::Utils_LoadEditTextFontFromSettings(QSettings *settings, int *fontType, QString *fontName)
{
    const QLocale::Language language = QLocale::system().language();
    const int defaultType = (language == QLocale::Chinese || language == QLocale::English) ? 0 : 1;
    bool ok = false;
    const int stored = settings->value(QLatin1String(kFontTypeKey), QString::number(defaultType)).toInt(&ok);
    if (fontType)
        *fontType = (ok && (stored == 0 || stored == 1)) ? stored : defaultType;
    if (fontName) {
        const QVariant name = settings->value(QLatin1String(kFontNameKey));
        *fontName = name.type() == QVariant::String ? name.toString() : QString();
    }
}

int SettingsUtils::Utils_SaveQStringToLocal8BitCharArray(const QString &text, char *dst, unsigned int size)
{
    if (!dst || size == 0)
        return 0;
    const QByteArray bytes = text.toLocal8Bit();
    std::memset(dst, 0, size);
    const int count = int(std::min<qsizetype>(bytes.size(), qsizetype(size) - 1));
    std::memcpy(dst, bytes.constData(), size_t(count));
    return count;
}
