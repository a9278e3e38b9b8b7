#ifndef TRUETYPEFONTUTILS_H
#define TRUETYPEFONTUTILS_H

// The built-in TrueType font, linked into the program's read-only data at build time.

#include <QString>

// The font's bytes (a font collection; the renderer uses face 0) and their count. The name is
// ignored: there is one built-in font.
const unsigned char *TrueTypeFontUtils_GetFontByName(const QString &name, long *size);

#endif
