/*
 * Traces the calls that Qt makes to a widget style while leaving the look unchanged: each override
 * writes a debug line and passes its arguments to QProxyStyle. Most log before forwarding; those
 * that report a result forward first. A base style that calls back through its proxy comes through
 * these overrides again, so one paint can give a run of nested lines.
 */
#include "widgets/nzcomboboxstyle.h"

#include <QDebug>
#include <QIcon>

QRect NZComboBoxStyle::itemTextRect(const QFontMetrics &fm, const QRect &r, int flags, bool enabled,
                                    const QString &text) const
{
    qDebug("itemTextRect");
    // The explicit base class name matters in each of these calls: without it the override would
    // call itself without end.
    return QProxyStyle::itemTextRect(fm, r, flags, enabled, text);
}

QRect NZComboBoxStyle::itemPixmapRect(const QRect &r, int flags, const QPixmap &pixmap) const
{
    qDebug("itemPixmapRect");
    // The rectangle goes back unlogged, unlike those of subElementRect and subControlRect.
    return QProxyStyle::itemPixmapRect(r, flags, pixmap);
}

void NZComboBoxStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal, bool enabled,
                                   const QString &text, QPalette::ColorRole textRole) const
{
    // Logged before the drawing, so this line comes ahead of any that the base style causes.
    qDebug("drawItemText");
    QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
}

void NZComboBoxStyle::drawItemPixmap(QPainter *painter, const QRect &rect, int alignment, const QPixmap &pixmap) const
{
    qDebug("drawItemPixmap");
    QProxyStyle::drawItemPixmap(painter, rect, alignment, pixmap);
}

void NZComboBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    // The cast gives %d a plain int, since printf-style arguments are not converted to match the
    // format. The number is the PrimitiveElement value.
    qDebug("drawPrimitive %d", int(element));
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void NZComboBoxStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    qDebug("drawControl");
    QProxyStyle::drawControl(element, option, painter, widget);
}

QRect NZComboBoxStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    // The base is asked first because the log line holds its answer: x, y, width and height.
    const QRect r = QProxyStyle::subElementRect(element, option, widget);
    qDebug("subElementRect %d rect %d %d %d %d", int(element), r.x(), r.y(), r.width(), r.height());
    return r;
}

void NZComboBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                         const QWidget *widget) const
{
    // A complex control is often drawn from simpler parts, so drawPrimitive or subControlRect
    // lines may follow this one.
    qDebug("drawComplexControl");
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QStyle::SubControl NZComboBoxStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                                          const QPoint &pos, const QWidget *widget) const
{
    // Forwarded first so that the hit can be logged. Sub-controls are bit values, and 0 is
    // SC_None, for a point that hits none.
    const SubControl hit = QProxyStyle::hitTestComplexControl(control, option, pos, widget);
    qDebug("hitTestComplexControl %d %d", int(control), int(hit));
    return hit;
}

QRect NZComboBoxStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex *opt, SubControl sc,
                                      const QWidget *widget) const
{
    const QRect r = QProxyStyle::subControlRect(cc, opt, sc, widget);
    // The sub-control is printed before the complex control, the reverse of the order in
    // hitTestComplexControl.
    qDebug("subControlRect %d %d rect %d %d %d %d", int(sc), int(cc), r.x(), r.y(), r.width(), r.height());
    return r;
}

int NZComboBoxStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // The metric's number is not logged, so the trace shows that a metric was asked for but not
    // which one.
    qDebug("pixelMetric");
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize NZComboBoxStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                        const QWidget *widget) const
{
    // Logs the contents type only; neither the size passed in nor the one returned appears.
    qDebug("sizeFromContents %d", int(type));
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int NZComboBoxStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                               QStyleHintReturn *returnData) const
{
    qDebug("styleHint %d", int(hint));
    // A hint can answer through returnData as well as the return value, so the pointer is passed
    // on untouched.
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QPixmap NZComboBoxStyle::standardPixmap(StandardPixmap standardPixmap, const QStyleOption *opt,
                                        const QWidget *widget) const
{
    qDebug("standardPixmap");
    return QProxyStyle::standardPixmap(standardPixmap, opt, widget);
}

QIcon NZComboBoxStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                    const QWidget *widget) const
{
    qDebug("standardIcon");
    // The base may fetch pixmaps to build the icon, so standardPixmap lines can follow.
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

QPixmap NZComboBoxStyle::generatedIconPixmap(QIcon::Mode iconMode, const QPixmap &pixmap, const QStyleOption *opt) const
{
    qDebug("generatedIconPixmap");
    return QProxyStyle::generatedIconPixmap(iconMode, pixmap, opt);
}

int NZComboBoxStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                                   Qt::Orientation orientation, const QStyleOption *option, const QWidget *widget) const
{
    qDebug("layoutSpacing");
    // The spacing is returned as the base gives it, a negative value included.
    return QProxyStyle::layoutSpacing(control1, control2, orientation, option, widget);
}
