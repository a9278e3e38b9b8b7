/*
 * Keeps begin and end marks by label and logs the labels whose difference exceeds a threshold.
 * Marking a label again replaces its earlier time, so only the latest marks count. The clock is
 * one pointer shared by all instances, so replacing it affects every timer.
 */
#include "document/nzlogtimeutils.h"

#include <QDateTime>
#include <QDebug>

namespace {

qint64 wallClockMSecs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

NZLogTimeUtils::Clock gClock = &wallClockMSecs;

} // namespace

NZLogTimeUtils::NZLogTimeUtils(QObject *parent) : QObject(parent) {}

NZLogTimeUtils::~NZLogTimeUtils() = default;

void NZLogTimeUtils::setClock(Clock clock)
{
    gClock = clock ? clock : &wallClockMSecs;
}

void NZLogTimeUtils::addBeginTime(const QString &label)
{
    beginTimes.insert(label, gClock());
}

void NZLogTimeUtils::addEndTime(const QString &label)
{
    endTimes.insert(label, gClock());
}

void NZLogTimeUtils::printOverUsedTime(qint64 thresholdMSecs) const
{
    QMap<QString, qint64> overUsed;
    for (auto it = endTimes.constBegin(); it != endTimes.constEnd(); ++it) {
        // An end without a begin measures nothing; counting from 0 would report the whole epoch.
        const auto begin = beginTimes.constFind(it.key());
        if (begin == beginTimes.constEnd())
            continue;
        // The wall clock can be set back between the marks, which makes this negative; such a
        // label stays out of the log for any threshold of 0 or more.
        const qint64 used = it.value() - begin.value();
        if (used > thresholdMSecs)
            overUsed.insert(it.key(), used);
    }
    for (auto it = overUsed.constBegin(); it != overUsed.constEnd(); ++it)
        qDebug().noquote() << it.key() + QString::asprintf(" used %d ms", int(it.value()));
}
