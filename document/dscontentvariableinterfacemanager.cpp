#include "document/dscontentvariableinterfacemanager.h"

#include "document/dscontentvariableinterfaceutils.h"

DSContentVariableInterfaceBase *DSContentVariableInterfaceManager::currentVariableInterface()
{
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
    currentVariableInterface()->saveToDomElement(doc, vi);
    parent.appendChild(vi);
}

void DSContentVariableInterfaceManager::loadFromDomElement(const QDomElement &element)
{
    using Dom = DSContentVariableInterfaceUtils;
    const QDomElement vi = Dom::DomUtils_GetElementByKey(element, QStringLiteral("variableInterface"));
    variableInterfaceType = Dom::DomUtils_ToInt(
        Dom::DomUtils_GetElementValue(vi, QStringLiteral("variableInterfaceType"), QStringLiteral("0")));
    currentVariableInterface()->loadFromDomElement(vi);
}
