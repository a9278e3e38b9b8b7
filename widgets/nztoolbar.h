#ifndef NZTOOLBAR_H
#define NZTOOLBAR_H

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QWidget>

class NZImageTitleButton;
class NZTouchableScrollArea;

// Bars that lay their buttons out in one row, from their own size, at every resize. Adding or
// showing a child takes effect at the next resize.

// A two-level menu: the main buttons fill the lower half; the upper half shows the scrolling
// sub-menu of the checked main button. One main button and at most one sub-menu button of the
// whole bar are checked at a time.
class NZMenuToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit NZMenuToolBar(QWidget *parent = nullptr);

    // A checkable main button with an empty sub-menu of its own.
    NZImageTitleButton *addMainButton(const QString &title, const QImage &image = QImage());
    // A checkable button in the sub-menu of a main button of this bar; nullptr for another button.
    NZImageTitleButton *addSubMenuButton(NZImageTitleButton *mainButton, const QString &title,
                                         const QImage &image = QImage());
    QList<NZImageTitleButton *> mainButtons() const { return m_mainButtons; }
    NZTouchableScrollArea *subMenu(NZImageTitleButton *mainButton) const;

protected:
    void resizeEvent(QResizeEvent *e) override;

private slots:
    void onMainMenuClicked();
    void onSubMenuClicked();

private:
    void layoutBar();
    // Every image-title button among the children of a sub-menu's content widget.
    QList<NZImageTitleButton *> subMenuButtons(NZImageTitleButton *mainButton) const;

    QList<NZImageTitleButton *> m_mainButtons;
    QMap<NZImageTitleButton *, NZTouchableScrollArea *> m_subMenus;
};

// Square widgets at the left, one stretching part (or several on top of one another) at the right.
class NZEditToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit NZEditToolBar(QWidget *parent = nullptr);

    void addLeftWidget(QWidget *widget);
    void addRightWidget(QWidget *widget);
    QList<QWidget *> leftWidgets() const { return m_leftWidgets; }
    QList<QWidget *> rightWidgets() const { return m_rightWidgets; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QList<QWidget *> m_leftWidgets;
    QList<QWidget *> m_rightWidgets;
};

// A horizontally scrolling strip of square buttons; hidden buttons take no slot.
class NZHorizontalButtonList : public QWidget
{
    Q_OBJECT
public:
    explicit NZHorizontalButtonList(QWidget *parent = nullptr);

    void addButton(QWidget *button);
    NZTouchableScrollArea *scrollArea() const { return m_scrollArea; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    NZTouchableScrollArea *m_scrollArea;
};

// A right-aligned row of square buttons on a painted background; when the squares do not fit,
// narrower columns fill the whole width.
class NZHorizontalRightButtonList : public QWidget
{
    Q_OBJECT
public:
    explicit NZHorizontalRightButtonList(QWidget *parent = nullptr);

    void addButton(QWidget *button);
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor disabledBackgroundColor() const { return m_disabledBackgroundColor; }
    void setBackgroundColor(const QColor &color);
    void setDisabledBackgroundColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QColor m_backgroundColor;
    QColor m_disabledBackgroundColor;
};

#endif // NZTOOLBAR_H
