#ifndef NZBIGIMAGETITLEBUTTON_H
#define NZBIGIMAGETITLEBUTTON_H

#include "widgets/nzimagetitlelook.h"

#include <QPoint>
#include <QPushButton>

// An image-above-title touch button for large images: the converted, scaled image and the
// fitted title size are computed once per size (or look) change instead of at every paint.
class NZBigImageTitleButton : public QPushButton
{
    Q_OBJECT
public:
    explicit NZBigImageTitleButton(QWidget *parent = nullptr);
    explicit NZBigImageTitleButton(const QString &text, QWidget *parent = nullptr);

    const NZImageTitleLook &look() const { return m_look; }
    // A new look or image also rebuilds the cache at the next paint, so that it shows at once.
    void setLook(const NZImageTitleLook &look);
    void setImage(const QImage &image);
    bool isPressed() const { return m_pressed; }
    QImage cachedImage() const { return m_cachedImage; }
    int cachedPixelSize() const { return m_cachedPixelSize; }
    bool isCacheDirty() const { return m_cacheDirty; }

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void updateCache();

    NZImageTitleLook m_look;
    QImage m_cachedImage;
    int m_cachedPixelSize = 0;
    bool m_cacheDirty = true;
    bool m_pressed = false;
    QPoint m_pressGlobalPos;
    QPoint m_releaseGlobalPos;
};

#endif // NZBIGIMAGETITLEBUTTON_H
