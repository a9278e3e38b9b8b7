#include "widgets/nzokcanceldialog.h"

#include "widgets/nzpaintutils.h"
#include "widgets/nztitlebutton.h"

#include <QCloseEvent>

NZOkCancelDialog::NZOkCancelDialog(QWidget *parent)
    : QDialog(parent), m_parts(NZOkCancelUtils_MakeParts(this))
{
    connect(m_parts.rightButton, &NZTitleButton::clicked, this, &NZOkCancelDialog::onBtnOkClicked);
    connect(m_parts.leftButton, &NZTitleButton::clicked, this,
            &NZOkCancelDialog::onBtnCancelClicked);
}

void NZOkCancelDialog::setContent(QWidget *content)
{
    m_content = content;
    if (content)
        content->setParent(this);
}

void NZOkCancelDialog::setButtonHeightRatio(double ratio)
{
    m_buttonHeightRatio = NZPaintUtils_Share(ratio);
}

bool NZOkCancelDialog::event(QEvent *e)
{
    if (NZOkCancelUtils_IsCancelKeyPress(e))
        m_okClicked = false;
    return QDialog::event(e);
}

void NZOkCancelDialog::resizeEvent(QResizeEvent *)
{
    const QRect contentRect = NZOkCancelUtils_Layout(m_parts, m_buttonHeightRatio, width(), height());
    if (m_content)
        m_content->setGeometry(contentRect);
}

void NZOkCancelDialog::closeEvent(QCloseEvent *e)
{
    e->setAccepted(NZOkCancelUtils_MayClose(m_content, m_okClicked));
}

void NZOkCancelDialog::onBtnOkClicked()
{
    m_okClicked = true;
    close();
}

void NZOkCancelDialog::onBtnCancelClicked()
{
    m_okClicked = false;
    close();
}
