/*
 * Refits the font at every resize to a sample ideograph in a cell of the widget's height, and
 * offers each event to the shared key filter before QLineEdit.
 */
#include "widgets/nzlineedit.h"

#include "widgets/nzeditorutils.h"
#include "widgets/nzpaintutils.h"

QString NZLineEdit::defaultStyleSheet;

NZLineEdit::NZLineEdit(QWidget *parent) : QLineEdit(parent) {}

void NZLineEdit::setCharCount(int count)
{
    m_charCount = NZPaintUtils_AtLeastOne(count);
}

bool NZLineEdit::event(QEvent *e)
{
    if (NZEditorUtils_SwallowKey(this, e, true))
        return true;
    return QLineEdit::event(e);
}

void NZLineEdit::resizeEvent(QResizeEvent *)
{
    autoSetFontSize();
}

void NZLineEdit::autoSetFontSize()
{
    NZEditorUtils_FitFont(this, QStringLiteral("\u56fd"), height(), width() / m_charCount);
}
