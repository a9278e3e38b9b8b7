#ifndef SETTINGSUTILS_H
#define SETTINGSUTILS_H

// The program's few persistent settings under fixed keys of one QSettings store: the port
// configuration, the interface language and the text-font defaults of new text items. A stored
// value of the wrong type or out of range reads as the key's default, never as garbage.

#include "app/workthreadtypes.h"

#include <QString>
#include <QtGlobal>

class QSettings;

// The most a settings file may have: the program's own keys take a few kilobytes.
constexpr qint64 kSettingsUtilsMaxFileBytes = 1 << 20;

class SettingsUtils
{
public:
    // The store QSettings(organization, application) opens, checked first: every file Qt reads
    // for it (the user's and the system's, each for the application and for the organisation)
    // must be a regular file of at most kSettingsUtilsMaxFileBytes, or not be there. Otherwise
    // none of them is opened (a pipe would stop the program in open() before its window shows,
    // and a write would wait on it too): the store holds the defaults in memory only and is never
    // written, *refusal (else empty) names the file and why, and Utils_SyncSettings fails on it
    // with that text. The caller owns the store.
    static QSettings *Utils_OpenSettings(const QString &organization, const QString &application, QString *refusal);

    // The 25 "/Port/..." keys; loading sets every field. A missing key, a value of the wrong type,
    // an unknown port kind or a rate or port number out of range loads as empty text or 0;
    // texts are cut to 299 bytes. Saving flushes the store (see Utils_SyncSettings).
    static void Utils_LoadNZIOPortConfigurationFromSettings(QSettings *settings, sNZIOPortConfiguration *port);
    static bool Utils_SaveNZIOPortConfigurationToSettings(QSettings *settings, sNZIOPortConfiguration *port,
                                                          QString *error = nullptr);

    // The language short name, or empty (follow the system). A name the language table does
    // not know reads as empty.
    static QString Utils_GetLanguageFromSettings(QSettings *settings);
    static bool Utils_SaveLanguageToSettings(QSettings *settings, const QString &language, QString *error = nullptr);

    // Writes the store's changes to its file. Qt's own writer can lose a write that fails only at
    // its last flush (a full disk) and still put the empty file in the old one's place, so the
    // file is read back: when a key did not reach it, the old file's bytes are put back and false
    // is returned with *error naming the file and the reason (a read-only file system, a full
    // one, or else a failing device). A file that has become something other than a regular file
    // is not written at all.
    static bool Utils_SyncSettings(QSettings *settings, QString *error = nullptr);

    // fontType 0 (printer font) or 1 (system font); the default is 0 when the system language is
    // Chinese or English, else 1.
    static void Utils_LoadEditTextFontFromSettings(QSettings *settings, int *fontType, QString *fontName);

    // Zero-fills all `size` bytes of dst and copies at most size - 1 bytes of the text in the
    // local 8-bit encoding (a longer text may be cut inside a character); returns the count.
    static int Utils_SaveQStringToLocal8BitCharArray(const QString &text, char *dst, unsigned int size);
};

#endif
