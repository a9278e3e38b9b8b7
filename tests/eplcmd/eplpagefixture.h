#ifndef EPLPAGEFIXTURE_H
#define EPLPAGEFIXTURE_H

// A default label page (48 x 30 mm at 203 dpi, the EPL dialect, speed 4, density 6) standing
// alone, with helpers that place items the way the designer does, and that cut form text into
// lines.

#include "document/dscontentbaserectgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontenttextinterface.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QStringList>

#include <memory>
#include <ostream>

// GoogleTest prints QString values as text (it looks the printer up in QString's namespace).
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// A picture item whose print image cannot be made, or is too large to convert.
class BrokenPicture : public DSContentImageGraphicsItem
{
public:
    BrokenPicture(QGraphicsItem *parent, QImage print) : DSContentImageGraphicsItem(parent), printImage(print) {}
    QImage itemToImage() override { return printImage; }
    QImage printImage;
};

class EplPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page = std::make_unique<DSPageGraphicsItem>();
        DSPageGraphicsItemUtils_SetDefaultPage(page.get());
    }

    // Position and size in mm; the item takes the page's zoom and resolutions. Updates stay off,
    // so nothing re-fits the geometry set here.
    template <typename T>
    T *place(T *item, double x, double y, double w, double h, double rotation = 0)
    {
        item->setItemScale(page->pageScale, page->pageScale);
        item->setItemDPI(page->widthDPI, page->heightDPI);
        item->setItemPosMM(QPointF(x, y));
        item->setItemSizeMM(QSizeF(w, h));
        item->setRotation(rotation);
        return item;
    }

    void linkText(DSContentTextInterface *text, const QString &value)
    {
        text->pVariableInterfaceManager = &page->variableInterfaceManager;
        text->text = value;
    }

    void setPageDPI(double x, double y) { page->setPageDPI(x, y); }

    // Every line of the text without its CR LF; fails the test when the text does not end with one.
    static QStringList Lines(const QString &text)
    {
        EXPECT_TRUE(text.isEmpty() || text.endsWith(QLatin1String("\r\n"))) << text.toStdString();
        QStringList lines = text.split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // The lines of the form body after the header (which ends with "R0,0").
    QStringList ItemLines()
    {
        bool ok = false;
        const QStringList lines = Lines(DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLPrinterForm(page.get(), &ok));
        EXPECT_TRUE(ok);
        const int end = lines.indexOf(QStringLiteral("R0,0"));
        EXPECT_GE(end, 0);
        return lines.mid(end + 1);
    }

    std::unique_ptr<DSPageGraphicsItem> page;
};

#endif
