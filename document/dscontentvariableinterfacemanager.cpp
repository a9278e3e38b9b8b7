/*
 * Selects one of three variable dialects by a type number and passes translation, saving and
 * loading on to it. The number and the dialect's own data share one "variableInterface" element.
 * Loading from DOM first turns the element into a tree, so both ways in end in the same reading
 * code.
 */
#include "document/dscontentvariableinterfacemanager.h"

#include "document/dscontentvariableinterfaceutils.h"
#include "document/dspagegraphicsitemutils_xmldom.h"
#include "document/dspagegraphicsitemutils_xmlscan.h"

DSContentVariableInterfaceBase *DSContentVariableInterfaceManager::currentVariableInterface()
{
    // Goes through the const overload so that the choice of dialect stands in one switch; the
    // object is not const here, so the cast back is allowed.
    return const_cast<DSContentVariableInterfaceBase *>(
        static_cast<const DSContentVariableInterfaceManager *>(this)->currentVariableInterface());
}

const DSContentVariableInterfaceBase *DSContentVariableInterfaceManager::currentVariableInterface() const
{
    switch (variableInterfaceType) {
    case 1:
        return &eplVariableInterface;
    case 2:
        return &tamselLibVariableInterface;
    default:
        return &baseVariableInterface;
    }
}

void DSContentVariableInterfaceManager::saveToDomElement(QDomDocument &doc, QDomElement &parent) const
{
    QDomElement vi = doc.createElement(QStringLiteral("variableInterface"));
    DSContentVariableInterfaceUtils::DomUtils_AppendKeyValueElement(doc, vi, QStringLiteral("variableInterfaceType"),
                                                                    QString::number(variableInterfaceType));
    // Writes the selected dialect only; variables held by the other interfaces do not reach the
    // file.
    currentVariableInterface()->saveToDomElement(doc, vi);
    parent.appendChild(vi);
}

void DSContentVariableInterfaceManager::loadFromDomElement(const QDomElement &element)
{
    const DSPageGraphicsItemUtils_XmlTree tree = DSPageGraphicsItemUtils_XmlTreeFromDom(element);
    loadFromXmlElement(tree.documentElement());
}

void DSContentVariableInterfaceManager::loadFromXmlElement(const DSPageGraphicsItemUtils_XmlElement &element)
{
    const DSPageGraphicsItemUtils_XmlElement vi =
        DSPageGraphicsItemUtils_ElementKeys(element).element(QStringLiteral("variableInterface"));
    // The type must be set before the next call, because it decides which interface reads the
    // rest. A missing type reads as 0, the base interface.
    variableInterfaceType = DSContentVariableInterfaceUtils::DomUtils_ToInt(DSPageGraphicsItemUtils_GetElementValue(
        DSPageGraphicsItemUtils_ElementKeys(vi), QStringLiteral("variableInterfaceType"), QStringLiteral("0")));
    currentVariableInterface()->loadFromXmlElement(vi);
}
