/*
 * Two plain-text editors that turn Qt's argument-free textChanged signal into one carrying the
 * full text. Both offer an incoming event to NZEditorUtils_SwallowKey first and hand it to
 * QPlainTextEdit only if it was not consumed. The first also refits its font at each resize, while
 * the second leaves its font alone and reports the size its text needs.
 */
#include "widgets/nzplaintextedit.h"

#include "widgets/nzeditorutils.h"
#include "widgets/nzpaintutils.h"

#include <QFontMetrics>

NZPlainTextEdit::NZPlainTextEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    connect(this, qOverload<>(&QPlainTextEdit::textChanged), this, &NZPlainTextEdit::onTextChanged);
}

void NZPlainTextEdit::setLineCount(int count)
{
    m_lineCount = NZPaintUtils_AtLeastOne(count);
}

void NZPlainTextEdit::setText(const QString &text)
{
    setPlainText(text);
}

bool NZPlainTextEdit::event(QEvent *e)
{
    if (NZEditorUtils_SwallowKey(this, e, false))
        return true;
    return QPlainTextEdit::event(e);
}

void NZPlainTextEdit::resizeEvent(QResizeEvent *e)
{
    // The base handler lays the document out again for the new width; without it the text
    // would keep wrapping at the old one.
    QPlainTextEdit::resizeEvent(e);
    // Whole-number division: a height of 100 and 3 lines give 33 pixels per line.
    autoSetFontSize(QStringLiteral("WE\u4e2d\u56fd"), height() / m_lineCount);
}

void NZPlainTextEdit::autoSetFontSize(const QString &str, int textAreaHeight)
{
    NZEditorUtils_FitFont(this, str, textAreaHeight);
}

void NZPlainTextEdit::onTextChanged()
{
    emit textChanged(toPlainText());
}

NZRecommendablePlainTextEdit::NZRecommendablePlainTextEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    connect(this, qOverload<>(&QPlainTextEdit::textChanged), this, &NZRecommendablePlainTextEdit::onTextChanged);
}

QSize NZRecommendablePlainTextEdit::recommendSize()
{
    // The sample after the line break adds the extra line, so even an empty editor asks for more
    // than zero height.
    return fontMetrics().size(0, toPlainText() + QStringLiteral("\r\nfg\u56fd"));
}

void NZRecommendablePlainTextEdit::setText(const QString &text)
{
    setPlainText(text);
}

bool NZRecommendablePlainTextEdit::event(QEvent *e)
{
    if (NZEditorUtils_SwallowKey(this, e, false))
        return true;
    return QPlainTextEdit::event(e);
}

void NZRecommendablePlainTextEdit::onTextChanged()
{
    emit textChanged(toPlainText());
}
