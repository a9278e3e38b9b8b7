#ifndef DSPAGEGRAPHICSITEMUTILS_XMLDOM_H
#define DSPAGEGRAPHICSITEMUTILS_XMLDOM_H

// The element level of the label file, shared by the frame and the item blocks: parsing that
// keeps every character of a value, the value encodings, and the single-match look-up.

#include "document/dspagegraphicsitemutils_xmltree.h"
#include "document/dspicturebytesutils.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QVarLengthArray>
#include <QString>

// Parses a label file. Unlike QDomDocument::setContent it keeps an element's text also when it is
// whitespace only (a fill character or text of " " must reload as " "); whitespace between
// child elements is indentation and is dropped. Values the writer marked as encoded
// (DSPageGraphicsItemUtils_XmlWriter) come back decoded. A document type declaration is
// refused: a label file never has one, and refusing it rules out entity expansion. Attributes
// carry nothing in a label file and are not kept. False with the parser's message and position
// on any error; a text past a limit on its tags (an element name longer than
// DSCaps::kMaxElementNameLength, more than DSCaps::kMaxElementAttributes attributes on one element)
// is refused before it is read, with a message naming the limit and no position (line 0).
bool DSPageGraphicsItemUtils_ParseXmlDocument(const QString &xml, DSPageGraphicsItemUtils_XmlTree *tree,
                                              QString *errorMessage, int *errorLine, int *errorColumn);
// The one entry for a label file's bytes (UTF-8 without a byte-order mark). Its contract: it gives
// exactly what Qt's reader of the decoded text gives (the function above on QString::fromUtf8 of
// the bytes): the same tree, or the same message and position; the fuzz target of the label file
// checks it on every input. The files the program writes are read by a scanner of our own
// (DSPageGraphicsItemUtils_ScanPlainXml) in about half the time and memory of Qt's reader; every
// other file, and every error, is Qt's reader's.
bool DSPageGraphicsItemUtils_ParseXmlDocument(const QByteArray &utf8, DSPageGraphicsItemUtils_XmlTree *tree,
                                              QString *errorMessage, int *errorLine, int *errorColumn);
// The same, as DOM.
bool DSPageGraphicsItemUtils_ParseXmlDocument(const QString &xml, QDomDocument *doc, QString *errorMessage,
                                              int *errorLine, int *errorColumn);

// Text from a file as a message may show it: at most 200 characters, a longer text cut with an
// ellipsis. A message box with millions of characters stalls the program.
QString DSPageGraphicsItemUtils_ElideForMessage(const QString &text);

// False, with a message naming it, when a key of the map cannot be written as an element name
// that reads back (an empty key would otherwise vanish from the file without a word).
bool DSPageGraphicsItemUtils_CheckMapKeys(const QMap<QString, QString> &map, QString *errorMessage);

// The keys anywhere below one owner element (all descendants, not only children), indexed once:
// a reader that asks for many keys searches the owner's subtree once instead of once per key. A
// key is found only when exactly one element bears it, so a key repeated by a broken file falls
// back to its default instead of picking one at random.
class DSPageGraphicsItemUtils_ElementKeys
{
public:
    explicit DSPageGraphicsItemUtils_ElementKeys(const DSPageGraphicsItemUtils_XmlElement &owner);
    // The single element named key below the owner; null for none or several.
    DSPageGraphicsItemUtils_XmlElement element(const QString &key) const;
    // The same owner's keys, not searched below an element named unsearched (that element itself
    // is still a key): for a block whose keys share their names with those of a list beside it.
    DSPageGraphicsItemUtils_ElementKeys outside(const QString &unsearched) const;

private:
    struct Slot {
        int name = -1; // name id, -1 for a free slot
        int count = 0;
        int first = -1; // node index of the first element so named
    };
    void index(int unsearched);
    const Slot *find(int name) const;

    DSPageGraphicsItemUtils_XmlElement owner;
    // Open addressing by name id, at most half full: an item's few dozen keys fit the inline room,
    // a table's thousands take one allocation.
    QVarLengthArray<Slot, 128> keySlots;
};

QString DSPageGraphicsItemUtils_GetElementValue(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                                const QString &defaultValue);
QMap<QString, QString> DSPageGraphicsItemUtils_GetElementMap(const DSPageGraphicsItemUtils_ElementKeys &keys,
                                                             const QString &name);

// A picture's value: Base64 PNG; empty for a null image.
QString DSPageGraphicsItemUtils_ImageToText(const QImage &image);

// Readers of one key. Text that is no number reads as 0; a value that is not finite takes the
// key's default; the result is then clamped to [lo, hi].
double DSPageGraphicsItemUtils_GetElementReal(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                              double defaultValue, double lo, double hi);
int DSPageGraphicsItemUtils_GetElementInt(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                          int defaultValue);
int DSPageGraphicsItemUtils_GetElementIntClamped(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                                 int defaultValue, int lo, int hi);
bool DSPageGraphicsItemUtils_GetElementBool(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                            bool defaultValue);
// Opaque colour from hexadecimal text with every "0x" removed; opaque black for text that is no
// number.
QColor DSPageGraphicsItemUtils_GetElementColor(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                               const QString &defaultValue);
// Base64 picture decoded through DSPictureBytesUtils (which names the formats taken); a null
// image when the key is missing, the data does not decode, is of another format (SVG, which can
// name other files, or a container that may hold a larger image than it states), or the image's
// stated size is beyond the picture caps (checked before decoding).
// When png is given it receives the PNG that decoded, without the chunks its pixels do not need,
// else nothing.
QImage DSPageGraphicsItemUtils_GetElementImage(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                               QByteArray *png = nullptr);
QImage DSPageGraphicsItemUtils_TextToImage(const QString &text, QByteArray *png = nullptr);
// A Base64 picture judged without decoding it: its format, stated size, or why it is refused.
DSPictureBytes DSPageGraphicsItemUtils_TextToPicture(const QString &text);

#endif
