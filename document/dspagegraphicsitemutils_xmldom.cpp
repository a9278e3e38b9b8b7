#include "document/dspagegraphicsitemutils_xmldom.h"

#include "document/dscaps.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QSet>
#include <QVector>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// Deeper than any label file (root, list, item, table part, cell, record, value). QDom frees
// and searches its trees recursively, so a crafted deep nesting would otherwise overflow the
// stack.
constexpr int kMaxElementDepth = 64;

const QString kEncodingAttribute = QStringLiteral("encoding");
const QString kEncodingUtf16Base64 = QStringLiteral("utf16le-base64");

// Characters that XML 1.0 can carry in text: tab, line feed, carriage return (the serialiser
// writes it as a character reference), U+0020..U+D7FF, U+E000..U+FFFD and paired surrogates.
bool textNeedsEncoding(const QString &text)
{
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const ushort c = text.at(i).unicode();
        if (c == 0x9 || c == 0xA || c == 0xD)
            continue;
        if (c < 0x20 || c == 0xFFFE || c == 0xFFFF)
            return true;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
                ++i;
                continue;
            }
            return true;
        }
        if (QChar::isLowSurrogate(c))
            return true;
    }
    return false;
}

QString encodeUtf16Base64(const QString &text)
{
    QByteArray raw;
    raw.reserve(text.size() * 2);
    for (const QChar ch : text) {
        raw.append(char(ch.unicode() & 0xFF));
        raw.append(char(ch.unicode() >> 8));
    }
    return QString::fromLatin1(raw.toBase64());
}

QString decodeUtf16Base64(const QString &text)
{
    const QByteArray raw = QByteArray::fromBase64(text.trimmed().toLatin1());
    QString out;
    out.reserve(raw.size() / 2);
    for (int i = 0; i + 1 < raw.size(); i += 2)
        out.append(QChar(ushort(uchar(raw.at(i)) | (uchar(raw.at(i + 1)) << 8))));
    return out;
}

// Whether our own reader accepts name as an element name, so that what the writer lets pass
// is exactly what reads back.
bool isReadableElementName(const QString &name)
{
    if (name.isEmpty())
        return false;
    QXmlStreamReader reader(QLatin1Char('<') + name + QStringLiteral("/>"));
    bool nameMatches = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && !nameMatches)
            nameMatches = reader.qualifiedName() == name && reader.attributes().isEmpty();
    }
    return nameMatches && !reader.hasError();
}

bool hasChildElement(const QDomElement &element)
{
    return !element.firstChildElement().isNull();
}

// Every element of the document in document order. Collected once, because a live element
// list is rebuilt after each change to the tree.
QVector<QDomElement> allElements(const QDomDocument &doc)
{
    QVector<QDomElement> out;
    QDomElement e = doc.documentElement();
    while (!e.isNull()) {
        out.append(e);
        QDomElement next = e.firstChildElement();
        if (next.isNull()) {
            QDomNode up = e;
            while (!up.isNull() && up.nextSiblingElement().isNull())
                up = up.parentNode();
            next = up.isNull() ? QDomElement() : up.nextSiblingElement();
        }
        e = next;
    }
    return out;
}

QString translated(const char *text)
{
    return QCoreApplication::translate("DSPageGraphicsItemUtils", text);
}

} // namespace

bool DSPageGraphicsItemUtils_ParseXmlDocument(const QString &xml, QDomDocument *doc, QString *errorMessage,
                                              int *errorLine, int *errorColumn)
{
    // An element being read: its text is collected until its end or its next child element.
    struct Open {
        QDomElement element;
        QString text;
        bool hasChildElement = false;
        bool encoded = false;
    };
    QXmlStreamReader reader(xml);
    QDomDocument result;
    QVector<Open> open;
    auto flushText = [&](Open &o, bool whitespaceCounts) {
        if (o.text.isEmpty())
            return;
        // Whitespace between child elements is the writer's indentation; whitespace that is an
        // element's whole value (a fill character of " ") is the value.
        if (whitespaceCounts || !o.text.trimmed().isEmpty())
            o.element.appendChild(result.createTextNode(o.text));
        o.text.clear();
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (open.size() >= kMaxElementDepth) {
                reader.raiseError(translated("Elements are nested too deeply."));
                break;
            }
            Open o;
            o.element = result.createElement(reader.qualifiedName().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &a : attributes) {
                if (a.qualifiedName() == kEncodingAttribute && a.value() == kEncodingUtf16Base64)
                    o.encoded = true;
                else
                    o.element.setAttribute(a.qualifiedName().toString(), a.value().toString());
            }
            if (open.isEmpty()) {
                result.appendChild(o.element);
            } else {
                Open &parent = open.last();
                flushText(parent, false);
                parent.hasChildElement = true;
                parent.element.appendChild(o.element);
            }
            open.append(o);
            break;
        }
        case QXmlStreamReader::EndElement: {
            Open &o = open.last();
            if (o.hasChildElement) {
                flushText(o, false);
            } else {
                if (o.encoded)
                    o.text = decodeUtf16Base64(o.text);
                flushText(o, true);
            }
            open.removeLast();
            break;
        }
        case QXmlStreamReader::Characters:
            // Text outside the root element carries nothing.
            if (!open.isEmpty())
                open.last().text += reader.text();
            break;
        case QXmlStreamReader::DTD:
            reader.raiseError(translated("A label file has no document type declaration."));
            break;
        case QXmlStreamReader::EntityReference:
            reader.raiseError(translated("Unknown entity reference."));
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        if (errorMessage)
            *errorMessage = reader.errorString();
        if (errorLine)
            *errorLine = int(reader.lineNumber());
        if (errorColumn)
            *errorColumn = int(reader.columnNumber());
        return false;
    }
    *doc = result;
    return true;
}

namespace {

void setBadNameMessage(const QString &name, QString *errorMessage)
{
    if (errorMessage)
        *errorMessage = translated("The key \"%1\" is not a valid XML name; the label was not saved.").arg(name);
}

} // namespace

bool DSPageGraphicsItemUtils_CheckMapKeys(const QMap<QString, QString> &map, QString *errorMessage)
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (!isReadableElementName(it.key())) {
            setBadNameMessage(it.key(), errorMessage);
            return false;
        }
    }
    return true;
}

bool DSPageGraphicsItemUtils_EncodeDocumentValues(QDomDocument &doc, QString *errorMessage)
{
    QSet<QString> checkedNames;
    const QVector<QDomElement> elements = allElements(doc);
    for (QDomElement e : elements) {
        const QString name = e.tagName();
        if (!checkedNames.contains(name)) {
            if (!isReadableElementName(name)) {
                setBadNameMessage(name, errorMessage);
                return false;
            }
            checkedNames.insert(name);
        }
        if (hasChildElement(e))
            continue;
        const QString text = e.text();
        if (!textNeedsEncoding(text))
            continue;
        while (!e.firstChild().isNull())
            e.removeChild(e.firstChild());
        e.appendChild(doc.createTextNode(encodeUtf16Base64(text)));
        e.setAttribute(kEncodingAttribute, kEncodingUtf16Base64);
    }
    return true;
}

void DSPageGraphicsItemUtils_AppendKeyValueElement(QDomDocument &doc, QDomElement &parent, const QString &key,
                                                   const QString &value)
{
    QDomElement e = doc.createElement(key);
    e.appendChild(doc.createTextNode(value));
    parent.appendChild(e);
}

void DSPageGraphicsItemUtils_AppendKeyValueMapElement(QDomDocument &doc, QDomElement &parent, const QString &name,
                                                      const QMap<QString, QString> &map)
{
    QDomElement e = doc.createElement(name);
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        DSPageGraphicsItemUtils_AppendKeyValueElement(doc, e, it.key(), it.value());
    parent.appendChild(e);
}

DSPageGraphicsItemUtils_ElementKeys::DSPageGraphicsItemUtils_ElementKeys(const QDomElement &owner) : owner(owner)
{
    index(QString());
}

DSPageGraphicsItemUtils_ElementKeys DSPageGraphicsItemUtils_ElementKeys::outside(const QString &unsearched) const
{
    DSPageGraphicsItemUtils_ElementKeys keys(QDomElement{});
    keys.owner = owner;
    keys.index(unsearched);
    return keys;
}

void DSPageGraphicsItemUtils_ElementKeys::index(const QString &unsearched)
{
    if (owner.isNull())
        return;
    // Descendants in document order, the owner itself excluded.
    QDomElement e = owner.firstChildElement();
    while (!e.isNull()) {
        const QString name = e.tagName();
        Entry &entry = entries[name];
        if (entry.count++ == 0)
            entry.first = e;
        QDomElement next = name == unsearched ? QDomElement() : e.firstChildElement();
        if (next.isNull()) {
            QDomElement up = e;
            while (up != owner && up.nextSiblingElement().isNull())
                up = up.parentNode().toElement();
            next = up == owner ? QDomElement() : up.nextSiblingElement();
        }
        e = next;
    }
}

QDomElement DSPageGraphicsItemUtils_ElementKeys::element(const QString &key) const
{
    const auto it = entries.constFind(key);
    return it != entries.constEnd() && it->count == 1 ? it->first : QDomElement();
}

QString DSPageGraphicsItemUtils_GetElementValue(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                                const QString &defaultValue)
{
    const QDomElement e = keys.element(key);
    return e.isNull() ? defaultValue : e.text();
}

QMap<QString, QString> DSPageGraphicsItemUtils_GetElementMap(const DSPageGraphicsItemUtils_ElementKeys &keys,
                                                             const QString &name)
{
    QMap<QString, QString> map;
    const QDomElement m = keys.element(name);
    for (QDomElement e = m.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        map.insert(e.tagName(), e.text());
    return map;
}

QString DSPageGraphicsItemUtils_RealToText(double value)
{
    return QString::asprintf("%f", value);
}

QString DSPageGraphicsItemUtils_IntToText(int value)
{
    return QString::asprintf("%d", value);
}

QString DSPageGraphicsItemUtils_ColorToText(const QColor &color)
{
    return QString::asprintf("0x%08X", color.rgb());
}

QString DSPageGraphicsItemUtils_ImageToText(const QImage &image)
{
    if (image.isNull())
        return QString();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

double DSPageGraphicsItemUtils_GetElementReal(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                              double defaultValue, double lo, double hi)
{
    const QDomElement e = keys.element(key);
    double v = defaultValue;
    if (!e.isNull()) {
        bool ok = false;
        v = e.text().toDouble(&ok);
        // "nan", "inf" and overflowing exponents come back non-finite: the default, not 0.
        if (!std::isfinite(v))
            v = defaultValue;
        else if (!ok)
            v = 0.0;
    }
    return DSCaps::clampFinite(v, lo, hi, DSCaps::clamp(defaultValue, lo, hi));
}

int DSPageGraphicsItemUtils_GetElementInt(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                          int defaultValue)
{
    const QDomElement e = keys.element(key);
    if (e.isNull())
        return defaultValue;
    bool ok = false;
    const int v = e.text().toInt(&ok, 10);
    return ok ? v : 0;
}

int DSPageGraphicsItemUtils_GetElementIntClamped(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                                 int defaultValue, int lo, int hi)
{
    return DSCaps::clamp(DSPageGraphicsItemUtils_GetElementInt(keys, key, defaultValue), lo, hi);
}

bool DSPageGraphicsItemUtils_GetElementBool(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                            bool defaultValue)
{
    return DSPageGraphicsItemUtils_GetElementInt(keys, key, defaultValue ? 1 : 0) != 0;
}

QColor DSPageGraphicsItemUtils_GetElementColor(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                               const QString &defaultValue)
{
    QString text = DSPageGraphicsItemUtils_GetElementValue(keys, key, defaultValue);
    text.remove(QStringLiteral("0x"));
    bool ok = false;
    const uint rgb = text.toUInt(&ok, 16);
    return ok ? QColor::fromRgb(QRgb(rgb | 0xFF000000u)) : QColor(Qt::black);
}

QSize DSPageGraphicsItemUtils_TextToImageSize(const QString &text)
{
    if (text.isEmpty())
        return QSize();
    QByteArray data = QByteArray::fromBase64(text.toLatin1());
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QSize();
    return QImageReader(&buffer).size();
}

QImage DSPageGraphicsItemUtils_TextToImage(const QString &text)
{
    if (text.isEmpty())
        return QImage();
    QByteArray data = QByteArray::fromBase64(text.toLatin1());
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    // The stated size decides before any pixel memory is taken; a format that cannot state its
    // size is not decoded at all.
    const QSize size = reader.size();
    if (!size.isValid() || !DSCaps::imageSizeOk(size.width(), size.height())
        || !DSCaps::pictureAreaOk(size.width(), size.height()))
        return QImage();
    QImage image;
    if (!reader.read(&image))
        return QImage();
    if (!DSCaps::imageSizeOk(image.width(), image.height()))
        return QImage();
    return image;
}

QImage DSPageGraphicsItemUtils_GetElementImage(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key)
{
    return DSPageGraphicsItemUtils_TextToImage(DSPageGraphicsItemUtils_GetElementValue(keys, key, QString()));
}
