/*
 * Builds, places and questions the parts of an OK/Cancel dialog without keeping state: the caller
 * holds the parts, the height ratio and the answer, and passes them in.
 */
#include "widgets/nzokcancelutils.h"

#include "widgets/nzokcancelinterface.h"
#include "widgets/nztitlebutton.h"
#include "widgets/nztopspacerwidget.h"

#include <QDialog>
#include <QKeyEvent>

// The parts get the dialog as parent, and the struct only points to them. No signals are connected
// here, so the caller has to connect the buttons.
NZOkCancelParts NZOkCancelUtils_MakeParts(QDialog *dialog)
{
    NZOkCancelParts parts;
    parts.topSpacer = new NZTopSpacerWidget(dialog);
    parts.rightButton = new NZTitleButton(QDialog::tr("OK"), dialog);
    parts.leftButton = new NZTitleButton(QDialog::tr("Cancel"), dialog);
    parts.rightButton->setCharsPerWidth(6);
    parts.leftButton->setCharsPerWidth(6);
    return parts;
}

QRect NZOkCancelUtils_Layout(const NZOkCancelParts &parts, double buttonHeightRatio, int W, int H)
{
    parts.topSpacer->autoSetGeometry();
    const int s = parts.topSpacer->height();
    const int bh = int(H * buttonHeightRatio);
    parts.leftButton->setGeometry(0, H - bh, W / 2, bh);
    parts.rightButton->setGeometry(W / 2, H - bh, W / 2, bh);
    // H 600 with ratio 0.125 and a spacer of 24 leaves 600 - 75 - 24 = 501 pixels.
    return QRect(0, s, W, H - bh - s);
}

bool NZOkCancelUtils_MayClose(QWidget *content, bool okClicked)
{
    auto *decider = qobject_cast<NZOkCancelInterface *>(content);
    if (!decider)
        return true;
    return okClicked ? decider->acceptOk() : decider->acceptCancel();
}

bool NZOkCancelUtils_IsCancelKeyPress(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The cast is valid only because the type was checked above.
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Escape || key == Qt::Key_Back;
}
