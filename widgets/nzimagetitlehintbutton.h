#ifndef NZIMAGETITLEHINTBUTTON_H
#define NZIMAGETITLEHINTBUTTON_H

#include "widgets/nzpaintutils.h"

#include <QImage>
#include <QPoint>
#include <QPushButton>

// A touch button with an image at the left and a title above a hint beside it. Unlike the other
// touch buttons, a disabled one swallows mouse events as any QAbstractButton does.
class NZImageTitleHintButton : public QPushButton
{
    Q_OBJECT
public:
    explicit NZImageTitleHintButton(QWidget *parent = nullptr);

    QImage image() const { return m_image; }
    NZStateColors backgroundColors() const { return m_backgroundColors; }
    NZStateColors textColors() const { return m_textColors; }
    QString title() const { return m_title; }
    QString hint() const { return m_hint; }
    int charsPerWidth() const { return m_charsPerWidth; }
    bool isPressed() const { return m_pressed; }
    void setImage(const QImage &image);
    void setBackgroundColors(const NZStateColors &colors);
    void setTextColors(const NZStateColors &colors);
    void setTitle(const QString &title);
    void setHint(const QString &hint);
    // Held at 1 or more: it divides the width.
    void setCharsPerWidth(int chars);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QImage m_image;
    NZStateColors m_backgroundColors;
    NZStateColors m_textColors;
    QString m_title;
    QString m_hint;
    int m_charsPerWidth = 8;
    bool m_pressed = false;
    QPoint m_pressGlobalPos;
    QPoint m_releaseGlobalPos;
};

#endif // NZIMAGETITLEHINTBUTTON_H
