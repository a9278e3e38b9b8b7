/*
 * Writes XML as UTF-8 into one growing byte array. Elements that hold others go through
 * startElement and endElement, which keep a stack of open names whose length is also the
 * indentation; value elements are written whole by textValue or asciiValue and never enter the
 * stack. Both paths start with beginLine, which finishes a pending start tag, so the choice
 * between a self-closing tag and a pair waits for the next call. Each startElement needs its
 * endElement before take, which closes nothing.
 */
#include "document/dspagegraphicsitemutils_xmlwriter.h"

#include "document/dspagegraphicsitemutils_xmldom.h"
#include "document/dspagegraphicsitemutils_xmlscan.h"

#include <QColor>
#include <QDomElement>
#include <QImage>

#include <charconv>
#include <cmath>

namespace {

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Characters that XML 1.0 can carry in text: tab, line feed, carriage return (written as a
// character reference), U+0020..U+D7FF, U+E000..U+FFFD and paired surrogates.
bool textNeedsEncoding(const QString &text)
{
    const int n = text.size();
    const ushort *s = text.utf16();
    for (int i = 0; i < n; ++i) {
        const ushort c = s[i];
        if (c >= 0x20 && c < 0xD800)
            continue;
        if (c == 0x9 || c == 0xA || c == 0xD)
            continue;
        if (c < 0x20 || c == 0xFFFE || c == 0xFFFF)
            return true;
        // The pair D83D DE00 passes, and the extra step keeps its low half from being taken for an
        // unpaired one; D83D alone makes the whole text need encoding.
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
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

QByteArray utf16Base64(const QString &text)
{
    QByteArray raw;
    raw.reserve(text.size() * 2);
    for (const QChar ch : text) {
        // Low byte first whatever the machine's order: U+20AC becomes AC 20. Working on single
        // code units also keeps unpaired surrogates, which a conversion to UTF-8 would lose.
        raw.append(char(ch.unicode() & 0xFF));
        raw.append(char(ch.unicode() >> 8));
    }
    return raw.toBase64();
}

QByteArray latin1Name(QLatin1String name)
{
    // The bytes enter UTF-8 output unconverted, so names given this way must be ASCII.
    return QByteArray(name.data(), name.size());
}

} // namespace

DSPageGraphicsItemUtils_XmlWriter::DSPageGraphicsItemUtils_XmlWriter(const QByteArray &prefix) : out(prefix)
{
    out.append(kDeclaration);
}

void DSPageGraphicsItemUtils_XmlWriter::beginLine()
{
    // The element about to be written is the first child of the innermost open one, whose start
    // tag can now be finished.
    if (startTagOpen) {
        out.append(">\n", 2);
        startTagOpen = false;
    }
    out.append(open.size(), ' ');
}

void DSPageGraphicsItemUtils_XmlWriter::startElement(const QByteArray &name)
{
    // Runs before the name is pushed, so an element is indented by its ancestors only: none for
    // the root, one space for its children.
    beginLine();
    out.append('<');
    out.append(name);
    open.append(name);
    startTagOpen = true;
}

void DSPageGraphicsItemUtils_XmlWriter::startElement(QLatin1String name)
{
    startElement(latin1Name(name));
}

void DSPageGraphicsItemUtils_XmlWriter::endElement()
{
    // Taken off before the indentation is written, so the end tag lines up with its start tag.
    // Needs an open element.
    const QByteArray name = open.takeLast();
    // Still set only if nothing was written since this element's own start tag, so it is empty.
    if (startTagOpen) {
        out.append("/>\n", 3);
        startTagOpen = false;
        return;
    }
    out.append(open.size(), ' ');
    out.append("</", 2);
    out.append(name);
    out.append(">\n", 2);
}

void DSPageGraphicsItemUtils_XmlWriter::textValue(const QByteArray &key, const QString &text)
{
    beginLine();
    out.append('<');
    out.append(key);
    // One unfit character turns the whole value into Base64, whose alphabet has no markup
    // characters and so needs no escaping.
    if (textNeedsEncoding(text)) {
        out.append(' ');
        out.append(kDSPageGraphicsItemUtils_EncodingAttribute.data(),
                   kDSPageGraphicsItemUtils_EncodingAttribute.size());
        out.append("=\"", 2);
        out.append(kDSPageGraphicsItemUtils_EncodingUtf16Base64.data(),
                   kDSPageGraphicsItemUtils_EncodingUtf16Base64.size());
        out.append("\">", 2);
        out.append(utf16Base64(text));
    } else {
        out.append('>');
        appendEscaped(text);
    }
    out.append("</", 2);
    out.append(key);
    out.append(">\n", 2);
}

void DSPageGraphicsItemUtils_XmlWriter::appendEscaped(const QString &text)
{
    const int n = text.size();
    const ushort *s = text.utf16();
    const int start = out.size();
    // At most five bytes a code unit ("&amp;", "&#xd;"; three for a character of the basic plane).
    out.resize(start + 5 * n);
    // Taken after the resize, which may move the data. No append to out may happen while d is in
    // use.
    char *d = out.data() + start;
    auto put = [&d](const char *literal, int size) {
        memcpy(d, literal, size_t(size));
        d += size;
    };
    for (int i = 0; i < n; ++i) {
        const ushort c = s[i];
        if (c < 0x80) {
            if (c == '<')
                put("&lt;", 4);
            else if (c == '&')
                put("&amp;", 5);
            else if (c == '>' && i >= 2 && s[i - 1] == ']' && s[i - 2] == ']')
                put("&gt;", 4);
            else if (c == '\r')
                put("&#xd;", 5);
            else
                *d++ = char(c);
        } else if (c < 0x800) {
            *d++ = char(0xC0 | (c >> 6));
            *d++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            // Takes both halves at once: D83D DE00 is U+1F600 and becomes F0 9F 98 80, four bytes
            // out of the ten reserved for two code units.
            const uint u = QChar::surrogateToUcs4(c, s[++i]);
            *d++ = char(0xF0 | (u >> 18));
            *d++ = char(0x80 | ((u >> 12) & 0x3F));
            *d++ = char(0x80 | ((u >> 6) & 0x3F));
            *d++ = char(0x80 | (u & 0x3F));
        } else {
            *d++ = char(0xE0 | (c >> 12));
            *d++ = char(0x80 | ((c >> 6) & 0x3F));
            *d++ = char(0x80 | (c & 0x3F));
        }
    }
    // Cuts off the part of the worst-case room that was not used.
    out.resize(int(d - out.constData()));
}

void DSPageGraphicsItemUtils_XmlWriter::value(QLatin1String key, const QString &text)
{
    textValue(latin1Name(key), text);
}

void DSPageGraphicsItemUtils_XmlWriter::value(const QString &key, const QString &text)
{
    textValue(key.toUtf8(), text);
}

// Copies text without escaping, so callers may pass only ASCII free of markup, such as digits or
// Base64.
void DSPageGraphicsItemUtils_XmlWriter::asciiValue(QLatin1String key, const char *text, int size)
{
    beginLine();
    out.append('<');
    out.append(key.data(), key.size());
    out.append('>');
    out.append(text, size);
    out.append("</", 2);
    out.append(key.data(), key.size());
    out.append(">\n", 2);
}

void DSPageGraphicsItemUtils_XmlWriter::realValue(QLatin1String key, double value)
{
    // As Qt's "%f": six places, a point whatever the locale, no sign on a zero, and a value
    // exactly halfway between two printed ones rounded away from zero (odd multiples of 1/128,
    // such as 0.0078125). Values too long for the buffer go through Qt itself.
    if (!std::isfinite(value) || std::fabs(value) >= 1e40) {
        const QByteArray text = QString::asprintf("%f", value).toLatin1();
        asciiValue(key, text.constData(), text.size());
        return;
    }
    // Not idle: negative zero compares equal to zero, and the assignment drops its sign.
    if (value == 0.0)
        value = 0.0;
    // An odd multiple of 1/128 has exactly seven places, the last a 5: printed with seven, it is
    // rounded up here by hand; any other value the library rounds as Qt does. Its first six
    // places are never all nines (the largest is .992187), so the carry stays among them.
    const double parts = value * 128.0;
    // Scaling by a power of two is exact, so the test is too: 0.0078125 gives 1, which is odd and
    // so halfway, while 0.5 gives 64 and is not. For negative values fmod gives -1, which also
    // counts as odd.
    const bool halfway = parts == std::trunc(parts) && std::fmod(parts, 2.0) != 0.0;
    // Below 1e40 there are at most 40 digits before the point; with sign, point and seven places
    // that makes 49 characters, so the conversion cannot run out of room.
    char buffer[64];
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, halfway ? 7 : 6);
    char *end = r.ptr;
    if (halfway) {
        // Drops the final 5 and raises the digit before it: 0.0078125 becomes 0.007812 and then
        // 0.007813. Only digits are touched, so -0.0078125 gives -0.007813, away from zero as
        // well.
        --end;
        char *digit = end - 1;
        while (*digit == '9')
            *digit-- = '0';
        ++*digit;
    }
    asciiValue(key, buffer, int(end - buffer));
}

void DSPageGraphicsItemUtils_XmlWriter::intValue(QLatin1String key, int value)
{
    char buffer[16];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    asciiValue(key, buffer, int(r.ptr - buffer));
}

void DSPageGraphicsItemUtils_XmlWriter::colorValue(QLatin1String key, const QColor &color)
{
    static const char digits[] = "0123456789ABCDEF";
    // rgb() reports full alpha whatever the colour's own, so pure red is written as 0xFFFF0000.
    const QRgb rgb = color.rgb();
    char buffer[10] = {'0', 'x'};
    // Takes four bits at a time from the top, with shifts from 28 down to 0. The buffer has no
    // terminating zero; its length is passed on.
    for (int i = 0; i < 8; ++i)
        buffer[2 + i] = digits[(rgb >> (28 - 4 * i)) & 0xF];
    asciiValue(key, buffer, 10);
}

void DSPageGraphicsItemUtils_XmlWriter::imageValue(QLatin1String key, const QImage &image, const QByteArray &png)
{
    // png is not compared with image, so a caller that has changed the image must leave png empty.
    const QByteArray text = png.isEmpty() ? DSPageGraphicsItemUtils_ImageToText(image).toLatin1() : png.toBase64();
    asciiValue(key, text.constData(), text.size());
}

void DSPageGraphicsItemUtils_XmlWriter::mapElement(QLatin1String name, const QMap<QString, QString> &map)
{
    startElement(name);
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        value(it.key(), it.value());
    endElement();
}

void DSPageGraphicsItemUtils_XmlWriter::domElement(const QDomElement &element)
{
    const QDomNode first = element.firstChild();
    // A null first child is not text, so an element without child nodes goes on to the
    // self-closing form. For a value, text() also gathers the text of nested elements, whose tags
    // are lost.
    if (first.isText()) {
        value(element.tagName(), element.text());
        return;
    }
    startElement(element.tagName().toUtf8());
    // Visits child elements only: text that follows a first child element is not written.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        domElement(child);
    endElement();
}

QByteArray DSPageGraphicsItemUtils_XmlWriter::take()
{
    // The declaration is written only on construction, so another document needs a new writer.
    open.clear();
    startTagOpen = false;
    return std::move(out);
}
