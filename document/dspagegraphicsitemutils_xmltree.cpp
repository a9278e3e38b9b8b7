/*
 * Builds a flat tree of elements in document order and lets readers walk it through small handles.
 * Each opening, text or closing call appends a node or patches an earlier one: next is set when a
 * sibling arrives, end when the element closes. Names become integer ids through a hash table, so
 * a reader can look a name up once and then compare ids. The tree reads correctly only after every
 * opened element has been closed.
 */
#include "document/dspagegraphicsitemutils_xmltree.h"

#include <QDomDocument>
#include <QDomElement>

namespace {

// FNV-1a over the UTF-16 code units, so that a name gives the same hash as a QString, a reference
// into a reader's text or Latin-1 bytes. Mixed at the end, so that the slot (the low bits) depends
// on every bit of every character: names that differ only in high bits would otherwise share
// one probe chain.
template <typename Name>
uint nameHash(const Name &name)
{
    uint h = 2166136261u;
    for (int i = 0; i < name.size(); ++i)
        h = (h ^ name.at(i).unicode()) * 16777619u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

QString nameText(const QStringRef &name)
{
    return name.toString();
}

QString nameText(QLatin1String name)
{
    return QString(name);
}

} // namespace

// Needs a non-null element, unlike the other methods here. The reference points into the tree's
// names, so it must not outlive a change to the tree.
const QString &DSPageGraphicsItemUtils_XmlElement::tagName() const
{
    return tree->name(tree->node(index).name);
}

int DSPageGraphicsItemUtils_XmlElement::nameId() const
{
    return tree ? tree->node(index).name : DSPageGraphicsItemUtils_XmlTree::kNoName;
}

QString DSPageGraphicsItemUtils_XmlElement::text() const
{
    if (!tree)
        return QString();
    const auto &self = tree->node(index);
    if (self.end == index + 1)
        return self.text;
    // Descendants follow in document order, so their texts concatenate in reading order; an
    // element with child elements holds no text of its own.
    QString out;
    // An element at 3 whose end is 7 joins the texts of nodes 4, 5 and 6; child elements that have
    // children of their own add nothing themselves.
    for (int i = index + 1; i < self.end; ++i)
        out += tree->node(i).text;
    return out;
}

DSPageGraphicsItemUtils_XmlElement DSPageGraphicsItemUtils_XmlElement::firstChildElement() const
{
    if (!tree)
        return {};
    const int end = tree->node(index).end;
    // In document order a first child can only sit right after its parent; an end of index + 1
    // means there is none.
    int i = index + 1 < end ? index + 1 : -1;
    // Text nodes have a negative name and are stepped over, so mixed content does not hide the
    // elements behind it.
    while (i >= 0 && tree->node(i).name < 0)
        i = tree->node(i).next;
    return i >= 0 ? DSPageGraphicsItemUtils_XmlElement(tree, i) : DSPageGraphicsItemUtils_XmlElement();
}

DSPageGraphicsItemUtils_XmlElement DSPageGraphicsItemUtils_XmlElement::nextSiblingElement() const
{
    if (!tree)
        return {};
    int i = tree->node(index).next;
    while (i >= 0 && tree->node(i).name < 0)
        i = tree->node(i).next;
    return i >= 0 ? DSPageGraphicsItemUtils_XmlElement(tree, i) : DSPageGraphicsItemUtils_XmlElement();
}

DSPageGraphicsItemUtils_XmlElement DSPageGraphicsItemUtils_XmlTree::documentElement() const
{
    return nodes.empty() ? DSPageGraphicsItemUtils_XmlElement() : DSPageGraphicsItemUtils_XmlElement(this, 0);
}

int DSPageGraphicsItemUtils_XmlTree::nameId(const QString &name) const
{
    if (nameSlots.isEmpty())
        return kNoName;
    // The size is 64 doubled some number of times, so size - 1 works as a bit mask: with 64 slots,
    // hash 130 starts at slot 2 and goes on to 3.
    const int mask = nameSlots.size() - 1;
    for (uint h = nameHash(name);; ++h) {
        const int id = nameSlots.at(int(h) & mask);
        // Names are never removed singly, so the first empty slot proves that the name is absent.
        if (id < 0)
            return kNoName;
        if (names.at(id) == name)
            return id;
    }
}

template <typename Name>
int DSPageGraphicsItemUtils_XmlTree::internName(const Name &name)
{
    // Kept at most half full, so a probe always ends at an empty slot.
    if ((names.size() + 1) * 2 > nameSlots.size()) {
        // With 64 slots, a call that finds 32 names stored grows the table to 128, even if its own
        // name is already known.
        const int size = nameSlots.isEmpty() ? 64 : nameSlots.size() * 2;
        nameSlots = QVector<int>(size, -1);
        // Slots depend on the mask, so all names are placed anew. Their ids are positions in names
        // and stay the same, which keeps existing nodes valid.
        for (int id = 0; id < names.size(); ++id) {
            uint h = nameHash(names.at(id));
            while (nameSlots.at(int(h) & (size - 1)) >= 0)
                ++h;
            nameSlots[int(h) & (size - 1)] = id;
        }
    }
    const int mask = nameSlots.size() - 1;
    for (uint h = nameHash(name);; ++h) {
        int &slot = nameSlots[int(h) & mask];
        if (slot < 0) {
            // The id is the position the name is about to take, so it must be read before the
            // append.
            slot = names.size();
            names.append(nameText(name));
            return slot;
        }
        if (names.at(slot) == name)
            return slot;
    }
}

void DSPageGraphicsItemUtils_XmlTree::appendNode(Node node)
{
    const int index = int(nodes.size());
    node.end = index + 1;
    if (!open.isEmpty()) {
        // Links the previous sibling forward: if an element's children land at 1 and 4, adding
        // node 4 sets next of node 1 to 4.
        int &last = lastChild.last();
        if (last >= 0)
            nodes[size_t(last)].next = index;
        last = index;
    }
    nodes.push_back(std::move(node));
}

void DSPageGraphicsItemUtils_XmlTree::openElement(const QStringRef &name)
{
    openNamedElement(internName(name));
}

void DSPageGraphicsItemUtils_XmlTree::openElement(QLatin1String name)
{
    openNamedElement(internName(name));
}

void DSPageGraphicsItemUtils_XmlTree::openNamedElement(int name)
{
    Node node;
    node.name = name;
    const int index = int(nodes.size());
    // Must come before the element is pushed on open: appendNode links to the innermost open
    // element, which has to be the parent still.
    appendNode(std::move(node));
    open.append(index);
    lastChild.append(-1);
}

void DSPageGraphicsItemUtils_XmlTree::appendText(const QString &text)
{
    Node node;
    node.text = text;
    appendNode(std::move(node));
}

void DSPageGraphicsItemUtils_XmlTree::setLeafText(const QString &text)
{
    // Replaces the open element's text rather than adding to it; text() ignores it once the
    // element has children. Needs an open element.
    nodes[size_t(open.last())].text = text;
}

void DSPageGraphicsItemUtils_XmlTree::closeElement()
{
    // Everything appended since the opening is a descendant: closing element 2 when there are 6
    // nodes makes it span 3 to 5.
    nodes[size_t(open.last())].end = int(nodes.size());
    open.removeLast();
    lastChild.removeLast();
}

void DSPageGraphicsItemUtils_XmlTree::clear()
{
    *this = DSPageGraphicsItemUtils_XmlTree();
}

void DSPageGraphicsItemUtils_XmlTree::releaseTexts(const DSPageGraphicsItemUtils_XmlElement &element)
{
    if (element.tree != this)
        return;
    const int end = node(element.index).end;
    // Only the texts go. Names and links stay, so the released part can still be walked but reads
    // as empty.
    for (int i = element.index; i < end; ++i)
        nodes[size_t(i)].text = QString();
}

QDomElement DSPageGraphicsItemUtils_XmlTree::toDomElement(const DSPageGraphicsItemUtils_XmlElement &element,
                                                          QDomDocument &doc) const
{
    if (element.tree != this)
        return QDomElement();
    QDomElement out = doc.createElement(element.tagName());
    const Node &self = node(element.index);
    if (self.end == element.index + 1) {
        // An empty leaf gets no text child, so it stays an element without child nodes.
        if (!self.text.isEmpty())
            out.appendChild(doc.createTextNode(self.text));
        return out;
    }
    // Following next jumps over each child's own descendants, which the recursive call adds.
    for (int i = element.index + 1; i >= 0; i = node(i).next) {
        if (node(i).name < 0)
            out.appendChild(doc.createTextNode(node(i).text));
        else
            out.appendChild(toDomElement(DSPageGraphicsItemUtils_XmlElement(this, i), doc));
    }
    return out;
}
