/*
 * Writes a value as a child element holding one text node, and reads it back by key with a
 * default.
 */
#include "document/dscontentvariableinterfaceutils.h"

#include <QDomNodeList>

void DSContentVariableInterfaceUtils::DomUtils_AppendKeyValueElement(QDomDocument &doc, QDomElement &parent,
                                                                     const QString &key, const QString &value)
{
    QDomElement e = doc.createElement(key);
    // As a text node the value may contain "&" or "<"; they are escaped when the document is
    // written out.
    e.appendChild(doc.createTextNode(value));
    parent.appendChild(e);
}

QDomElement DSContentVariableInterfaceUtils::DomUtils_GetElementByKey(const QDomElement &element, const QString &key)
{
    if (element.isNull())
        return QDomElement();
    const QDomNodeList list = element.elementsByTagName(key);
    if (list.count() != 1)
        return QDomElement();
    return list.at(0).toElement();
}

QString DSContentVariableInterfaceUtils::DomUtils_GetElementValue(const QDomElement &element, const QString &key,
                                                                  const QString &defaultValue)
{
    const QDomElement e = DomUtils_GetElementByKey(element, key);
    // The default is for a key that cannot be read; an element that is present but empty gives an
    // empty string.
    if (e.isNull())
        return defaultValue;
    return e.text();
}

int DSContentVariableInterfaceUtils::DomUtils_ToInt(const QString &text)
{
    bool ok = false;
    // A number too large for an int fails too, so "3000000000" gives 0.
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}
