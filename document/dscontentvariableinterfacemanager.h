#ifndef DSCONTENTVARIABLEINTERFACEMANAGER_H
#define DSCONTENTVARIABLEINTERFACEMANAGER_H

#include "document/dscontentvariableinterfacebase.h"
#include "document/dscontentvariableinterfaceepl.h"
#include "document/dscontentvariableinterfacetamsellib.h"

// The page's variable dialect: all three interfaces live for the manager's lifetime, the type
// only selects which one answers (1 EPL, 2 the sibling library, anything else none).
class DSContentVariableInterfaceManager
{
public:
    int variableInterfaceType = 0;
    DSContentVariableInterfaceBase baseVariableInterface;
    DSContentVariableInterfaceEPL eplVariableInterface;
    DSContentVariableInterfaceTamselLib tamselLibVariableInterface;

    DSContentVariableInterfaceBase *currentVariableInterface();
    const DSContentVariableInterfaceBase *currentVariableInterface() const;

    QString translate(const QString &text) const { return currentVariableInterface()->translate(text); }

    void saveToDomElement(QDomDocument &doc, QDomElement &parent) const;
    // Both read the single "variableInterface" element below the given one; DOM is read as a tree.
    void loadFromDomElement(const QDomElement &element);
    void loadFromXmlElement(const DSPageGraphicsItemUtils_XmlElement &element);
};

#endif
