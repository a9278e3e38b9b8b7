#ifndef NZCHECKBUTTON_H
#define NZCHECKBUTTON_H

#include "widgets/nzmarkbuttonpainter.h"
#include "widgets/nztouchablebutton.h"

// A checkable touch button with its text at the left and its mark in the right-hand square.
class NZCheckButton : public NZTouchableButton
{
    Q_OBJECT
public:
    explicit NZCheckButton(QWidget *parent = nullptr);
    explicit NZCheckButton(const QString &text, QWidget *parent = nullptr);

    QColor normalBackgroundColor() const { return m_look.normalBackgroundColor; }
    QColor activeBackgroundColor() const { return m_look.activeBackgroundColor; }
    QColor disabledBackgroundColor() const { return m_look.disabledBackgroundColor; }
    QColor markColor() const { return m_look.markColor; }
    int charsPerWidth() const { return m_look.charsPerWidth; }
    void setNormalBackgroundColor(const QColor &color);
    void setActiveBackgroundColor(const QColor &color);
    void setDisabledBackgroundColor(const QColor &color);
    void setMarkColor(const QColor &color);
    // Held at 1 or more: it divides the width.
    void setCharsPerWidth(int chars);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    NZMarkButtonLook m_look;
};

#endif // NZCHECKBUTTON_H
