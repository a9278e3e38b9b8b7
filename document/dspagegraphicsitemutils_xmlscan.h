#ifndef DSPAGEGRAPHICSITEMUTILS_XMLSCAN_H
#define DSPAGEGRAPHICSITEMUTILS_XMLSCAN_H

// Reading a label file into its tree: the rules by which a reader's elements and texts become the
// tree, and a scanner of our own for the plain files the program writes.

#include "document/dscaps.h"
#include "document/dspagegraphicsitemutils_xmltree.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QVector>

// The mark of a value written as Base64 of its UTF-16 (little endian) code units, for texts that
// XML cannot carry.
extern const QLatin1String kDSPageGraphicsItemUtils_EncodingAttribute;
extern const QLatin1String kDSPageGraphicsItemUtils_EncodingUtf16Base64;

// Builds the tree from a reader's elements and texts, in document order. Whitespace between child
// elements is the writer's indentation and is dropped; an element without child elements keeps
// its whole text, whitespace included (a fill character of " "), decoded when it was marked.
class DSPageGraphicsItemUtils_XmlTreeBuilder
{
public:
    // Deeper than any label file (root, list, item, table part, cell, record, value). A block
    // handed on as DOM is copied recursively, and QDom frees and searches its trees recursively,
    // so a crafted deep nesting would otherwise overflow the stack.
    static constexpr int kMaxElementDepth = 64;

    explicit DSPageGraphicsItemUtils_XmlTreeBuilder(int expectedNodes);

    enum class Start { Opened, SecondRoot, TooDeep, NameTooLong, TooManyItems, TooManyVariables };
    // A reader refuses a second root itself; its elements are not kept. A name past
    // DSCaps::kMaxElementNameLength is refused: no label file has one, and a key of millions of
    // characters would be copied and checked again on every save. The elements of the item lists
    // ("childItems") and of the variable and counter lists ("variables", "counters") are counted,
    // all lists of a kind together, and the element past DSCaps::kMaxLabelItems or
    // DSCaps::kMaxLabelVariables is refused: the file is then refused as it is read, before the
    // rest of it costs time and memory.
    template <typename Name>
    Start startElement(const Name &name, bool encoded)
    {
        if (open.size() >= kMaxElementDepth)
            return Start::TooDeep;
        if (name.size() > DSCaps::kMaxElementNameLength)
            return Start::NameTooLong;
        if (open.isEmpty()) {
            if (hasRoot)
                return Start::SecondRoot;
            hasRoot = true;
        } else {
            Open &parent = open.last();
            if (parent.list == List::Items && ++items > DSCaps::kMaxLabelItems)
                return Start::TooManyItems;
            if (parent.list == List::Variables && ++variables > DSCaps::kMaxLabelVariables)
                return Start::TooManyVariables;
            flushIndentedText(parent);
            parent.hasChildElement = true;
        }
        tree.openElement(name);
        Open o;
        o.encoded = encoded;
        o.list = listOf(name);
        open.append(o);
        return Start::Opened;
    }
    // The message of a refusal for a limit on the whole file (TooManyItems, TooManyVariables);
    // empty for the other outcomes.
    static QString limitMessage(Start start);
    // Text outside the root element carries nothing.
    template <typename Text>
    void characters(const Text &text)
    {
        if (!open.isEmpty())
            open.last().text += text;
    }
    void endElement();
    // Whether white space that came now, up to the next tag, would be dropped as indentation: the
    // open element has a child element and no text since it.
    bool dropsIndentation() const
    {
        return !open.isEmpty() && open.last().hasChildElement && open.last().text.isEmpty();
    }
    // Whether a root element was read and closed, and nothing is open.
    bool complete() const { return hasRoot && open.isEmpty(); }
    DSPageGraphicsItemUtils_XmlTree take() { return std::move(tree); }

private:
    enum class List : char { None, Items, Variables };
    template <typename Name>
    static List listOf(const Name &name)
    {
        if (name == QLatin1String("childItems"))
            return List::Items;
        if (name == QLatin1String("variables") || name == QLatin1String("counters"))
            return List::Variables;
        return List::None;
    }

    // The text of each open element is collected until its end or its next child element.
    struct Open {
        QString text;
        bool hasChildElement = false;
        bool encoded = false;
        List list = List::None;
    };
    void flushIndentedText(Open &o);

    DSPageGraphicsItemUtils_XmlTree tree;
    QVector<Open> open;
    bool hasRoot = false;
    int items = 0;
    int variables = 0;
};

// The tree of a DOM element and its descendants, texts as they stand (no value is decoded), for
// readers of the tree that are also handed DOM. Elements nested deeper than a file may nest them
// are left out.
DSPageGraphicsItemUtils_XmlTree DSPageGraphicsItemUtils_XmlTreeFromDom(const QDomElement &element);

// The character a UTF-8 sequence at p encodes, as the standard defines it (the shortest form, no
// surrogates, nothing past U+10FFFF), and its length in bytes; 0 where the bytes at p are no such
// sequence or p is at the end.
int DSPageGraphicsItemUtils_DecodeUtf8(const uchar *p, const uchar *end, uint *code);

// The scanner behind DSPageGraphicsItemUtils_ParseXmlDocument on bytes, whose contract it keeps
// (see there): it reads a file's bytes into its tree without Qt's XML reader, for the files the
// program itself writes: valid UTF-8 without control characters, carriage returns, a byte-order
// mark or the non-characters U+FFFE and U+FFFF; element and attribute names of ASCII letters,
// digits and "_-."; the predefined entities and character references; the value-encoding
// attribute. True with the tree when the file is such a file and well formed. False, with the
// tree untouched, for anything else (a comment, a processing instruction, a document type, CDATA,
// a name with a colon or beyond ASCII, an error of any kind), which the entry leaves to Qt's
// reader. A file that passes a limit of the builder on the whole file (items, variables) is
// refused where it passes it: false, with the builder's message in *limitMessage (when given),
// which Qt's reader would give at the same element.
bool DSPageGraphicsItemUtils_ScanPlainXml(const QByteArray &utf8, DSPageGraphicsItemUtils_XmlTree *tree,
                                          QString *limitMessage = nullptr);

#endif
