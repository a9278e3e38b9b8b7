#ifndef XMLTREETEXT_H
#define XMLTREETEXT_H

// A parsed label-file tree written out node by node (name or text, next sibling, end), so that
// two readers' trees compare as texts and a difference shows where it lies.

#include "document/dspagegraphicsitemutils_xmltree.h"

#include <QString>

inline QString XmlTreeText(const DSPageGraphicsItemUtils_XmlTree &tree)
{
    if (tree.isEmpty())
        return QStringLiteral("(empty)");
    QString out;
    const int end = tree.node(0).end;
    for (int i = 0; i < end; ++i) {
        const auto &node = tree.node(i);
        out += QStringLiteral("%1 %2 next %3 end %4 [%5]\n")
                   .arg(i)
                   .arg(node.name < 0 ? QStringLiteral("#text") : tree.name(node.name))
                   .arg(node.next)
                   .arg(node.end)
                   .arg(node.text);
    }
    return out;
}

#endif
