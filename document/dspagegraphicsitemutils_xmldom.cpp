/*
 * Turns label-file XML into a tree of nodes and reads typed values from the elements below a
 * chosen owner. Decoded text has its tags measured against limits, then passes through Qt's stream
 * reader into the tree builder; raw bytes try a quicker scanner first and fall back to that path.
 * From the finished tree, an index of the owner's descendants by name is built once, and the value
 * readers look keys up through it, so a missing or repeated key gives the default. The index
 * stores node positions, so it holds only for the tree as it stood when indexed.
 */
#include "document/dspagegraphicsitemutils_xmldom.h"

#include "document/dscaps.h"
#include "document/dspagegraphicsitemutils_xmlscan.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Whether our own reader accepts name as an element name, so that what the writer lets pass
// is exactly what reads back.
bool isReadableElementName(const QString &name)
{
    if (name.isEmpty())
        return false;
    // Parses the name as an empty element, so the reader's own rules decide: "a " comes back as
    // "a" and does not match, and "1a" is a parse error.
    QXmlStreamReader reader(QLatin1Char('<') + name + QStringLiteral("/>"));
    bool nameMatches = false;
    // Reads on after the start element, because hasError() covers only what has been read so far.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && !nameMatches)
            nameMatches = reader.qualifiedName() == name && reader.attributes().isEmpty();
    }
    return nameMatches && !reader.hasError();
}

void setLimitRefusal(const QString &message, QString *errorMessage, int *errorLine, int *errorColumn)
{
    if (errorMessage)
        *errorMessage = message;
    if (errorLine)
        *errorLine = 0;
    if (errorColumn)
        *errorColumn = 0;
}

QString nameTooLongMessage()
{
    return QCoreApplication::translate("DSPageGraphicsItemUtils",
                                       "An element name is longer than the %1 characters a name may have.")
        .arg(DSCaps::kMaxElementNameLength);
}

// The parse itself, on a reader set up by the caller.
bool readTree(QXmlStreamReader &reader, DSPageGraphicsItemUtils_XmlTree *tree, QString *errorMessage, int *errorLine,
              int *errorColumn)
{
    using Builder = DSPageGraphicsItemUtils_XmlTreeBuilder;
    Builder builder(0);
    // A limit on the whole file refuses it without a position, as the scanner does.
    bool wholeFileLimit = false;
    // raiseError() makes atEnd() true, so each refusal below ends the loop and comes out through
    // hasError(), the same way as malformed text.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // The attributes belong to the current start element, so the writer's mark is looked
            // up now and handed to the builder with the name; other attributes are ignored.
            bool encoded = false;
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &a : attributes) {
                if (a.qualifiedName() == kDSPageGraphicsItemUtils_EncodingAttribute
                    && a.value() == kDSPageGraphicsItemUtils_EncodingUtf16Base64)
                    encoded = true;
            }
            const Builder::Start start = builder.startElement(reader.qualifiedName(), encoded);
            switch (start) {
            case Builder::Start::TooManyItems:
            case Builder::Start::TooManyVariables:
                reader.raiseError(Builder::limitMessage(start));
                wholeFileLimit = true;
                break;
            case Builder::Start::TooDeep:
                reader.raiseError(
                    QCoreApplication::translate("DSPageGraphicsItemUtils", "Elements are nested too deeply."));
                break;
            case Builder::Start::NameTooLong:
                reader.raiseError(nameTooLongMessage());
                break;
            default:
                break;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            builder.endElement();
            break;
        // One element's text can come in several tokens, for example around a CDATA section, so
        // the builder has to join the pieces.
        case QXmlStreamReader::Characters:
            builder.characters(reader.text());
            break;
        case QXmlStreamReader::DTD:
            reader.raiseError(QCoreApplication::translate("DSPageGraphicsItemUtils",
                                                          "A label file has no document type declaration."));
            break;
        // Predefined entities such as amp and lt arrive already resolved as characters; this token
        // is left for names the reader cannot resolve.
        case QXmlStreamReader::EntityReference:
            reader.raiseError(QCoreApplication::translate("DSPageGraphicsItemUtils", "Unknown entity reference."));
            break;
        default:
            break;
        }
    }
    // On an error the caller's tree is left as it was, since it is assigned only after the whole
    // text has been read.
    if (reader.hasError()) {
        if (errorMessage)
            *errorMessage = reader.errorString();
        if (errorLine)
            *errorLine = wholeFileLimit ? 0 : int(reader.lineNumber());
        if (errorColumn)
            *errorColumn = wholeFileLimit ? 0 : int(reader.columnNumber());
        return false;
    }
    *tree = builder.take();
    return true;
}

enum class TagLimit { None, NameTooLong, TooManyAttributes };

// The first limit a start tag passes (a name longer than DSCaps::kMaxElementNameLength, more than
// DSCaps::kMaxElementAttributes attributes), in one pass over the characters before Qt's reader
// sees them: that reader compares each attribute with every earlier one of its element (one
// element of a million attributes would take minutes) and copies a name of millions of
// characters around. An attribute is counted by its '='; comments, CDATA sections, processing
// instructions and quoted values are stepped over. On text that is no XML the count may be off,
// which the reader then reports as the error it is.
template <typename Char>
TagLimit firstTagLimit(const Char *p, const Char *end)
{
    // Moves p itself past the closing text. If that is not found, p ends up at end and the scan
    // finishes without reporting a limit.
    auto skipPast = [&](const char *close) {
        const int n = int(std::strlen(close));
        for (; p < end; ++p) {
            if (end - p >= n && std::equal(close, close + n, p, [](char a, Char b) { return Char(a) == b; })) {
                p += n;
                return;
            }
        }
    };
    // Only looks ahead; p stays where it is, just after the '<'.
    auto startsWith = [&](const char *text) {
        const int n = int(std::strlen(text));
        return end - p >= n && std::equal(text, text + n, p, [](char a, Char b) { return Char(a) == b; });
    };
    auto endsName = [](Char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '>' || c == '/' || c == '<';
    };
    while (p < end) {
        if (*p++ != Char('<'))
            continue;
        if (startsWith("!--")) {
            skipPast("-->");
        } else if (startsWith("![CDATA[")) {
            skipPast("]]>");
        } else if (startsWith("?")) {
            skipPast("?>");
        } else if (startsWith("!") || startsWith("/")) {
            // Nothing is measured in an end tag or a declaration; the outer loop goes on to the
            // next '<'. A document type declaration is refused later by readTree().
            continue;
        } else {
            const Char *name = p;
            while (p < end && !endsName(*p))
                ++p;
            // A name of exactly the limit passes; one more character is too long.
            if (p - name > DSCaps::kMaxElementNameLength)
                return TagLimit::NameTooLong;
            int attributes = 0;
            // Stops at '>' or '<' without consuming it, so a '<' inside a broken tag is still seen
            // by the outer loop as the start of the next tag.
            while (p < end && *p != Char('>') && *p != Char('<')) {
                const Char c = *p++;
                if (c == Char('"') || c == Char('\'')) {
                    // Signs inside quotes do not count: a="x=1>2" is one attribute and its '>'
                    // does not end the tag.
                    while (p < end && *p != c)
                        ++p;
                    // Steps over the closing quote, but adds 0 when the text ended inside the
                    // value, so p cannot pass end.
                    p += p < end;
                } else if (c == Char('=') && ++attributes > DSCaps::kMaxElementAttributes) {
                    return TagLimit::TooManyAttributes;
                }
            }
        }
    }
    return TagLimit::None;
}

// A text past a tag limit is refused before it is read, so the refusal has no position.
template <typename Char>
bool withinTagLimits(const Char *begin, const Char *end, QString *errorMessage, int *errorLine, int *errorColumn)
{
    const TagLimit limit = firstTagLimit(begin, end);
    if (limit == TagLimit::None)
        return true;
    setLimitRefusal(limit == TagLimit::NameTooLong
                        ? nameTooLongMessage()
                        : QCoreApplication::translate("DSPageGraphicsItemUtils",
                                                      "An element has more than the %1 attributes an element may have.")
                              .arg(DSCaps::kMaxElementAttributes),
                    errorMessage, errorLine, errorColumn);
    return false;
}

} // namespace

bool DSPageGraphicsItemUtils_ParseXmlDocument(const QString &xml, DSPageGraphicsItemUtils_XmlTree *tree,
                                              QString *errorMessage, int *errorLine, int *errorColumn)
{
    // Has to come before the reader is created and run, since the check is there to keep costly
    // tags away from it.
    if (!withinTagLimits(xml.utf16(), xml.utf16() + xml.size(), errorMessage, errorLine, errorColumn))
        return false;
    QXmlStreamReader reader(xml);
    return readTree(reader, tree, errorMessage, errorLine, errorColumn);
}

bool DSPageGraphicsItemUtils_ParseXmlDocument(const QByteArray &utf8, DSPageGraphicsItemUtils_XmlTree *tree,
                                              QString *errorMessage, int *errorLine, int *errorColumn)
{
    // Filled when the scanner stopped at a limit. After any other refusal it stays empty and the
    // text goes straight to Qt's reader below, which also supplies the error message.
    QString limitMessage;
    if (DSPageGraphicsItemUtils_ScanPlainXml(utf8, tree, &limitMessage))
        return true;
    // Refused where the scanner passed a limit, as Qt's reader would refuse it after decoding the
    // whole file first, unless a tag limit, which that reader checks before, may lie past it: names
    // are measured here in bytes, never fewer than the UTF-16 units Qt's reader measures.
    if (!limitMessage.isEmpty()) {
        const auto *bytes = reinterpret_cast<const uchar *>(utf8.constData());
        // A false result here may be due to counting bytes alone: a letter of two UTF-8 bytes is
        // one UTF-16 unit, so a name can be over the limit in bytes and within it in units. The
        // call at the end then measures the decoded text and decides.
        if (withinTagLimits(bytes, bytes + utf8.size(), nullptr, nullptr, nullptr)) {
            setLimitRefusal(limitMessage, errorMessage, errorLine, errorColumn);
            return false;
        }
    }
    return DSPageGraphicsItemUtils_ParseXmlDocument(QString::fromUtf8(utf8), tree, errorMessage, errorLine,
                                                    errorColumn);
}

bool DSPageGraphicsItemUtils_ParseXmlDocument(const QString &xml, QDomDocument *doc, QString *errorMessage,
                                              int *errorLine, int *errorColumn)
{
    DSPageGraphicsItemUtils_XmlTree tree;
    if (!DSPageGraphicsItemUtils_ParseXmlDocument(xml, &tree, errorMessage, errorLine, errorColumn))
        return false;
    // Built apart and assigned at the end, so a failed parse leaves the caller's document alone. A
    // tree without elements gives an empty document.
    QDomDocument result;
    if (!tree.isEmpty())
        result.appendChild(tree.toDomElement(tree.documentElement(), result));
    *doc = result;
    return true;
}

namespace {

void setBadNameMessage(const QString &name, QString *errorMessage)
{
    if (errorMessage)
        *errorMessage = QCoreApplication::translate("DSPageGraphicsItemUtils",
                                                    "The key \"%1\" is not a valid XML name; the label was not saved.")
                            .arg(DSPageGraphicsItemUtils_ElideForMessage(name));
}

} // namespace

QString DSPageGraphicsItemUtils_ElideForMessage(const QString &text)
{
    constexpr int kMaxLength = 200;
    if (text.size() <= kMaxLength)
        return text;
    // Leaves room for the ellipsis: 199 characters plus one make 200. If the 199th is the first
    // half of a surrogate pair, 198 are kept and the result has 199.
    int cut = kMaxLength - 1;
    if (text.at(cut - 1).isHighSurrogate())
        --cut; // not between the halves of a pair
    return text.left(cut) + QChar(0x2026);
}

bool DSPageGraphicsItemUtils_CheckMapKeys(const QMap<QString, QString> &map, QString *errorMessage)
{
    // Stops at the first bad key in the map's order, so the message names one key even when
    // several are bad. An empty map passes.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        // The reader refuses a longer name, as it measures it: in UTF-16 units.
        if (it.key().size() > DSCaps::kMaxElementNameLength) {
            if (errorMessage)
                *errorMessage =
                    QCoreApplication::translate(
                        "DSPageGraphicsItemUtils",
                        "The key \"%1\" is longer than the %2 characters a key may have; the label was not saved.")
                        .arg(DSPageGraphicsItemUtils_ElideForMessage(it.key()))
                        .arg(DSCaps::kMaxElementNameLength);
            return false;
        }
        // The length is checked separately above because this test sets no limit of its own, and
        // coming first it also spares parsing a huge key.
        if (!isReadableElementName(it.key())) {
            setBadNameMessage(it.key(), errorMessage);
            return false;
        }
    }
    return true;
}

DSPageGraphicsItemUtils_ElementKeys::DSPageGraphicsItemUtils_ElementKeys(
    const DSPageGraphicsItemUtils_XmlElement &owner)
    : owner(owner)
{
    // kNoName stands for no element name, so nothing is left out and the whole subtree is indexed.
    index(DSPageGraphicsItemUtils_XmlTree::kNoName);
}

DSPageGraphicsItemUtils_ElementKeys DSPageGraphicsItemUtils_ElementKeys::outside(const QString &unsearched) const
{
    // Starts from a null owner, for which the constructor's index() returns at once; the real
    // owner is set afterwards so that the subtree is walked only with the exclusion in force.
    // index() expects an empty table, which this also ensures.
    DSPageGraphicsItemUtils_ElementKeys keys(DSPageGraphicsItemUtils_XmlElement{});
    keys.owner = owner;
    keys.index(owner.isNull() ? DSPageGraphicsItemUtils_XmlTree::kNoName : owner.tree->nameId(unsearched));
    return keys;
}

void DSPageGraphicsItemUtils_ElementKeys::index(int unsearched)
{
    if (owner.isNull())
        return;
    // The owner's descendants follow it in document order; an unsearched element's own
    // descendants are skipped whole.
    const DSPageGraphicsItemUtils_XmlTree &tree = *owner.tree;
    // One past the owner's last descendant, so the loop below covers the subtree without
    // recursion.
    const int end = tree.node(owner.index).end;
    auto forEachKey = [&](auto &&take) {
        for (int i = owner.index + 1; i < end;) {
            const auto &node = tree.node(i);
            // Nodes without a name are no keys and are stepped over.
            if (node.name < 0) {
                ++i;
                continue;
            }
            take(node.name, i);
            // The unsearched element has been taken by now, so it stays a key itself; only the
            // jump to its end leaves out what lies below it.
            i = node.name == unsearched ? node.end : i + 1;
        }
    };
    // Counts elements, not distinct names, so repeated names only make the table roomier than
    // needed.
    int keys = 0;
    forEachKey([&](int, int) { ++keys; });
    // Starts at the inline capacity of 128 and doubles, which keeps the size a power of two, as
    // the mask requires. With 64 keys 128 slots are enough; with 100 keys it takes 256.
    int size = keySlots.capacity();
    while (size < 2 * keys)
        size *= 2;
    keySlots.resize(size);
    const uint mask = uint(size - 1);
    forEachKey([&](int name, int i) {
        // Probes slot after slot from the hashed position, wrapping through the mask. It ends
        // because at least half of the slots stay free.
        for (uint h = uint(name) * 2654435761u;; ++h) {
            Slot &slot = keySlots[int(h & mask)];
            // A free slot is claimed with count 0 and then matches the test below, which raises it
            // to 1. Later elements of the same name raise the count but leave first alone.
            if (slot.name < 0) {
                slot.name = name;
                slot.first = i;
            }
            if (slot.name == name) {
                ++slot.count;
                return;
            }
        }
    });
}

// Must hash and step exactly as index() does, or stored names are missed. Slots are not freed
// after indexing, so reaching a free one proves the name absent.
const DSPageGraphicsItemUtils_ElementKeys::Slot *DSPageGraphicsItemUtils_ElementKeys::find(int name) const
{
    if (keySlots.isEmpty())
        return nullptr;
    const uint mask = uint(keySlots.size() - 1);
    for (uint h = uint(name) * 2654435761u;; ++h) {
        const Slot &slot = keySlots[int(h & mask)];
        if (slot.name == name)
            return &slot;
        if (slot.name < 0)
            return nullptr;
    }
}

DSPageGraphicsItemUtils_XmlElement DSPageGraphicsItemUtils_ElementKeys::element(const QString &key) const
{
    if (owner.isNull())
        return {};
    // Names are compared as ids of the tree; a key the tree has no id for cannot be below the
    // owner.
    const int id = owner.tree->nameId(key);
    if (id == DSPageGraphicsItemUtils_XmlTree::kNoName)
        return {};
    const Slot *slot = find(id);
    return slot && slot->count == 1 ? DSPageGraphicsItemUtils_XmlElement(owner.tree, slot->first)
                                    : DSPageGraphicsItemUtils_XmlElement();
}

QString DSPageGraphicsItemUtils_GetElementValue(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                                const QString &defaultValue)
{
    const DSPageGraphicsItemUtils_XmlElement e = keys.element(key);
    // An element that is present but empty gives its empty text, not the default.
    return e.isNull() ? defaultValue : e.text();
}

QMap<QString, QString> DSPageGraphicsItemUtils_GetElementMap(const DSPageGraphicsItemUtils_ElementKeys &keys,
                                                             const QString &name)
{
    QMap<QString, QString> map;
    const DSPageGraphicsItemUtils_XmlElement m = keys.element(name);
    for (auto e = m.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        map.insert(e.tagName(), e.text());
    return map;
}

QString DSPageGraphicsItemUtils_ImageToText(const QImage &image)
{
    // Readers take empty text back as a null image, so the two directions agree.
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
    const DSPageGraphicsItemUtils_XmlElement e = keys.element(key);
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
    // The bounds apply to each outcome, including the default and the 0 for bad text: with lo = 1,
    // "abc" gives 1.
    return DSCaps::clampFinite(v, lo, hi, DSCaps::clamp(defaultValue, lo, hi));
}

int DSPageGraphicsItemUtils_GetElementInt(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                          int defaultValue)
{
    const DSPageGraphicsItemUtils_XmlElement e = keys.element(key);
    if (e.isNull())
        return defaultValue;
    bool ok = false;
    // Whole decimal numbers only: "12.5" and values outside the range of int fail the conversion
    // and give 0, not the default.
    const int v = e.text().toInt(&ok, 10);
    return ok ? v : 0;
}

int DSPageGraphicsItemUtils_GetElementIntClamped(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                                 int defaultValue, int lo, int hi)
{
    // Clamping comes last, so a default outside [lo, hi] is pulled in as well, and bad text read
    // as 0 becomes lo when lo is above 0.
    return DSCaps::clamp(DSPageGraphicsItemUtils_GetElementInt(keys, key, defaultValue), lo, hi);
}

bool DSPageGraphicsItemUtils_GetElementBool(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                            bool defaultValue)
{
    // Any number other than 0 is true. A word is no number, so even "true" reads as 0 and gives
    // false.
    return DSPageGraphicsItemUtils_GetElementInt(keys, key, defaultValue ? 1 : 0) != 0;
}

QColor DSPageGraphicsItemUtils_GetElementColor(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                               const QString &defaultValue)
{
    QString text = DSPageGraphicsItemUtils_GetElementValue(keys, key, defaultValue);
    // The default goes through the same conversion as a stored value. "0xFF8000" becomes "FF8000",
    // and the top byte is then set to FF whatever the text had there; "#FF8000" does not convert
    // and gives black.
    text.remove(QStringLiteral("0x"));
    bool ok = false;
    const uint rgb = text.toUInt(&ok, 16);
    return ok ? QColor::fromRgb(QRgb(rgb | 0xFF000000u)) : QColor(Qt::black);
}

DSPictureBytes DSPageGraphicsItemUtils_TextToPicture(const QString &text)
{
    // fromBase64() by default skips characters outside its alphabet, so line breaks in the text do
    // no harm; whether the bytes are a usable picture is judged by the open call.
    return DSPictureBytesUtils_Open(QByteArray::fromBase64(text.toLatin1()));
}

QImage DSPageGraphicsItemUtils_TextToImage(const QString &text, QByteArray *png)
{
    if (text.isEmpty())
        return QImage();
    const DSPictureBytes picture = DSPageGraphicsItemUtils_TextToPicture(text);
    const QImage image = DSPictureBytesUtils_Decode(picture);
    // The PNG is kept as the decoder read it, without the chunks that were left out: a saved
    // file does not carry them on.
    if (png && !image.isNull() && picture.format == "png")
        *png = picture.bytes;
    return image;
}

QImage DSPageGraphicsItemUtils_GetElementImage(const DSPageGraphicsItemUtils_ElementKeys &keys, const QString &key,
                                               QByteArray *png)
{
    // A missing or repeated key becomes empty text, which gives a null image and leaves png alone.
    return DSPageGraphicsItemUtils_TextToImage(DSPageGraphicsItemUtils_GetElementValue(keys, key, QString()), png);
}
