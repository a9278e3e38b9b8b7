/*
 * Answers the small icon metric with its own stored size and passes every other metric on to the
 * base style.
 */
#include "ui/custommenustyle.h"

CustomMenuStyle::CustomMenuStyle() : QProxyStyle() {}

void CustomMenuStyle::SetSmallIconSize(int size)
{
    smallIconSize = size;
}

int CustomMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return smallIconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
