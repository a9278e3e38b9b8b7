#ifndef DIALOGLANGUAGE_H
#define DIALOGLANGUAGE_H

// For tests of how dialogs lay out their texts: one of the program's own translations installed
// for the helper's lifetime (make the dialog after it), and a picture of a widget saved into the
// build folder for people to look at (never compared).

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTranslator>
#include <QWidget>

class ProgramLanguage
{
public:
    explicit ProgramLanguage(const QString &shortName)
    {
        loaded = translator.load(QStringLiteral(":/translations/Vornidex_%1.qm").arg(shortName));
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    ~ProgramLanguage()
    {
        if (loaded)
            QCoreApplication::removeTranslator(&translator);
    }
    ProgramLanguage(const ProgramLanguage &) = delete;
    ProgramLanguage &operator=(const ProgramLanguage &) = delete;

    bool isLoaded() const { return loaded; }

private:
    QTranslator translator;
    bool loaded = false;
};

// Saves build/screenshots/<name>.png; returns the path, or an empty string when it failed.
inline QString SaveScreenshot(QWidget *widget, const QString &name)
{
    const QString dir = QStringLiteral(VORNIDEX_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    return widget->grab().save(path) ? path : QString();
}

#endif
