#ifndef NZOKCANCELUTILS_H
#define NZOKCANCELUTILS_H

#include <QRect>

class NZTitleButton;
class NZTopSpacerWidget;
class QDialog;
class QEvent;
class QWidget;

// What the three OK/Cancel dialogs share. The left button is Cancel, the right one OK; the
// caller tells OK from Cancel by the dialog's okClicked, never by the dialog's result code.

struct NZOkCancelParts {
    NZTopSpacerWidget *topSpacer;
    NZTitleButton *rightButton;
    NZTitleButton *leftButton;
};

NZOkCancelParts NZOkCancelUtils_MakeParts(QDialog *dialog);

// Places the top spacer and the two buttons for a dialog of W by H; returns the content's
// rectangle between them.
QRect NZOkCancelUtils_Layout(const NZOkCancelParts &parts, double buttonHeightRatio, int W, int H);

// Whether the content lets the dialog close: a content without NZOkCancelInterface always does.
bool NZOkCancelUtils_MayClose(QWidget *content, bool okClicked);

// A press of Escape or Back: the dialog is being left without OK.
bool NZOkCancelUtils_IsCancelKeyPress(const QEvent *event);

#endif // NZOKCANCELUTILS_H
