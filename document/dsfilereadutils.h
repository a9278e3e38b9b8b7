#ifndef DSFILEREADUTILS_H
#define DSFILEREADUTILS_H

// The one way the program reads a file that the user chose or that it reads at start.
//
// The path may name anything: a pipe whose writer never comes, a device that never ends, a
// sparse file of gigabytes. The file is opened without blocking, and refused at once when it is
// not a regular file or when its size is past what the caller will take; only then is it read,
// and never past that size even when it grows while it is read.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What one read may take at most: a byte array holds less than 2 GB.
constexpr qint64 kDSFileReadUtils_MaxBytes = qint64(1) << 30;

// True, with the file's whole content in *bytes, when the path names a regular file (a symbolic
// link to one counts) of at most maxBytes bytes. On failure *message (when given) is a whole
// sentence for the user that names the file and, for a size, the limit.
bool DSFileReadUtils_ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray *bytes,
                                     QString *message = nullptr);

// True when the path names a regular file (through links) of at most maxBytes bytes, for readers
// that open the file themselves; checked the same way, without blocking on a pipe.
bool DSFileReadUtils_CheckRegularFile(const QString &path, qint64 maxBytes, QString *message = nullptr);

#endif
