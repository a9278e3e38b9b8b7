#ifndef CROSSPLATFORMUTILS_H
#define CROSSPLATFORMUTILS_H

// Functions whose phone builds differ from this desktop build: sharing a text file, vibrating,
// the status bar height, and a few text and file conversions. Nothing in the desktop program
// calls them; they keep the surface the same across builds.

#include <QByteArray>
#include <QImage>
#include <QString>

// Asks for a path with the save dialog (suggested name and its extension as the filter) and
// writes the text there in UTF-8 with a byte-order mark. The extension of the suggested name is
// appended when the chosen path lacks it. A file that cannot be written is left as it was.
void Utils_Desktop_ShareFileFromText(const QString &fileName, const QString &text, const QString &title);
// The phone builds hand the file to the system's share sheet; here it is the save dialog.
void Utils_ShareFileFromText(const QString &fileName, const QString &text, const QString &mimeType,
                             const QString &title);

// Does nothing on the desktop.
void Utils_Vibrate(int milliseconds);
// No system status bar overlaps a desktop window: always 0.
int Utils_GetStatusBarHeight();

// The text as 32-bit characters (UCS-4) followed by a 32-bit zero; empty when it cannot be
// allocated.
QByteArray Utils_QStringToWCharArray(const QString &text);
// The text in the printer codec "GBK"; empty when the codec is missing.
QByteArray Utils_QStringToGBKByteArray(const QString &text);
// Copies the text, in the local 8-bit encoding, into a fixed field of `size` bytes: the whole
// field is zeroed, at most size - 1 bytes are copied (a multi-byte character may be cut), and
// the count copied is returned. A null field or a size of 0 copies nothing.
int Utils_SaveQStringToLocal8BitCharArray(const QString &text, char *dst, unsigned int size);

// PCX is a phone-build format only: empty array and null image here.
QByteArray Utils_QImageToPCXByteArray(const QImage &image);
QImage Utils_PCXByteArrayToQImage(const QByteArray &data);

// Writes the text in "GBK"; the file is replaced only when every byte was written. Returns
// whether it was.
bool Utils_SaveStringToFileUsingGBK(const QString &path, const QString &text);
// The whole file read as "GBK"; empty when it cannot be opened, is no regular file or is longer
// than the longest form a printer keeps (kWorkThreadFormContentBytes).
QString Utils_ReadStringFromFileUsingGBK(const QString &path);

#endif
