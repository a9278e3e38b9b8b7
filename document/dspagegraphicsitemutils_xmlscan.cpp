#include "document/dspagegraphicsitemutils_xmlscan.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QTextCodec>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

const QLatin1String kDSPageGraphicsItemUtils_EncodingAttribute("encoding");
const QLatin1String kDSPageGraphicsItemUtils_EncodingUtf16Base64("utf16le-base64");

namespace {

QString decodeUtf16Base64(const QString &text)
{
    const QByteArray raw = QByteArray::fromBase64(text.trimmed().toLatin1());
    QString out;
    out.reserve(raw.size() / 2);
    for (int i = 0; i + 1 < raw.size(); i += 2)
        out.append(QChar(ushort(uchar(raw.at(i)) | (uchar(raw.at(i + 1)) << 8))));
    return out;
}

} // namespace

int DSPageGraphicsItemUtils_DecodeUtf8(const uchar *p, const uchar *end, uint *code)
{
    if (p >= end)
        return 0;
    const uchar c = *p;
    if (c < 0x80) {
        *code = c;
        return 1;
    }
    int follow = 0;
    uint least = 0;
    uint decoded = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        follow = 1;
        least = 0x80;
        decoded = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        follow = 2;
        least = 0x800;
        decoded = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        follow = 3;
        least = 0x10000;
        decoded = c & 0x07;
    } else {
        return 0; // a continuation byte, an overlong lead or past U+10FFFF
    }
    if (end - p <= follow)
        return 0;
    for (int k = 1; k <= follow; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return 0;
        decoded = (decoded << 6) | (p[k] & 0x3F);
    }
    if (decoded < least || decoded > 0x10FFFF || (decoded >= 0xD800 && decoded <= 0xDFFF))
        return 0;
    *code = decoded;
    return follow + 1;
}

DSPageGraphicsItemUtils_XmlTreeBuilder::DSPageGraphicsItemUtils_XmlTreeBuilder(int expectedNodes)
{
    tree.reserve(expectedNodes);
}

QString DSPageGraphicsItemUtils_XmlTreeBuilder::limitMessage(Start start)
{
    switch (start) {
    case Start::TooManyItems:
        return QCoreApplication::translate("DSPageGraphicsItemUtils",
                                           "The label has more than the %1 items a label may have.")
            .arg(DSCaps::kMaxLabelItems);
    case Start::TooManyVariables:
        return QCoreApplication::translate("DSPageGraphicsItemUtils",
                                           "The label has more than the %1 variables and counters a label may have.")
            .arg(DSCaps::kMaxLabelVariables);
    default:
        return QString();
    }
}

void DSPageGraphicsItemUtils_XmlTreeBuilder::flushIndentedText(Open &o)
{
    if (!o.text.isEmpty() && !o.text.trimmed().isEmpty())
        tree.appendText(o.text);
    o.text.clear();
}

void DSPageGraphicsItemUtils_XmlTreeBuilder::endElement()
{
    if (open.isEmpty())
        return;
    Open &o = open.last();
    if (o.hasChildElement)
        flushIndentedText(o);
    else
        tree.setLeafText(o.encoded ? decodeUtf16Base64(o.text) : o.text);
    tree.closeElement();
    open.removeLast();
}

namespace {

// Text as it stands in the file. A byte-order mark is a character (U+FEFF) inside a text; a
// decoder left to itself would take one at the start of what it decodes for a mark and drop it.
QString decodeText(const uchar *start, const uchar *end)
{
    static QTextCodec *const utf8 = QTextCodec::codecForMib(106);
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return utf8->toUnicode(reinterpret_cast<const char *>(start), int(end - start), &state);
}

// What each byte is to the scanner, looked up once a byte.
enum ByteClass : uchar {
    kOther = 0,     // a byte that needs a closer look: a control character, '<', '&', '>', ']', beyond ASCII
    kSpace = 1,     // white space the scanner takes: space, tab, line feed
    kText = 2,      // any other ASCII character that stands in text as it is
    kNameStart = 4, // may begin a name
    kNameChar = 8,  // may continue a name
};

struct ByteClasses {
    uchar of[256] = {};
    constexpr ByteClasses()
    {
        for (int c = 0x20; c <= 0x7F; ++c)
            of[c] = kText;
        of[int(' ')] = kSpace;
        of[int('\t')] = kSpace;
        of[int('\n')] = kSpace;
        for (const char c : {'<', '&', '>', ']'})
            of[int(c)] = kOther;
        for (int c = 0; c < 256; ++c) {
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
            const bool more = (c >= '0' && c <= '9') || c == '-' || c == '.';
            if (letter)
                of[c] |= kNameStart | kNameChar;
            if (more)
                of[c] |= kNameChar;
        }
    }
};
constexpr ByteClasses kByteClasses;

bool isNameStart(uchar c)
{
    return kByteClasses.of[c] & kNameStart;
}

bool isNameChar(uchar c)
{
    return kByteClasses.of[c] & kNameChar;
}

bool isSpace(uchar c)
{
    return kByteClasses.of[c] == kSpace;
}

// A character XML can carry: tab, line feed, U+0020..U+D7FF, U+E000..U+FFFD, U+10000..U+10FFFF.
// Carriage returns are left to the full reader, which turns line ends into line feeds.
bool isPlainChar(uint c)
{
    return c == 0x9 || c == 0xA || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

class Scanner
{
public:
    explicit Scanner(const QByteArray &bytes)
        : p(reinterpret_cast<const uchar *>(bytes.constData())),
          end(p + bytes.size())
    {
    }

    bool atEnd() const { return p == end; }
    uchar peek() const { return *p; }

    bool skip(char c)
    {
        if (p == end || *p != uchar(c))
            return false;
        ++p;
        return true;
    }

    bool startsWith(const char *text) const
    {
        const size_t n = std::strlen(text);
        return size_t(end - p) >= n && std::memcmp(p, text, n) == 0;
    }

    bool skip(const char *text)
    {
        if (!startsWith(text))
            return false;
        p += std::strlen(text);
        return true;
    }

    bool skipSpace()
    {
        const uchar *start = p;
        while (p < end && isSpace(*p))
            ++p;
        return p != start;
    }

    // A name of ASCII letters, digits and "_-.", not beginning with the reserved "xml"; empty
    // for anything else (a colon, a letter beyond ASCII), which the full reader judges.
    QLatin1String name()
    {
        const uchar *start = p;
        if (p == end || !isNameStart(*p))
            return QLatin1String();
        while (p < end && isNameChar(*p))
            ++p;
        const int n = int(p - start);
        if (n >= 3 && (start[0] | 0x20) == 'x' && (start[1] | 0x20) == 'm' && (start[2] | 0x20) == 'l')
            return QLatin1String();
        return QLatin1String(reinterpret_cast<const char *>(start), n);
    }

    // A character of text or of an attribute value, checked as UTF-8 and as a character XML
    // carries; false at the end or for anything else.
    bool skipChar()
    {
        uint code = 0;
        const int length = DSPageGraphicsItemUtils_DecodeUtf8(p, end, &code);
        if (length == 0 || !isPlainChar(code))
            return false;
        p += length;
        return true;
    }

    // A quoted value of a declaration or an attribute. Values with a reference, a tab or a line
    // end (which the full reader normalises), or a '<' or '>', are left to the full reader.
    bool quoted(QLatin1String *value)
    {
        if (p == end || (*p != '"' && *p != '\''))
            return false;
        const uchar quote = *p++;
        const uchar *start = p;
        while (p < end && *p != quote) {
            if (*p == '&' || *p == '<' || *p == '>' || *p == '\t' || *p == '\n' || !skipChar())
                return false;
        }
        if (p == end)
            return false;
        *value = QLatin1String(reinterpret_cast<const char *>(start), int(p - start));
        ++p;
        return true;
    }

    // name S? '=' S? quoted value
    bool pseudoAttribute(const char *name, QLatin1String *value)
    {
        if (!skip(name))
            return false;
        skipSpace();
        if (!skip('='))
            return false;
        skipSpace();
        return quoted(value);
    }

    // The XML declaration, if the file has one: version 1.0, an encoding of UTF-8 if any, and
    // standalone if any, in that order. A declaration of another encoding is the full reader's.
    bool declaration()
    {
        if (!skip("<?xml"))
            return true;
        QLatin1String value;
        if (!skipSpace() || !pseudoAttribute("version", &value) || value != QLatin1String("1.0"))
            return false;
        bool spaced = skipSpace();
        if (spaced && startsWith("encoding")) {
            if (!pseudoAttribute("encoding", &value) || value.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
                return false;
            spaced = skipSpace();
        }
        if (spaced && startsWith("standalone")) {
            if (!pseudoAttribute("standalone", &value)
                || (value != QLatin1String("yes") && value != QLatin1String("no")))
                return false;
            skipSpace();
        }
        return skip("?>");
    }

    // A reference after its '&': a predefined entity or a character reference.
    bool reference(QString *text)
    {
        static const struct {
            const char *name;
            char c;
        } predefined[] = {{"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"apos;", '\''}, {"quot;", '"'}};
        for (const auto &entity : predefined) {
            if (skip(entity.name)) {
                *text = QString(QLatin1Char(entity.c));
                return true;
            }
        }
        if (!skip('#'))
            return false;
        const bool hex = skip('x');
        uint code = 0;
        int digits = 0;
        for (; p < end && *p != ';'; ++p, ++digits) {
            const uchar c = *p;
            uint d = 0;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
                d = (c | 0x20) - 'a' + 10;
            else
                return false;
            code = code * (hex ? 16 : 10) + d;
            if (code > 0x10FFFF)
                return false;
        }
        // Carriage returns by reference are kept as they stand; the full reader keeps them too.
        if (digits == 0 || !skip(';') || !(isPlainChar(code) || code == 0xD))
            return false;
        // Not by QString::fromUcs4, which takes U+FEFF for a byte-order mark and drops it.
        if (QChar::requiresSurrogates(code)) {
            const QChar pair[] = {QChar(QChar::highSurrogate(code)), QChar(QChar::lowSurrogate(code))};
            *text = QString(pair, 2);
        } else {
            *text = QString(QChar(ushort(code)));
        }
        return true;
    }

    const uchar *p;
    const uchar *end;
};

} // namespace

bool DSPageGraphicsItemUtils_ScanPlainXml(const QByteArray &utf8, DSPageGraphicsItemUtils_XmlTree *tree,
                                          QString *limitMessage)
{
    if (utf8.startsWith("\xEF\xBB\xBF"))
        return false;
    Scanner s(utf8);
    if (!s.declaration())
        return false;
    // An element opens and closes with a '<' each (or one, when empty): the nodes are about half
    // the '<', and the tree is sized once instead of growing by copies.
    DSPageGraphicsItemUtils_XmlTreeBuilder builder(int(std::count(utf8.begin(), utf8.end(), '<') / 2 + 1));
    // The names of the open elements, pointing into the bytes.
    QVarLengthArray<QLatin1String, DSPageGraphicsItemUtils_XmlTreeBuilder::kMaxElementDepth> open;
    while (!s.atEnd()) {
        if (s.peek() != '<') {
            if (open.isEmpty()) {
                // Outside the root only whitespace.
                if (!s.skipSpace())
                    return false;
                continue;
            }
            if (s.peek() == '&') {
                ++s.p;
                QString text;
                if (!s.reference(&text))
                    return false;
                builder.characters(text);
                continue;
            }
            const uchar *start = s.p;
            bool spaceOnly = true;
            while (!s.atEnd()) {
                const uchar kind = kByteClasses.of[s.peek()];
                if (kind & (kSpace | kText)) {
                    spaceOnly = spaceOnly && kind == kSpace;
                    ++s.p;
                    continue;
                }
                if (s.peek() == '<' || s.peek() == '&')
                    break;
                // "]]>" may not stand in text.
                if (s.peek() == '>' && s.p - start >= 2 && s.p[-1] == ']' && s.p[-2] == ']')
                    return false;
                if (!s.skipChar())
                    return false;
                spaceOnly = false;
            }
            // White space up to the next tag, between child elements, is indentation that the
            // builder would drop: it is not decoded at all.
            if (!(spaceOnly && !s.atEnd() && s.peek() == '<' && builder.dropsIndentation()))
                builder.characters(decodeText(start, s.p));
            continue;
        }
        ++s.p;
        if (s.skip('/')) {
            if (open.isEmpty() || s.name() != open.last())
                return false;
            s.skipSpace();
            if (!s.skip('>'))
                return false;
            builder.endElement();
            open.removeLast();
            continue;
        }
        const QLatin1String name = s.name();
        if (name.isEmpty())
            return false;
        QVarLengthArray<QLatin1String, 4> attributes;
        bool encoded = false;
        bool empty = false;
        for (;;) {
            const bool spaced = s.skipSpace();
            if (s.skip('>'))
                break;
            if (s.skip("/>")) {
                empty = true;
                break;
            }
            const QLatin1String attribute = s.name();
            // Past the cap the file is the full reader's, which refuses it before it compares
            // attributes with each other.
            if (!spaced || attribute.isEmpty() || attributes.size() >= DSCaps::kMaxElementAttributes
                || std::find(attributes.begin(), attributes.end(), attribute) != attributes.end())
                return false;
            attributes.append(attribute);
            QLatin1String value;
            s.skipSpace();
            if (!s.skip('='))
                return false;
            s.skipSpace();
            if (!s.quoted(&value))
                return false;
            if (attribute == kDSPageGraphicsItemUtils_EncodingAttribute
                && value == kDSPageGraphicsItemUtils_EncodingUtf16Base64)
                encoded = true;
        }
        // A second root, or nesting too deep, is an error.
        const DSPageGraphicsItemUtils_XmlTreeBuilder::Start start = builder.startElement(name, encoded);
        if (start != DSPageGraphicsItemUtils_XmlTreeBuilder::Start::Opened) {
            if (limitMessage)
                *limitMessage = DSPageGraphicsItemUtils_XmlTreeBuilder::limitMessage(start);
            return false;
        }
        if (empty)
            builder.endElement();
        else
            open.append(name);
    }
    if (!builder.complete())
        return false;
    *tree = builder.take();
    return true;
}

namespace {

void appendDomElement(DSPageGraphicsItemUtils_XmlTreeBuilder &builder, const QDomElement &element)
{
    const QString name = element.tagName();
    if (builder.startElement(QStringRef(&name), false) != DSPageGraphicsItemUtils_XmlTreeBuilder::Start::Opened)
        return;
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement())
            appendDomElement(builder, n.toElement());
        else if (n.isText()) // CDATA sections too
            builder.characters(n.nodeValue());
    }
    builder.endElement();
}

} // namespace

DSPageGraphicsItemUtils_XmlTree DSPageGraphicsItemUtils_XmlTreeFromDom(const QDomElement &element)
{
    DSPageGraphicsItemUtils_XmlTreeBuilder builder(0);
    if (!element.isNull())
        appendDomElement(builder, element);
    return builder.take();
}
