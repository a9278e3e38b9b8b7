#ifndef DSPAGEGRAPHICSITEMUTILS_XMLWRITER_H
#define DSPAGEGRAPHICSITEMUTILS_XMLWRITER_H

// The label file's writer: the text goes out as UTF-8 in one pass, element by element, into one
// byte array, with no tree built first. The layout is the label file's own: the XML declaration,
// one element a line, indented one space a level; an element without children closes itself,
// a value element holds its text on its line (also when it is empty). A value's "<" and "&", a
// ">" after "]]" and a carriage return are written as references; a value that XML 1.0 cannot
// carry unchanged (control characters, unpaired surrogates, U+FFFE, U+FFFF) is written as the
// Base64 of its UTF-16LE code units with the element marked, so that it reads back exactly.

#include <QByteArray>
#include <QLatin1String>
#include <QMap>
#include <QString>
#include <QVector>

class QDomElement;
class QColor;
class QImage;

class DSPageGraphicsItemUtils_XmlWriter
{
public:
    // Starts the text with prefix (a byte-order mark, or nothing) and the XML declaration.
    explicit DSPageGraphicsItemUtils_XmlWriter(const QByteArray &prefix = QByteArray());

    // An element that holds elements. Names are written as given: the caller checks a name that
    // comes from the user (DSPageGraphicsItemUtils_CheckMapKeys).
    void startElement(QLatin1String name);
    void endElement();

    // Value elements.
    void value(QLatin1String key, const QString &text);
    void value(const QString &key, const QString &text);
    // "%f", whatever the locale.
    void realValue(QLatin1String key, double value);
    // "%d".
    void intValue(QLatin1String key, int value);
    // "0x%08X" of the opaque colour.
    void colorValue(QLatin1String key, const QColor &color);
    // Base64 PNG; empty for a null image. png, when not empty, is the PNG the image was read
    // from and is written as it stands instead of the image encoded anew.
    void imageValue(QLatin1String key, const QImage &image, const QByteArray &png = QByteArray());
    // An element holding one value element a key, in the map's order.
    void mapElement(QLatin1String name, const QMap<QString, QString> &map);
    // An element built as DOM, with everything below it: an element without child nodes closes
    // itself, one whose first child is text is a value, any other holds its child elements.
    void domElement(const QDomElement &element);

    // The text written; the writer is empty afterwards.
    QByteArray take();

private:
    void startElement(const QByteArray &name);
    void beginLine();
    void textValue(const QByteArray &key, const QString &text);
    void asciiValue(QLatin1String key, const char *text, int size);
    void appendEscaped(const QString &text);

    QByteArray out;
    // The names of the open elements, innermost last, for their end tags.
    QVector<QByteArray> open;
    // The innermost open element has no child yet: its start tag still lacks its ">".
    bool startTagOpen = false;
};

#endif
