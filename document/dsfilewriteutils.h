#ifndef DSFILEWRITEUTILS_H
#define DSFILEWRITEUTILS_H

// The one way the program writes a file: whole or not at all.
//
// The bytes go to a new file beside the target, every write is checked, the data is synced to
// the device and closed with its errors checked, and only then does a rename put it in the
// target's place. A failure at any step removes the new file and leaves the old one as it was.
// (QSaveFile is not used: it buffers small writes and, when the buffer's flush fails on a full
// disk, still commits an empty file and reports success; and it writes through a symbolic link
// to the link's target.)
//
// A symbolic link at the target is replaced by the file, never written through. An existing
// regular file keeps its permissions. A target that is a folder or any other kind of file is
// refused.

#include <QByteArray>
#include <QString>

// True when the file now holds exactly the bytes. On failure *reason (when given) is the
// system's text for what went wrong, e.g. "No space left on device".
bool DSFileWriteUtils_WriteWholeFile(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

// True when something other than a folder is at the path: a file, a symbolic link (even one
// whose target is missing) or a special file. A save asks before it replaces one.
bool DSFileWriteUtils_Occupied(const QString &path);

#endif
