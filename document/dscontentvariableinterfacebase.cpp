#include "document/dscontentvariableinterfacebase.h"

#include "document/dspagegraphicsitemutils_xmlscan.h"

#include <QDate>
#include <QTime>

#include <algorithm>

DSContentVariableInterfaceBase::~DSContentVariableInterfaceBase() = default;

QString DSContentVariableInterfaceBase::translate(const QString &text) const
{
    return text;
}

void DSContentVariableInterfaceBase::saveToDomElement(QDomDocument &, QDomElement &) const {}

void DSContentVariableInterfaceBase::loadFromDomElement(const QDomElement &element)
{
    const DSPageGraphicsItemUtils_XmlTree tree = DSPageGraphicsItemUtils_XmlTreeFromDom(element);
    loadFromXmlElement(tree.documentElement());
}

void DSContentVariableInterfaceBase::loadFromXmlElement(const DSPageGraphicsItemUtils_XmlElement &) {}

bool DSContentVariableInterfaceBase::isDecimalDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u < 128)
        return u >= '0' && u <= '9';
    return c.category() == QChar::Number_DecimalDigit;
}

int DSContentVariableInterfaceBase::digitRunValue(const QString &text, int from, int length)
{
    qint64 value = 0;
    for (int i = from; i < from + length; ++i) {
        const ushort u = text.at(i).unicode();
        if (u < '0' || u > '9')
            return 0;
        value = value * 10 + (u - '0');
        if (value > 2147483647LL)
            return 0;
    }
    return int(value);
}

void DSContentVariableInterfaceBase::ExpansionBudget::append(QString &out, const QString &value)
{
    if (left_ <= 0)
        return;
    const int n = std::min(left_, value.size());
    out += value.leftRef(n);
    left_ -= n;
}

QString DSContentVariableInterfaceBase::cappedFormat(const QString &format)
{
    return format.size() > DSCaps::kMaxDateTimeFormatLength ? format.left(DSCaps::kMaxDateTimeFormatLength) : format;
}

QString DSContentVariableInterfaceBase::currentDateText(const QString &format)
{
    return QDate::currentDate().toString(cappedFormat(format));
}

QString DSContentVariableInterfaceBase::currentTimeText(const QString &format)
{
    return QTime::currentTime().toString(cappedFormat(format));
}
