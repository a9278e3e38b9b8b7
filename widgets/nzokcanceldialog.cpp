/*
 * Holds one content widget, makes it the dialog's child and fits it into the rectangle the base
 * class works out.
 */
#include "widgets/nzokcanceldialog.h"

NZOkCancelDialog::NZOkCancelDialog(QWidget *parent) : NZOkCancelDialogBase(parent) {}

void NZOkCancelDialog::setContent(QWidget *content)
{
    m_content = content;
    if (content)
        content->setParent(this);
}

void NZOkCancelDialog::layoutContent(const QRect &rect)
{
    if (m_content)
        m_content->setGeometry(rect);
}
