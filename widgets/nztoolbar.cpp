/*
 * Lays out rows of buttons by hand, computing their positions from the bar's width and height in
 * its resize handler. The menu bar also reruns its layout after a main button is clicked, because
 * that layout decides which sub-menu strip is shown. Sub-menu and list buttons are kept only as Qt
 * children of a bar or of a strip's content widget and are found again by walking those children,
 * so child order is display order.
 */
#include "widgets/nztoolbar.h"

#include "widgets/nzimagetitlebutton.h"
#include "widgets/nzpaintutils.h"
#include "widgets/nztouchablescrollarea.h"

#include <QPainter>

namespace {

// The children of a widget that are widgets and not hidden relative to ancestor, in child order.
QList<QWidget *> visibleChildWidgets(const QWidget *parent, const QWidget *ancestor)
{
    QList<QWidget *> widgets;
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        // Unlike isVisible(), isVisibleTo() also accepts a child whose bar is not on screen yet,
        // so a resize before the first show lays it out.
        if (widget && widget->isVisibleTo(ancestor))
            widgets.append(widget);
    }
    return widgets;
}

NZTouchableScrollArea *makeStripArea(QWidget *parent)
{
    auto *area = new NZTouchableScrollArea(parent);
    // The area owns this plain content widget and leaves its size alone, since widgetResizable is
    // off by default; the bars resize it, which sets how far the strip scrolls.
    area->setWidget(new QWidget);
    return area;
}

} // namespace

NZMenuToolBar::NZMenuToolBar(QWidget *parent) : QWidget(parent) {}

NZImageTitleButton *NZMenuToolBar::addMainButton(const QString &title, const QImage &image)
{
    auto *button = new NZImageTitleButton(title, this);
    button->setImage(image);
    button->setCheckable(true);
    connect(button, &NZImageTitleButton::clicked, this, &NZMenuToolBar::onMainMenuClicked);
    NZTouchableScrollArea *area = makeStripArea(this);
    area->setVisible(false);
    m_mainButtons.append(button);
    m_subMenus.insert(button, area);
    return button;
}

NZImageTitleButton *NZMenuToolBar::addSubMenuButton(NZImageTitleButton *mainButton, const QString &title,
                                                    const QImage &image)
{
    NZTouchableScrollArea *area = m_subMenus.value(mainButton);
    if (!area)
        return nullptr;
    // Being a child of the content widget is the only record of the new button; subMenuButtons()
    // finds it there.
    auto *button = new NZImageTitleButton(title, area->widget());
    button->setImage(image);
    button->setCheckable(true);
    connect(button, &NZImageTitleButton::clicked, this, &NZMenuToolBar::onSubMenuClicked);
    return button;
}

NZTouchableScrollArea *NZMenuToolBar::subMenu(NZImageTitleButton *mainButton) const
{
    return m_subMenus.value(mainButton);
}

QList<NZImageTitleButton *> NZMenuToolBar::subMenuButtons(NZImageTitleButton *mainButton) const
{
    QList<NZImageTitleButton *> buttons;
    const NZTouchableScrollArea *area = m_subMenus.value(mainButton);
    if (!area || !area->widget())
        return buttons;
    for (QObject *child : area->widget()->children()) {
        if (auto *button = qobject_cast<NZImageTitleButton *>(child))
            buttons.append(button);
    }
    return buttons;
}

void NZMenuToolBar::resizeEvent(QResizeEvent *)
{
    layoutBar();
}

void NZMenuToolBar::layoutBar()
{
    const int W = width();
    const int half = height() / 2;
    const int subH = height() - half;
    const int n = m_mainButtons.size();
    if (W >= 1 && half >= 1 && n >= 1) {
        // Integer division: 3 buttons in a width of 320 get 106 pixels each, leaving 2 unused at
        // the right.
        const int buttonWidth = W / n;
        for (int i = 0; i < n; ++i)
            m_mainButtons[i]->setGeometry(i * buttonWidth, half, buttonWidth, half);
    }
    for (NZImageTitleButton *mainButton : m_mainButtons) {
        NZTouchableScrollArea *area = m_subMenus.value(mainButton);
        if (!area)
            continue;
        // The arrow length goes first, so that the arrows placed by this resize already match it.
        area->setArrowSize(int(subH * 0.5));
        area->setGeometry(0, 0, W, subH);
        area->setVisible(mainButton->isChecked());
        area->update();
        QWidget *content = area->widget();
        if (!content)
            continue;
        const QObjectList children = content->children();
        // Every child takes a slot half pixels wide, hidden or of another class too: with half =
        // 50, 4 children make 200 pixels and the third starts at x = 100.
        content->resize(children.size() * half, subH);
        for (int j = 0; j < children.size(); ++j) {
            if (auto *button = qobject_cast<NZImageTitleButton *>(children[j]))
                button->setGeometry(j * half, 0, half, subH);
        }
    }
}

void NZMenuToolBar::onMainMenuClicked()
{
    auto *clicked = qobject_cast<NZImageTitleButton *>(sender());
    if (!clicked || !clicked->isCheckable())
        return;
    for (NZImageTitleButton *mainButton : m_mainButtons) {
        if (!mainButton->isCheckable())
            continue;
        if (mainButton == clicked) {
            // A checkable button toggles itself on a click, so a click on the checked one has just
            // unchecked it; this keeps one main button checked.
            mainButton->setChecked(true);
            continue;
        }
        mainButton->setChecked(false);
        for (NZImageTitleButton *subButton : subMenuButtons(mainButton))
            subButton->setChecked(false);
    }
    // Swaps the visible strip, which depends on the checked states set above.
    layoutBar();
}

void NZMenuToolBar::onSubMenuClicked()
{
    auto *clicked = qobject_cast<NZImageTitleButton *>(sender());
    if (!clicked || !clicked->isCheckable())
        return;
    for (NZImageTitleButton *mainButton : m_mainButtons) {
        for (NZImageTitleButton *subButton : subMenuButtons(mainButton)) {
            // The clicked button keeps the state Qt gave it, so a second click on it leaves no
            // sub-menu button checked.
            if (subButton->isCheckable() && subButton != clicked)
                subButton->setChecked(false);
        }
    }
}

NZEditToolBar::NZEditToolBar(QWidget *parent) : QWidget(parent) {}

void NZEditToolBar::addLeftWidget(QWidget *widget)
{
    // The bar takes ownership, and Qt hides a widget that changes parent, so one added later to a
    // visible bar needs show().
    widget->setParent(this);
    m_leftWidgets.append(widget);
}

void NZEditToolBar::addRightWidget(QWidget *widget)
{
    widget->setParent(this);
    m_rightWidgets.append(widget);
}

void NZEditToolBar::resizeEvent(QResizeEvent *)
{
    const int W = width();
    const int H = height();
    for (int i = 0; i < m_leftWidgets.size(); ++i)
        m_leftWidgets[i]->setGeometry(i * H, 0, H, H);
    const int left = m_leftWidgets.size() * H;
    // With H = 40, three left widgets and W = 300, each right widget gets x = 120 and width 180;
    // when no room is left they keep their old geometry.
    if (W - left > 0) {
        for (QWidget *widget : m_rightWidgets)
            widget->setGeometry(left, 0, W - left, H);
    }
}

NZHorizontalButtonList::NZHorizontalButtonList(QWidget *parent) : QWidget(parent), m_scrollArea(makeStripArea(this)) {}

void NZHorizontalButtonList::addButton(QWidget *button)
{
    button->setParent(m_scrollArea->widget());
}

void NZHorizontalButtonList::resizeEvent(QResizeEvent *)
{
    const int W = width();
    const int H = height();
    // Set before resize(), whose resize event places the arrows with this length.
    m_scrollArea->setArrowSize(int(H * 0.5));
    m_scrollArea->resize(W, H);
    m_scrollArea->update();
    QWidget *content = m_scrollArea->widget();
    const QList<QWidget *> buttons = visibleChildWidgets(content, this);
    // The content is as high as the area, so the strip scrolls sideways only; five visible buttons
    // at H = 50 make it 250 wide.
    content->resize(buttons.size() * H, H);
    for (int k = 0; k < buttons.size(); ++k)
        buttons[k]->setGeometry(k * H, 0, H, H);
}

NZHorizontalRightButtonList::NZHorizontalRightButtonList(QWidget *parent)
    : QWidget(parent),
      m_backgroundColor(QColor(0xf2, 0xf2, 0xf2)),
      m_disabledBackgroundColor(QColor(0xc8, 0xc8, 0xc8))
{
}

void NZHorizontalRightButtonList::addButton(QWidget *button)
{
    button->setParent(this);
}

void NZHorizontalRightButtonList::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void NZHorizontalRightButtonList::setDisabledBackgroundColor(const QColor &color)
{
    m_disabledBackgroundColor = color;
    update();
}

void NZHorizontalRightButtonList::paintEvent(QPaintEvent *)
{
    if (width() < 1 || height() < 1)
        return;
    QPainter painter(this);
    NZPaintUtils_Fill(painter, rect(), isEnabled() ? m_backgroundColor : m_disabledBackgroundColor);
}

void NZHorizontalRightButtonList::resizeEvent(QResizeEvent *)
{
    const int W = width();
    const int H = height();
    const QList<QWidget *> buttons = visibleChildWidgets(this, this);
    const int n = buttons.size();
    if (n == 0)
        return;
    // For H = 50 and W = 200, 3 buttons stay 50 wide and start at x = 50; 5 would need 250, so
    // they become 40 wide and start at 0.
    const int side = n * H > W ? W / n : H;
    const int x0 = W - n * side;
    for (int k = 0; k < n; ++k)
        buttons[k]->setGeometry(x0 + k * side, 0, side, H);
}
