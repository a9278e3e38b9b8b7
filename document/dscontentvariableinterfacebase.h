#ifndef DSCONTENTVARIABLEINTERFACEBASE_H
#define DSCONTENTVARIABLEINTERFACEBASE_H

#include "document/dscaps.h"
#include "document/dspagegraphicsitemutils_xmltree.h"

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
    // Reads the element as a tree and hands it to loadFromXmlElement, the one reader.
    virtual void loadFromDomElement(const QDomElement &element);
    // Reads the dialect's own elements below the given element of a parsed label file (null: all
    // take their defaults); the base reads nothing.
    virtual void loadFromXmlElement(const DSPageGraphicsItemUtils_XmlElement &element);

    // A date or time format cut to DSCaps::kMaxDateTimeFormatLength: the formatter's cost grows
    // with the square of a run of one letter, and formats come from files.
    static QString cappedFormat(const QString &format);
    static QString currentDateText(const QString &format);
    static QString currentTimeText(const QString &format);

    // A decimal digit as the dialects read numbers: ASCII 0 to 9, or above 127 any character
    // of the Unicode category decimal digit. Public so that the printer commands read variable
    // numbers exactly as the screen does.
    static bool isDecimalDigit(QChar c);
    // Number of a digit run; a digit outside ASCII or a value past int gives 0.
    static int digitRunValue(const QString &text, int from, int length);

protected:
    // The expansions of one text share one bound (DSCaps::kMaxExpandedTextLength): a file can
    // hold a text of hundreds of thousands of references to a long field.
    class ExpansionBudget
    {
    public:
        bool exhausted() const { return left_ <= 0; }
        void append(QString &out, const QString &value);

    private:
        int left_ = DSCaps::kMaxExpandedTextLength;
    };
};

#endif
