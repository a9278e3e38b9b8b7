#ifndef SETTINGSUTILS_H
#define SETTINGSUTILS_H

// The program's few persistent settings under fixed keys of one QSettings store: the port
// configuration, the interface language and the text-font defaults of new text items. A stored
// value of the wrong type or out of range reads as the key's default, never as garbage.

#include "app/workthreadtypes.h"

#include <QString>

class QSettings;

class SettingsUtils
{
public:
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
    // is returned with *error naming the file and the reason.
    static bool Utils_SyncSettings(QSettings *settings, QString *error = nullptr);

    // fontType 0 (printer font) or 1 (system font); the default is 0 when the system language is
    // Chinese or English, else 1.
    static void Utils_LoadEditTextFontFromSettings(QSettings *settings, int *fontType, QString *fontName);

    // Zero-fills all `size` bytes of dst and copies at most size - 1 bytes of the text in the
    // local 8-bit encoding (a longer text may be cut inside a character); returns the count.
    static int Utils_SaveQStringToLocal8BitCharArray(const QString &text, char *dst, unsigned int size);
};

#endif
