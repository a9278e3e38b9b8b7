#ifndef DSCONTENTVARIABLEINTERFACEUTILS_H
#define DSCONTENTVARIABLEINTERFACEUTILS_H

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Element helpers shared by the variable interfaces and the label file. A key is read only
// when exactly one element of that name lies anywhere below the given element, so that a key
// repeated by a broken file falls back to its default instead of picking one at random.
class DSContentVariableInterfaceUtils
{
public:
    static void DomUtils_AppendKeyValueElement(QDomDocument &doc, QDomElement &parent, const QString &key,
                                               const QString &value);
    static QString DomUtils_GetElementValue(const QDomElement &element, const QString &key,
                                            const QString &defaultValue);
    static QDomElement DomUtils_GetElementByKey(const QDomElement &element, const QString &key);

    // Decimal integer of an element value; text that is no number reads as 0.
    static int DomUtils_ToInt(const QString &text);
};

#endif
