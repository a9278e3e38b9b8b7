#ifndef CUSTOMMENUSTYLE_H
#define CUSTOMMENUSTYLE_H

#include <QProxyStyle>

// Wraps the application style so that menus draw their icons at a chosen size.
class CustomMenuStyle : public QProxyStyle
{
public:
    CustomMenuStyle();

    void SetSmallIconSize(int size);
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    int smallIconSize = 20;
};

#endif
