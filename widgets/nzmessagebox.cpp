/*
 * Stacks the box's parts from top to bottom at every resize and turns a button click into a
 * recorded index followed by a close. The three buttons exist from the start and share one slot;
 * setting their texts decides which of them show in the bar.
 */
#include "widgets/nzmessagebox.h"

#include "widgets/nzhorizontallinewidget.h"
#include "widgets/nzmultilinelabel.h"
#include "widgets/nzrowgroups.h"
#include "widgets/nztitlebutton.h"
#include "widgets/nztitlelabel.h"

namespace {
// Shares of the height: the title band and each of the two lines; the message gets the rest
// but the button bar's, which is as high as the title band.
constexpr double kTitleShare = 0.2;
constexpr double kLineShare = 0.02;
// Comes to 1 - 0.4 - 0.04 = 0.56 of the height.
constexpr double kMessageShare = 1 - 2 * kTitleShare - 2 * kLineShare;
} // namespace

NZMessageBox::NZMessageBox(QWidget *parent)
    : QDialog(parent),
      m_titleWidget(new NZTitleLabel(this)),
      m_infoLabel(new NZMultiLineLabel(this)),
      m_btn0(new NZTitleButton(tr("OK"))),
      m_btn1(new NZTitleButton),
      m_btn2(new NZTitleButton),
      m_buttonBar(new NZHorizontalStretchWidgetGroup(this)),
      m_line1(new NZHorizontalLineWidget(this)),
      m_line2(new NZHorizontalLineWidget(this))
{
    m_infoLabel->setAlignment(Qt::AlignCenter);
    for (NZTitleButton *button : {m_btn0, m_btn1, m_btn2}) {
        m_buttonBar->addWidget(button);
        connect(button, &NZTitleButton::clicked, this, &NZMessageBox::onBtnClicked);
    }
    // Only the OK button shows until setButtonText gives the others a text.
    m_btn1->hide();
    m_btn2->hide();
}

void NZMessageBox::setButtonText(int index, const QString &text)
{
    NZTitleButton *buttons[] = {m_btn0, m_btn1, m_btn2};
    if (index < 0 || index > 2)
        return;
    buttons[index]->setText(text);
    buttons[index]->setVisible(!text.isEmpty());
    // Must follow the visibility change, so that the bar is laid out for the buttons now showing.
    m_buttonBar->relayout();
}

void NZMessageBox::resizeEvent(QResizeEvent *)
{
    const int W = width();
    const int H = height();
    int y = 0;
    auto band = [&](QWidget *widget, int h) {
        widget->setGeometry(0, y, W, h);
        y += h;
    };
    band(m_titleWidget, int(H * kTitleShare));
    band(m_line1, int(H * kLineShare));
    band(m_infoLabel, int(H * kMessageShare));
    band(m_line2, int(H * kLineShare));
    // The bar takes the pixels lost to rounding: H 333 gives bands of 66, 6, 186 and 6, leaving
    // 69.
    band(m_buttonBar, H - y);
}

void NZMessageBox::onBtnClicked()
{
    // The sender is known only when a signal calls this slot. The index is stored before the
    // close, so it is ready for whoever reacts to it.
    const QObject *from = sender();
    if (from == m_btn0)
        m_clickedIndex = 0;
    else if (from == m_btn1)
        m_clickedIndex = 1;
    else if (from == m_btn2)
        m_clickedIndex = 2;
    close();
}
