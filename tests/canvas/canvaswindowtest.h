#ifndef CANVASWINDOWTEST_H
#define CANVASWINDOWTEST_H

// A shown main window with its default page at zoom 2 (203 dpi, so one printer dot is two
// screen pixels) on a 96 dpi screen, and helpers that click on the page, press keys and answer
// the modal dialogs those open.

#include "scripteduserinteraction.h"
#include "ui/appglobals.h"
#include "ui/mainwindow.h"
#include "ui/mainwindow_canvas.h"

#include "document/dscontentrectgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsscene.h"
#include "document/dspagegraphicsview.h"
#include "document/dspagewidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

class CanvasWindowTest : public ::testing::Test
{
protected:
    static double screenDpi() { return 96; }

    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    ScriptedUserInteraction user;
    std::unique_ptr<MainWindow> window;
    DSPageWidget *widget = nullptr;
    DSPageGraphicsItem *page = nullptr;
    DSPageGraphicsView *view = nullptr;
    int dialogsSeen = 0;

    void SetUp() override
    {
        DSContentRectGraphicsItem::setScreenDpiSource(&CanvasWindowTest::screenDpi);
        settings = std::make_unique<QSettings>(dir.filePath("settings.ini"), QSettings::IniFormat);
        settings->setValue("/EditText/FontType", "0");
        pAppSettings = settings.get();
        openWindow();
    }

    // A new shown window in place of the one before.
    void openWindow()
    {
        window.reset();
        window = std::make_unique<MainWindow>();
        window->resize(900, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        widget = window->pageWidget();
        ASSERT_NE(widget, nullptr);
        page = widget->pageItem;
        view = widget->pageView;
        window->userZoomed = true;
        page->setPageScale(2.0);
    }

    void TearDown() override
    {
        window.reset();
        pAppSettings = nullptr;
        DSContentRectGraphicsItem::setScreenDpiSource(nullptr);
    }

    // Viewport position of a point given in page pixels (at the current zoom).
    QPoint viewPos(QPointF pagePixels) const { return view->mapFromScene(page->mapToScene(pagePixels)); }

    // A left click on the view, at a point of the page given in page pixels.
    void clickPage(QPointF pagePixels) { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, viewPos(pagePixels)); }

    // Starts drawing mode with an action, as the dispatcher does.
    void startDrawing(QAction *action)
    {
        window->activeDrawAction = action;
        action->setChecked(true);
    }

    // The next modal dialog of type T is handed to `answer` (which clicks OK or Cancel). A dialog
    // of another type is cancelled so that the test never hangs.
    template <class T>
    void answerNextDialog(std::function<void(T *)> answer)
    {
        QTimer::singleShot(0, window.get(), [this, answer]() {
            QWidget *modal = QApplication::activeModalWidget();
            ++dialogsSeen;
            if (T *dialog = qobject_cast<T *>(modal)) {
                answer(dialog);
            } else if (modal) {
                ADD_FAILURE() << "unexpected dialog " << modal->metaObject()->className();
                modal->close();
            }
        });
    }

    template <class T>
    void acceptNextDialog()
    {
        answerNextDialog<T>([](T *dialog) { dialog->template findChild<QPushButton *>("btnOK")->click(); });
    }

    template <class T>
    void cancelNextDialog()
    {
        answerNextDialog<T>([](T *dialog) { dialog->template findChild<QPushButton *>("btnCancel")->click(); });
    }

    // A 4 x 3 mm rectangle at (x, y) mm with the window's item defaults.
    DSContentRectGraphicsItem *addRect(double x, double y)
    {
        auto *item = new DSContentRectGraphicsItem(page);
        item->setItemScale(page->pageScale, page->pageScale);
        item->setItemDPI(page->widthDPI, page->heightDPI);
        item->setRectProperties(x, y, 4, 3, QColor(Qt::black));
        SetPageChildItemVariousDefault(item, window.get());
        return item;
    }

    QList<DSContentBaseGraphicsItem *> contentItems() const
    {
        QList<DSContentBaseGraphicsItem *> items;
        for (QGraphicsItem *child : page->childItems())
            if (auto *item = dynamic_cast<DSContentBaseGraphicsItem *>(child))
                items.append(item);
        return items;
    }
};

#endif
