#include "document/dscontentvariableinterfacebase.h"

#include "document/dspagegraphicsitemutils_xmlscan.h"

#include <QDate>
#include <QDateTime>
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

namespace {

// The last text made of the clock in one format, per thread. Reading the local time looks at the
// time zone file each time: a table of tens of thousands of cells with a date and a time in each
// spent most of its drawing there. The text is kept while the clock stays in the same second (the
// same millisecond for a format that shows milliseconds).
struct ClockText {
    qint64 tick = -1;
    QString format;
    QString text;
};

template <typename Make>
QString clockText(ClockText &last, const QString &format, Make make)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 tick = format.contains(QLatin1Char('z')) ? now : now / 1000;
    if (tick != last.tick || format != last.format) {
        last.text = make();
        last.tick = tick;
        last.format = format;
    }
    return last.text;
}

} // namespace

QString DSContentVariableInterfaceBase::currentDateText(const QString &format)
{
    thread_local ClockText last;
    const QString capped = cappedFormat(format);
    return clockText(last, capped, [&] { return QDate::currentDate().toString(capped); });
}

QString DSContentVariableInterfaceBase::currentTimeText(const QString &format)
{
    thread_local ClockText last;
    const QString capped = cappedFormat(format);
    return clockText(last, capped, [&] { return QTime::currentTime().toString(capped); });
}
