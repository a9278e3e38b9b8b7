#ifndef DSCONTENTVARIABLEINTERFACEEPL_H
#define DSCONTENTVARIABLEINTERFACEEPL_H

#include "document/dscontentvariableinterfacebase.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// One printer variable ("V" followed by its number in a data expression).
struct DSContentEPLVariable {
    int variableNumber = 0;
    int fieldMaximumLength = 8;
    QString fieldJustification = QStringLiteral("N");
    QString fieldFillChar = QStringLiteral(" ");
    QString variablePrompt;
    QString variableValue = QStringLiteral(" ");
};

// One printer counter ("C" followed by its number).
struct DSContentEPLCounter {
    int counterNumber = 0;
    int fieldMaximumLength = 8;
    QString fieldJustification = QStringLiteral("N");
    QString fieldFillChar = QStringLiteral(" ");
    QString counterPrompt;
    QString counterValue = QStringLiteral("0");
    int counterIncrement = 0;
};

// The EPL dialect: quoted literals, Vnn variables, Cn counters, the date and time tokens.
class DSContentVariableInterfaceEPL : public DSContentVariableInterfaceBase
{
public:
    QMap<int, DSContentEPLVariable> variables;
    QMap<int, DSContentEPLCounter> counters;
    QString dateToken = QStringLiteral("TD");
    QString timeToken = QStringLiteral("TT");
    QString dateVariableValueFormat = QStringLiteral("yyyy-MM-dd");
    QString timeVariableValueFormat = QStringLiteral("HH:mm:ss");

    QString translate(const QString &text) const override;
    void saveToDomElement(QDomDocument &doc, QDomElement &element) const override;
    void loadFromXmlElement(const DSPageGraphicsItemUtils_XmlElement &element) override;

    // Formats one field: cut to length, then padded by the justification letter.
    QString formatString(int length, const QString &justification, const QString &fill, const QString &value) const;
    // Quoted literals (with their quotes) and the runs between them.
    static QStringList split(const QString &expression);

    // A copy of the variable (counter) with that number; a default one, numbered 0, when there
    // is none.
    DSContentEPLVariable variable(int number) const;
    DSContentEPLCounter counter(int number) const;

    void defineVariables(const QList<DSContentEPLVariable> &list);
    void defineCounters(const QList<DSContentEPLCounter> &list);
};

#endif
