/*
 * Gives both alarm classes empty operations: the alarm text is discarded and soundId stays 0.
 */
#include "app/nzalarmutils_ios.h"

NZAlarmUtils::~NZAlarmUtils() = default;

void NZAlarmUtils::SetAlarm(QString alarm)
{
    Q_UNUSED(alarm)
}

void NZAlarmUtils::Alarm() {}

NZAlarmUtils_Ios::NZAlarmUtils_Ios() : soundId(0) {}

void NZAlarmUtils_Ios::SetAlarm(QString alarm)
{
    Q_UNUSED(alarm)
}

void NZAlarmUtils_Ios::Alarm() {}
