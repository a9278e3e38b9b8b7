#include "widgets/nzscrollableokcanceldialog.h"

#include "widgets/nzinputwidget.h"
#include "widgets/nzpaintutils.h"
#include "widgets/nztitlebutton.h"
#include "widgets/nztouchablescrollarea.h"

#include <QCloseEvent>

NZScrollableOkCancelDialog::NZScrollableOkCancelDialog(QWidget *parent)
    : QDialog(parent),
      m_parts(NZOkCancelUtils_MakeParts(this)),
      m_scrollArea(new NZTouchableScrollArea(this))
{
    connect(m_parts.rightButton, &NZTitleButton::clicked, this,
            &NZScrollableOkCancelDialog::onBtnOkClicked);
    connect(m_parts.leftButton, &NZTitleButton::clicked, this,
            &NZScrollableOkCancelDialog::onBtnCancelClicked);
}

void NZScrollableOkCancelDialog::setContent(QWidget *content)
{
    m_scrollArea->setWidget(content);
}

void NZScrollableOkCancelDialog::setButtonHeightRatio(double ratio)
{
    m_buttonHeightRatio = NZPaintUtils_Share(ratio);
}

bool NZScrollableOkCancelDialog::event(QEvent *e)
{
    if (NZOkCancelUtils_IsCancelKeyPress(e))
        m_okClicked = false;
    return QDialog::event(e);
}

void NZScrollableOkCancelDialog::resizeEvent(QResizeEvent *)
{
    m_scrollArea->setGeometry(NZOkCancelUtils_Layout(m_parts, m_buttonHeightRatio, width(), height()));
}

void NZScrollableOkCancelDialog::closeEvent(QCloseEvent *e)
{
    e->setAccepted(NZOkCancelUtils_MayClose(m_scrollArea->widget(), m_okClicked));
}

void NZScrollableOkCancelDialog::onBtnOkClicked()
{
    m_okClicked = true;
    close();
}

void NZScrollableOkCancelDialog::onBtnCancelClicked()
{
    m_okClicked = false;
    close();
}

NZVerticalScrollableOkCancelDialog::NZVerticalScrollableOkCancelDialog(QWidget *parent)
    : QDialog(parent),
      m_parts(NZOkCancelUtils_MakeParts(this)),
      m_scrollArea(new NZTouchableScrollArea(this))
{
    connect(m_parts.rightButton, &NZTitleButton::clicked, this,
            &NZVerticalScrollableOkCancelDialog::onBtnOkClicked);
    connect(m_parts.leftButton, &NZTitleButton::clicked, this,
            &NZVerticalScrollableOkCancelDialog::onBtnCancelClicked);
}

void NZVerticalScrollableOkCancelDialog::setContent(QWidget *content)
{
    m_scrollArea->setWidget(content);
}

void NZVerticalScrollableOkCancelDialog::setButtonHeightRatio(double ratio)
{
    m_buttonHeightRatio = NZPaintUtils_Share(ratio);
}

void NZVerticalScrollableOkCancelDialog::setRowHeightRatio(double ratio)
{
    m_rowHeightRatio = NZPaintUtils_Share(ratio);
}

bool NZVerticalScrollableOkCancelDialog::event(QEvent *e)
{
    if (NZOkCancelUtils_IsCancelKeyPress(e))
        m_okClicked = false;
    return QDialog::event(e);
}

void NZVerticalScrollableOkCancelDialog::resizeEvent(QResizeEvent *)
{
    const int W = width();
    const int H = height();
    m_scrollArea->setGeometry(NZOkCancelUtils_Layout(m_parts, m_buttonHeightRatio, W, H));
    QWidget *content = m_scrollArea->widget();
    if (!content)
        return;
    content->resize(W, content->height());
    if (auto *form = qobject_cast<NZAutoSetHeightInputWidget *>(content)) {
        const int rowHeight = int(H * m_rowHeightRatio);
        if (form->rowHeight() != rowHeight) {
            form->setRowHeight(rowHeight);
            form->relayout();
        }
    }
}

void NZVerticalScrollableOkCancelDialog::closeEvent(QCloseEvent *e)
{
    e->setAccepted(NZOkCancelUtils_MayClose(m_scrollArea->widget(), m_okClicked));
}

void NZVerticalScrollableOkCancelDialog::onBtnOkClicked()
{
    m_okClicked = true;
    close();
}

void NZVerticalScrollableOkCancelDialog::onBtnCancelClicked()
{
    m_okClicked = false;
    close();
}
