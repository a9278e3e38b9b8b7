#ifndef NZLINEEDITSTYLE_H
#define NZLINEEDITSTYLE_H

#include <QProxyStyle>

// A flat line edit: the panel is the base colour inside a plain frame of the option's line
// width, and the text area is the whole widget inside that frame. Everything else is the base
// style's.
class NZLineEditStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

#endif // NZLINEEDITSTYLE_H
