/*
 * Runs the closing of an OK/Cancel dialog: a button records the answer and calls close(), and the
 * close event then asks the content whether that answer may stand. A refusal leaves the dialog
 * open with the answer still recorded. Resizing places the spacer and buttons first and hands the
 * rest to the subclass.
 */
#include "widgets/nzokcanceldialogbase.h"

#include "widgets/nzokcancelinterface.h"
#include "widgets/nzpaintutils.h"
#include "widgets/nztitlebutton.h"
#include "widgets/nztopspacerwidget.h"

#include <QCloseEvent>
#include <QKeyEvent>

NZOkCancelDialogBase::NZOkCancelDialogBase(QWidget *parent)
    : QDialog(parent),
      m_topSpacer(new NZTopSpacerWidget(this)),
      m_rightButton(new NZTitleButton(QDialog::tr("OK"), this)),
      m_leftButton(new NZTitleButton(QDialog::tr("Cancel"), this))
{
    m_rightButton->setCharsPerWidth(6);
    m_leftButton->setCharsPerWidth(6);
    connect(m_rightButton, &NZTitleButton::clicked, this, &NZOkCancelDialogBase::onBtnOkClicked);
    connect(m_leftButton, &NZTitleButton::clicked, this, &NZOkCancelDialogBase::onBtnCancelClicked);
}

void NZOkCancelDialogBase::setButtonHeightRatio(double ratio)
{
    m_buttonHeightRatio = NZPaintUtils_Share(ratio);
}

bool NZOkCancelDialogBase::event(QEvent *e)
{
    // Escape and Back leave the dialog without OK, whatever was clicked before.
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        // An OK that the content refused leaves the flag true, so it is cleared before QDialog
        // handles the key.
        if (key == Qt::Key_Escape || key == Qt::Key_Back)
            m_okClicked = false;
    }
    return QDialog::event(e);
}

void NZOkCancelDialogBase::resizeEvent(QResizeEvent *)
{
    const int W = width();
    const int H = height();
    // The spacer must be sized first, since its height is read next.
    m_topSpacer->autoSetGeometry();
    const int s = m_topSpacer->height();
    const int bh = int(H * m_buttonHeightRatio);
    m_leftButton->setGeometry(0, H - bh, W / 2, bh);
    m_rightButton->setGeometry(W / 2, H - bh, W / 2, bh);
    // With H 400, ratio 0.125 and a spacer of 20, the buttons are 50 high and the content gets
    // 330.
    layoutContent(QRect(0, s, W, H - bh - s));
}

void NZOkCancelDialogBase::closeEvent(QCloseEvent *e)
{
    // The cast gives null for no content as well as for content without the interface; both let
    // the dialog close.
    auto *decider = qobject_cast<NZOkCancelInterface *>(closingContent());
    e->setAccepted(!decider || (m_okClicked ? decider->acceptOk() : decider->acceptCancel()));
}

void NZOkCancelDialogBase::onBtnOkClicked()
{
    // Set before close(), because closeEvent reads it during that call.
    m_okClicked = true;
    close();
}

void NZOkCancelDialogBase::onBtnCancelClicked()
{
    m_okClicked = false;
    close();
}
