/*
 * Dialogs that put their content into a touch-scrollable area filling the content rectangle. The
 * vertical variant then matches the content's width to the dialog and, for an auto-height form,
 * derives the row height from the dialog's height.
 */
#include "widgets/nzscrollableokcanceldialog.h"

#include "widgets/nzinputwidget.h"
#include "widgets/nzpaintutils.h"
#include "widgets/nztouchablescrollarea.h"

NZScrollableOkCancelDialog::NZScrollableOkCancelDialog(QWidget *parent)
    : NZOkCancelDialogBase(parent),
      m_scrollArea(new NZTouchableScrollArea(this))
{
}

void NZScrollableOkCancelDialog::setContent(QWidget *content)
{
    m_scrollArea->setWidget(content);
}

QWidget *NZScrollableOkCancelDialog::closingContent() const
{
    return m_scrollArea->widget();
}

void NZScrollableOkCancelDialog::layoutContent(const QRect &rect)
{
    m_scrollArea->setGeometry(rect);
}

NZVerticalScrollableOkCancelDialog::NZVerticalScrollableOkCancelDialog(QWidget *parent)
    : NZScrollableOkCancelDialog(parent)
{
}

void NZVerticalScrollableOkCancelDialog::setRowHeightRatio(double ratio)
{
    m_rowHeightRatio = NZPaintUtils_Share(ratio);
}

void NZVerticalScrollableOkCancelDialog::layoutContent(const QRect &rect)
{
    NZScrollableOkCancelDialog::layoutContent(rect);
    QWidget *content = scrollArea()->widget();
    // A layout can run before setContent has supplied a widget.
    if (!content)
        return;
    // Only the width is imposed; the content keeps its height, which may exceed the visible area
    // and scroll.
    content->resize(width(), content->height());
    if (auto *form = qobject_cast<NZAutoSetHeightInputWidget *>(content)) {
        const int rowHeight = int(height() * m_rowHeightRatio);
        // A dialog height of 500 at the default ratio gives rows of 50. The form is laid out again
        // only when that number changes.
        if (form->rowHeight() != rowHeight) {
            form->setRowHeight(rowHeight);
            form->relayout();
        }
    }
}
