#ifndef DSPAGEGRAPHICSITEMUTILS_XMLTREE_H
#define DSPAGEGRAPHICSITEMUTILS_XMLTREE_H

// The parsed label file as the readers need it: element names, texts and nesting, nothing else.
// A QDomDocument costs several allocations and a reference-counted object per node and many
// times the file in memory; here the nodes sit in one vector in document order, each element's
// descendants right after it, and every distinct element name is held once.

#include <QString>
#include <QStringRef>
#include <QVector>

#include <algorithm>
#include <vector>

class QDomDocument;
class QDomElement;
class DSPageGraphicsItemUtils_XmlTree;

// One element of a tree, or null. Cheap to copy; valid while its tree lives and is not changed.
class DSPageGraphicsItemUtils_XmlElement
{
public:
    DSPageGraphicsItemUtils_XmlElement() = default;
    DSPageGraphicsItemUtils_XmlElement(const DSPageGraphicsItemUtils_XmlTree *tree, int index)
        : tree(tree),
          index(index)
    {
    }

    bool isNull() const { return tree == nullptr; }
    const QString &tagName() const;
    int nameId() const;
    // As QDomElement::text: the texts of the element and all its descendants in document order.
    QString text() const;
    DSPageGraphicsItemUtils_XmlElement firstChildElement() const;
    DSPageGraphicsItemUtils_XmlElement nextSiblingElement() const;

    const DSPageGraphicsItemUtils_XmlTree *tree = nullptr;
    int index = -1;
};

class DSPageGraphicsItemUtils_XmlTree
{
public:
    // A node is an element or, among the children of an element that has child elements, a run
    // of text that is not indentation.
    struct Node {
        int name = -1; // index into names; -1 for a text node
        int next = -1; // next sibling, -1 for none
        int end = 0;   // one past the last descendant
        QString text;  // a leaf element's text, or a text node's
    };
    static constexpr int kNoName = -1;

    bool isEmpty() const { return nodes.empty(); }
    DSPageGraphicsItemUtils_XmlElement documentElement() const;

    // The name's id, or kNoName when no element of the tree bears it.
    int nameId(const QString &name) const;
    const QString &name(int id) const { return names.at(id); }
    const Node &node(int index) const { return nodes[size_t(index)]; }

    // Building, in document order: open an element (a child of the innermost open one), add text
    // nodes to the open one, close it.
    void openElement(const QStringRef &name);
    void openElement(QLatin1String name);
    void appendText(const QString &text);
    void setLeafText(const QString &text);
    void closeElement();
    int openDepth() const { return open.size(); }
    void clear();
    // Room for this many nodes, so that a tree of known size is not grown by copying.
    void reserve(int nodeCount) { nodes.reserve(size_t(std::max(0, nodeCount))); }

    // Frees the texts below and of an element that has been read, so that a large file holds its
    // tree or what was built from it, never both in full.
    void releaseTexts(const DSPageGraphicsItemUtils_XmlElement &element);

    // The element and its descendants as DOM, for readers that take a QDomElement.
    QDomElement toDomElement(const DSPageGraphicsItemUtils_XmlElement &element, QDomDocument &doc) const;

private:
    template <typename Name>
    int internName(const Name &name);
    void openNamedElement(int name);
    void appendNode(Node node);

    std::vector<Node> nodes; // moved, not copied, as it grows
    QVector<QString> names;
    // Open addressing over names: a name read from the stream is looked up without first
    // becoming a QString of its own. The hash is our own, the same for a name however it is held.
    QVector<int> nameSlots;
    QVector<int> open;      // the open elements, innermost last
    QVector<int> lastChild; // per open element, its last child so far (-1 none)
};

#endif
