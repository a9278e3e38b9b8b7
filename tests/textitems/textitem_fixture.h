#ifndef TEXTITEM_FIXTURE_H
#define TEXTITEM_FIXTURE_H

// A label page in a scene, and text items made in the order every creator of items keeps:
// zoom and resolution, geometry, options, text and variable manager, then the update switch and
// one updateItem.

#include "pagescenetest.h"
#include "scenemouse.h"

#include "document/dscontenttextgraphicsitem.h"

#include <gtest/gtest.h>

#include <functional>

namespace TextItemTest {

class PageFixture : public PageSceneTest
{
protected:
    void setUpPage() override
    {
        page->widthMM = 48.0;
        page->heightMM = 30.0;
        page->setPageDPI(203, 203);
        page->setPageScale(1.0);
        page->variableInterfaceManager.variableInterfaceType = 1;
    }

    template <class T>
    T *addText(const QString &text, const std::function<void(T *)> &setup = nullptr, QPointF posMM = QPointF(5, 5))
    {
        auto *item = new T(page);
        item->setItemScale(page->pageScale, page->pageScale);
        item->setItemDPI(page->widthDPI, page->heightDPI);
        item->setItemPosMM(posMM);
        if (setup)
            setup(item);
        item->setText(text);
        item->pVariableInterfaceManager = &page->variableInterfaceManager;
        item->onTranslatedTextChanged();
        item->onTextImageChanged();
        item->itemUpdateEnabled = true;
        item->updateItem();
        return item;
    }

    // Only handle `id` on, so that the handles of a small item do not cover each other.
    static void onlyHandle(DSContentRectGraphicsItem *item, int id)
    {
        bool on[ControllerPointCount];
        for (int i = 0; i < ControllerPointCount; ++i)
            on[i] = i == id;
        item->setItemRotateControllerVisible(on[0]);
        item->setItemResizeControllerVisible(on[1], on[2], on[3], on[4], on[5], on[6], on[7], on[8]);
        item->setItemMoveControllerVisible(on[9]);
        item->setContentResizeControllerVisible(on[10], on[11], on[12], on[13], on[14], on[15], on[16], on[17]);
        item->setContentMoveControllerVisible(on[18]);
    }

    // One drag of handle `id` by a scene step: press, one move, release.
    void dragHandle(DSContentRectGraphicsItem *item, int id, QPointF step)
    {
        onlyHandle(item, id);
        item->setSelected(true);
        const QPointF from = handleCentre(item, id);
        mouse.press(from);
        mouse.move(from + step);
        mouse.release(from + step);
    }

    SceneMouse mouse{&scene};
};

} // namespace TextItemTest

#endif
