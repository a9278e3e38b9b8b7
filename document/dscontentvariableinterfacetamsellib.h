/*
 * Declares the kinds of variable the "&" dialect knows and the interface that keeps them by
 * number. Each kind is a class that overrides variableValue, or inherits it, to produce its text.
 * A variable holds all the kinds by value and hands out the one its type code selects, so copying
 * a variable copies every part and no part is allocated or freed separately.
 */
#ifndef DSCONTENTVARIABLEINTERFACETAMSELLIB_H
#define DSCONTENTVARIABLEINTERFACETAMSELLIB_H

#include "document/dscontentvariableinterfacebase.h"

#include <QMap>
#include <QString>

// The parts of a variable of the sibling label library's dialect ("&" and two digits).
class DSContentTamselLibVariableBase
{
public:
    explicit DSContentTamselLibVariableBase(int type = 0) : variableType(type) {}
    // With the destructor and the copies declared, no move operations are generated, so moving a
    // part copies it.
    DSContentTamselLibVariableBase(const DSContentTamselLibVariableBase &) = default;
    DSContentTamselLibVariableBase &operator=(const DSContentTamselLibVariableBase &) = default;
    virtual ~DSContentTamselLibVariableBase();
    virtual QString variableValue() const;

    // Set by the constructor of each kind; the choice of part depends on the type of the enclosing
    // variable, not on this one.
    int variableType;
};

class DSContentTamselLibVariableNormal : public DSContentTamselLibVariableBase
{
public:
    explicit DSContentTamselLibVariableNormal(int type = 'V') : DSContentTamselLibVariableBase(type) {}
    QString variableValue() const override;

    // A minimum width for padding: longer values are not shortened.
    int fieldMaximumLength = 8;
    // 'L', 'R' and 'C' pad the value on the right, the left or both sides.
    char fieldJustification = 'N';
    char fieldFillChar = ' ';
    QString fieldInitValue;
};

// Inherits variableValue, so a reference shows fieldInitValue padded like a normal variable;
// degreeValue takes no part in that text.
class DSContentTamselLibVariableCounter : public DSContentTamselLibVariableNormal
{
public:
    DSContentTamselLibVariableCounter() : DSContentTamselLibVariableNormal('C') {}

    int degreeValue = 0;
};

class DSContentTamselLibVariableDate : public DSContentTamselLibVariableBase
{
public:
    DSContentTamselLibVariableDate() : DSContentTamselLibVariableBase('D') {}
    QString variableValue() const override;

    QString dateFormat = QStringLiteral("yyyy-MM-dd");
};

class DSContentTamselLibVariableTime : public DSContentTamselLibVariableBase
{
public:
    DSContentTamselLibVariableTime() : DSContentTamselLibVariableBase('T') {}
    QString variableValue() const override;

    QString timeFormat = QStringLiteral("HH:mm:ss");
};

// One variable with all its possible parts; the type says which part counts.
struct DSContentTamselLibVariable {
    int variableNumber = 0;
    QString variablePrompt;
    // A character code held as an int. Changing it leaves the settings of the other parts in
    // memory.
    int variableType = 'V';
    DSContentTamselLibVariableBase baseVariable;
    DSContentTamselLibVariableNormal normalVariable;
    DSContentTamselLibVariableCounter counterVariable;
    DSContentTamselLibVariableDate dateVariable;
    DSContentTamselLibVariableTime timeVariable;

    const DSContentTamselLibVariableBase *currentVariable() const;
    DSContentTamselLibVariableBase *currentVariable();
};

class DSContentVariableInterfaceTamselLib : public DSContentVariableInterfaceBase
{
public:
    // A reference has exactly two digits, so only the keys 0 to 99 can be reached from a text.
    QMap<int, DSContentTamselLibVariable> variables;

    QString translate(const QString &text) const override;
    void saveToDomElement(QDomDocument &doc, QDomElement &element) const override;
    void loadFromXmlElement(const DSPageGraphicsItemUtils_XmlElement &element) override;
};

#endif
