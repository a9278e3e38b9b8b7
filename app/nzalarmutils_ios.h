#ifndef NZALARMUTILS_IOS_H
#define NZALARMUTILS_IOS_H

#include <QString>

// Alarms exist only in the phone builds; on the desktop both operations do nothing.
class NZAlarmUtils
{
public:
    virtual ~NZAlarmUtils();
    virtual void SetAlarm(QString alarm);
    virtual void Alarm();
};

class NZAlarmUtils_Ios : public NZAlarmUtils
{
public:
    NZAlarmUtils_Ios();
    void SetAlarm(QString alarm) override;
    void Alarm() override;

private:
    // The phone build keeps its system sound identifier here.
    unsigned int soundId;
};

#endif
