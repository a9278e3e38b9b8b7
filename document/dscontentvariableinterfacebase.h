#ifndef DSCONTENTVARIABLEINTERFACEBASE_H
#define DSCONTENTVARIABLEINTERFACEBASE_H

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// A variable dialect. The base one has no variables: texts pass through unchanged.
class DSContentVariableInterfaceBase
{
public:
    virtual ~DSContentVariableInterfaceBase();
    virtual QString translate(const QString &text) const;
    virtual void saveToDomElement(QDomDocument &doc, QDomElement &element) const;
    virtual void loadFromDomElement(const QDomElement &element);

protected:
    // A decimal digit as the dialects read numbers: ASCII 0 to 9, or above 127 any character
    // of the Unicode category decimal digit.
    static bool isDecimalDigit(QChar c);
    // Number of a digit run; a digit outside ASCII or a value past int gives 0.
    static int digitRunValue(const QString &text, int from, int length);
};

#endif
