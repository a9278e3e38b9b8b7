#ifndef NZLOGTIMEUTILS_H
#define NZLOGTIMEUTILS_H

#include <QMap>
#include <QObject>
#include <QString>

// Times named sections of work and writes the slow ones to the debug log. The label file reader
// keeps one per loaded item so that a slow block (text rendering, encoding, image decoding)
// shows up by name.
class NZLogTimeUtils : public QObject
{
    Q_OBJECT

public:
    // Milliseconds since the epoch; the wall clock unless a test replaces it.
    using Clock = qint64 (*)();

    explicit NZLogTimeUtils(QObject *parent = nullptr);
    ~NZLogTimeUtils() override;

    QMap<QString, qint64> beginTimes;
    QMap<QString, qint64> endTimes;

    void addBeginTime(const QString &label);
    void addEndTime(const QString &label);
    // One debug line "<label> used <n> ms" per label whose time exceeds the threshold, in label
    // order. Labels without a begin mark are not timed.
    void printOverUsedTime(qint64 thresholdMSecs) const;

    // Test seam: nullptr restores the wall clock.
    static void setClock(Clock clock);
};

#endif
