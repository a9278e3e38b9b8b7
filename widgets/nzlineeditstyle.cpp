/*
 * Draws line edits flat by answering two style calls itself and passing other elements to the base
 * style. Both take the frame width from the style option.
 */
#include "widgets/nzlineeditstyle.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFrame>
#include <qdrawutil.h>

namespace {

int frameLineWidth(const QStyleOption *option)
{
    // The cast gives null for a null option or one of another type, which then counts as no frame.
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    return frame ? frame->lineWidth : 0;
}

} // namespace

QRect NZLineEditStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    // A null widget also fails this cast, so the code below can use it unchecked.
    if (!qobject_cast<const QLineEdit *>(widget))
        return QProxyStyle::subElementRect(element, option, widget);
    const int lw = frameLineWidth(option);
    return QRect(lw, lw, widget->width(), widget->height());
}

void NZLineEditStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (element != PE_PanelLineEdit) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (!frame || !widget)
        return;
    const int lw = frame->lineWidth;
    const QRect all = widget->rect();
    // Line width 2 in a widget of 100 by 30 fills 96 by 26, leaving the border to the frame.
    painter->fillRect(all.adjusted(lw, lw, -lw, -lw), frame->palette.base());
    if (lw > 0)
        qDrawPlainRect(painter, all, frame->palette.windowText().color(), lw);
}
