#include "document/dspagegraphicsitemutils.h"

#include "document/dscaps.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dsfilereadutils.h"
#include "document/dsfilewriteutils.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils_items.h"
#include "document/dspagegraphicsitemutils_xmlblocks.h"
#include "document/dspagegraphicsitemutils_xmldom.h"
#include "document/dspagegraphicsitemutils_xmlscan.h"
#include "document/dspagegraphicsitemutils_xmlwriter.h"
#include "document/nzlogtimeutils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QUuid>

#include <cmath>

namespace {

using namespace DSCaps;

const char kByteOrderMark[] = "\xEF\xBB\xBF";

QString newUuidText()
{
    return QUuid::createUuid().toString();
}

void writeIdentityBlock(DSPageGraphicsItemUtils_XmlWriter &out, const DSContentBaseGraphicsItem *item)
{
    out.intValue(QLatin1String("itemType"), item->itemType);
    out.value(QLatin1String("itemName"), item->itemName);
    out.value(QLatin1String("itemVersion"), item->itemVersion);
    out.value(QLatin1String("itemUUID"), item->itemUUID);
    out.mapElement(QLatin1String("itemProperties"), item->itemProperties);
}

void loadItem(const DSPageGraphicsItemUtils_XmlElement &element, DSPageGraphicsItem *page)
{
    const DSPageGraphicsItemUtils_ElementKeys e(element);
    const int type = DSPageGraphicsItemUtils_GetElementInt(e, QStringLiteral("itemType"), 0);
    const QString name = DSPageGraphicsItemUtils_GetElementValue(e, QStringLiteral("itemName"), QString());
    const QString version = DSPageGraphicsItemUtils_GetElementValue(e, QStringLiteral("itemVersion"), QString());
    const QString uuid = DSPageGraphicsItemUtils_GetElementValue(e, QStringLiteral("itemUUID"), newUuidText());
    DSContentBaseGraphicsItem *item = DSPageGraphicsItemUtils_CreateItemOfType(type, page);
    if (!item)
        return;
    item->itemName = name;
    item->itemVersion = version;
    item->itemUUID = uuid;
    item->itemProperties = DSPageGraphicsItemUtils_GetElementMap(e, QStringLiteral("itemProperties"));
    // The blocks set the geometry value by value; the handles are placed once, at the end.
    auto *rect = dynamic_cast<DSContentRectGraphicsItem *>(item);
    if (rect)
        rect->setControlUpdatesHeld(true);
    NZLogTimeUtils log;
    DSPageGraphicsItemUtils_ReadItemBlocks(e, item, page, log);
    if (rect)
        rect->setControlUpdatesHeld(false);
    log.printOverUsedTime(10);
}

QString pictureTooLargeMessage(qint64 width, qint64 height)
{
    return QCoreApplication::translate("DSPageGraphicsItemUtils",
                                       "A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.")
        .arg(width)
        .arg(height)
        .arg(kMaxPicturePixels);
}

QString labelPicturesTooLargeMessage()
{
    return QCoreApplication::translate("DSPageGraphicsItemUtils",
                                       "The pictures of this label have more than the %1 pixels one label may have.")
        .arg(kMaxPagePicturePixels);
}

// Pictures are decoded one by one as their items load, after the page has changed: their area is
// summed from the sizes their headers state before anything changes, so that a short file cannot
// take gigabytes, and a picture past a limit that is not its size (a JPEG's scans) refuses the
// file too. Every picture element counts, even one the blocks would ignore as repeated.
// A picture past the side cap, or of no format taken, is never decoded and costs nothing.
bool picturesWithinBudget(const DSPageGraphicsItemUtils_XmlTree &tree, QString *message)
{
    qint64 total = 0;
    const DSPageGraphicsItemUtils_XmlElement root = tree.documentElement();
    const int end = tree.node(root.index).end;
    for (const char *key : {"backgroundImage", "image"}) {
        const int id = tree.nameId(QLatin1String(key));
        if (id == DSPageGraphicsItemUtils_XmlTree::kNoName)
            continue;
        // Every element so named below the root, in document order.
        for (int i = root.index + 1; i < end; ++i) {
            if (tree.node(i).name != id)
                continue;
            const DSPictureBytes picture =
                DSPageGraphicsItemUtils_TextToPicture(DSPageGraphicsItemUtils_XmlElement(&tree, i).text());
            if (picture.verdict == DSPictureBytes::PastLimit) {
                *message = QCoreApplication::translate("DSPageGraphicsItemUtils", "A picture cannot be read: %1.")
                               .arg(picture.refusal);
                return false;
            }
            const QSize size = picture.size;
            if (picture.verdict != DSPictureBytes::Picture || !imageSizeOk(size.width(), size.height()))
                continue;
            if (!pictureAreaOk(size.width(), size.height())) {
                *message = pictureTooLargeMessage(size.width(), size.height());
                return false;
            }
            total += qint64(size.width()) * size.height();
            if (total > kMaxPagePicturePixels) {
                *message = labelPicturesTooLargeMessage();
                return false;
            }
        }
    }
    return true;
}

// The page's variable manager writes its small block as DOM, under a holder of its own.
QDomElement variablesHolder(const DSPageGraphicsItem *page, QDomDocument *document)
{
    QDomElement holder = document->createElement(QStringLiteral("variables"));
    page->variableInterfaceManager.saveToDomElement(*document, holder);
    return holder;
}

// The variables and counters of the written block, counted as the reader counts them: the
// entries of every list of either kind.
int variableCount(const QDomElement &block)
{
    int count = 0;
    for (QDomElement e = block.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("variables") || e.tagName() == QLatin1String("counters")) {
            for (QDomElement entry = e.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement())
                ++count;
        }
        count += variableCount(e);
    }
    return count;
}

bool refuse(QString *errorMessage, const QString &message)
{
    if (errorMessage)
        *errorMessage = message;
    return false;
}

// The label file's text after prefix, written in one pass with the page's variables block built
// by variablesHolder(); null, with the message, when a key of the page or of an item cannot be
// written as an element name.
QByteArray savePageBytes(DSPageGraphicsItem *page, const QByteArray &prefix, const QDomElement &variables,
                         QString *errorMessage)
{
    if (!DSPageGraphicsItemUtils_CheckMapKeys(page->pageProperties, errorMessage))
        return QByteArray();
    const QList<QGraphicsItem *> children = page->childItems();
    for (QGraphicsItem *child : children) {
        auto *item = dynamic_cast<DSContentBaseGraphicsItem *>(child);
        if (item && !DSPageGraphicsItemUtils_CheckMapKeys(item->itemProperties, errorMessage))
            return QByteArray();
    }

    DSPageGraphicsItemUtils_XmlWriter out(prefix);
    out.startElement(QLatin1String(page->metaObject()->className()));
    out.realValue(QLatin1String("widthMM"), page->widthMM);
    out.realValue(QLatin1String("heightMM"), page->heightMM);
    out.realValue(QLatin1String("widthDPI"), page->widthDPI);
    out.realValue(QLatin1String("heightDPI"), page->heightDPI);
    out.value(QLatin1String("pageName"), page->pageName);
    out.value(QLatin1String("pageVersion"), page->pageVersion);
    out.value(QLatin1String("pageUUID"), page->pageUUID);
    out.realValue(QLatin1String("pageRotation"), page->rotation());
    out.imageValue(QLatin1String("backgroundImage"), page->backgroundImage,
                   page->backgroundPng.of(page->backgroundImage));
    out.mapElement(QLatin1String("pageProperties"), page->pageProperties);
    out.domElement(variables.firstChildElement());

    out.startElement(QLatin1String("childItems"));
    for (QGraphicsItem *child : children) {
        auto *item = dynamic_cast<DSContentBaseGraphicsItem *>(child);
        if (!item)
            continue;
        out.startElement(QLatin1String(item->metaObject()->className()));
        writeIdentityBlock(out, item);
        DSPageGraphicsItemUtils_WriteItemBlocks(out, item);
        out.endElement();
    }
    out.endElement();
    out.endElement();
    return out.take();
}

} // namespace

qint64 DSPageGraphicsItemUtils_PicturePixels(const DSPageGraphicsItem *page)
{
    qint64 total =
        page->backgroundImage.isNull() ? 0 : qint64(page->backgroundImage.width()) * page->backgroundImage.height();
    for (QGraphicsItem *child : page->childItems()) {
        const auto *picture = dynamic_cast<const DSContentImageGraphicsItem *>(child);
        if (picture && !picture->image.isNull())
            total += qint64(picture->image.width()) * picture->image.height();
    }
    return total;
}

namespace {

// One picture within the side cap and the area cap, as the reader takes it back.
bool pictureWithinCaps(const QSize &size, QString *errorMessage)
{
    return (imageSizeOk(size.width(), size.height()) && pictureAreaOk(size.width(), size.height()))
           || refuse(errorMessage, pictureTooLargeMessage(size.width(), size.height()));
}

} // namespace

bool DSPageGraphicsItemUtils_CheckPictureFits(const DSPageGraphicsItem *page, const QSize &size, qint64 replacedPixels,
                                              QString *errorMessage)
{
    if (!pictureWithinCaps(size, errorMessage))
        return false;
    const qint64 total =
        DSPageGraphicsItemUtils_PicturePixels(page) - replacedPixels + qint64(size.width()) * size.height();
    if (total > kMaxPagePicturePixels)
        return refuse(errorMessage,
                      QCoreApplication::translate(
                          "DSPageGraphicsItemUtils",
                          "A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may "
                          "have.")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(kMaxPagePicturePixels));
    return true;
}

namespace {

// The reader's limits, with the variables block as variablesHolder() built it: a save builds it
// once for the check and the text.
bool withinReadLimits(const DSPageGraphicsItem *page, const QDomElement &variables, QString *errorMessage)
{
    using Builder = DSPageGraphicsItemUtils_XmlTreeBuilder;
    int items = 0;
    qint64 pixels = 0;
    auto pictureOk = [&](const QImage &image) {
        if (image.isNull())
            return true;
        if (!pictureWithinCaps(image.size(), errorMessage))
            return false;
        pixels += qint64(image.width()) * image.height();
        return pixels <= kMaxPagePicturePixels || refuse(errorMessage, labelPicturesTooLargeMessage());
    };
    if (!pictureOk(page->backgroundImage))
        return false;
    for (QGraphicsItem *child : page->childItems()) {
        if (!dynamic_cast<const DSContentBaseGraphicsItem *>(child))
            continue;
        if (++items > kMaxLabelItems)
            return refuse(errorMessage, Builder::limitMessage(Builder::Start::TooManyItems));
        const auto *picture = dynamic_cast<const DSContentImageGraphicsItem *>(child);
        if (picture && !pictureOk(picture->image))
            return false;
    }
    if (variableCount(variables) > kMaxLabelVariables)
        return refuse(errorMessage, Builder::limitMessage(Builder::Start::TooManyVariables));
    return true;
}

} // namespace

bool DSPageGraphicsItemUtils_CheckPageWithinReadLimits(const DSPageGraphicsItem *page, QString *errorMessage)
{
    QDomDocument variables;
    return withinReadLimits(page, variablesHolder(page, &variables), errorMessage);
}

QString DSPageGraphicsItemUtils_SavePageItemToXmlString(DSPageGraphicsItem *page, QString *errorMessage)
{
    QDomDocument variables;
    const QByteArray bytes = savePageBytes(page, QByteArray(), variablesHolder(page, &variables), errorMessage);
    return bytes.isNull() ? QString() : QString::fromUtf8(bytes);
}

namespace {

// The checks of a parsed file before the page changes: its root is the page's class and its
// pictures keep within their budget. The caps on items and variables are checked as it is read.
bool acceptParsedPage(const DSPageGraphicsItem *page, DSPageGraphicsItemUtils_XmlTree &parsed,
                      DSPageGraphicsItemUtils_XmlTree *tree, QString *reason)
{
    const DSPageGraphicsItemUtils_XmlElement root = parsed.documentElement();
    const QString className = QLatin1String(page->metaObject()->className());
    if (root.isNull() || root.tagName() != className)
        return false;
    QString message;
    if (!picturesWithinBudget(parsed, &message)) {
        qDebug().noquote() << message;
        if (reason)
            *reason = message;
        return false;
    }
    *tree = std::move(parsed);
    return true;
}

template <typename Source>
bool parsePage(const DSPageGraphicsItem *page, const Source &xml, DSPageGraphicsItemUtils_XmlTree *tree,
               QString *reason)
{
    DSPageGraphicsItemUtils_XmlTree parsed;
    QString message;
    int line = 0;
    int column = 0;
    if (!DSPageGraphicsItemUtils_ParseXmlDocument(xml, &parsed, &message, &line, &column)) {
        qDebug().noquote() << message + QString::asprintf(" line %d column %d", line, column);
        // A text refused by a limit before it was read has no position.
        if (line == 0 && reason)
            *reason = message;
        return false;
    }
    return acceptParsedPage(page, parsed, tree, reason);
}

// The file's bytes without the byte-order mark; empty when it cannot be read. What is no regular
// file (a pipe would wait for a writer for ever, a device never ends) or is past the cap is
// refused by its kind and size before a byte is read, and *reason (when given) names the file
// and the limit; a file that is not there at all keeps the plain failure.
QByteArray readFileBytes(const QString &filePath, QString *reason)
{
    QByteArray bytes;
    QString message;
    if (!DSFileReadUtils_ReadRegularFile(filePath, DSCaps::kMaxLabelFileBytes, &bytes, &message)) {
        if (reason && QFileInfo::exists(filePath))
            *reason = message;
        return QByteArray();
    }
    if (bytes.startsWith(kByteOrderMark))
        bytes.remove(0, 3);
    return bytes;
}

} // namespace

bool DSPageGraphicsItemUtils_ParsePageItemXmlString(const DSPageGraphicsItem *page, const QString &xml,
                                                    DSPageGraphicsItemUtils_XmlTree *tree, QString *reason)
{
    return parsePage(page, xml, tree, reason);
}

bool DSPageGraphicsItemUtils_ParsePageItemXmlFile(const DSPageGraphicsItem *page, const QString &filePath,
                                                  DSPageGraphicsItemUtils_XmlTree *tree, QString *reason)
{
    const QByteArray bytes = readFileBytes(filePath, reason);
    // As the file's text: a file that decodes to no text at all is no label.
    if (bytes.isEmpty() || bytes.at(0) == '\0')
        return false;
    return parsePage(page, bytes, tree, reason);
}

bool DSPageGraphicsItemUtils_LoadPageItemFromXmlString(DSPageGraphicsItem *page, const QString &xml)
{
    // Everything that can fail happens before the first change to the page: a file that does not
    // load leaves the page exactly as it was.
    DSPageGraphicsItemUtils_XmlTree tree;
    if (!DSPageGraphicsItemUtils_ParsePageItemXmlString(page, xml, &tree))
        return false;
    DSPageGraphicsItemUtils_LoadPageItemFromXmlDocument(page, tree);
    return true;
}

void DSPageGraphicsItemUtils_LoadPageItemFromXmlDocument(DSPageGraphicsItem *page,
                                                         DSPageGraphicsItemUtils_XmlTree &tree)
{
    const DSPageGraphicsItemUtils_XmlElement root = tree.documentElement();
    const DSPageGraphicsItemUtils_ElementKeys keys(root);

    auto size = [&](const char *key, double def) {
        return DSPageGraphicsItemUtils_GetElementReal(keys, QLatin1String(key), def, 0.0, kMaxSizeMM);
    };
    auto dpi = [&](const char *key) {
        return DSPageGraphicsItemUtils_GetElementReal(keys, QLatin1String(key), 203.0, kMinDPI, kMaxDPI);
    };
    const double widthMM = size("widthMM", 48.0);
    const double heightMM = size("heightMM", 30.0);
    const double widthDPI = dpi("widthDPI");
    const double heightDPI = dpi("heightDPI");
    const QString pageName = DSPageGraphicsItemUtils_GetElementValue(keys, QStringLiteral("pageName"), QString());
    const QString pageVersion = DSPageGraphicsItemUtils_GetElementValue(keys, QStringLiteral("pageVersion"), QString());
    const QString pageUUID = DSPageGraphicsItemUtils_GetElementValue(keys, QStringLiteral("pageUUID"), newUuidText());
    const double rotation =
        DSPageGraphicsItemUtils_GetElementReal(keys, QStringLiteral("pageRotation"), 0.0, -HUGE_VAL, HUGE_VAL);
    QByteArray backgroundPng;
    const QImage background =
        DSPageGraphicsItemUtils_GetElementImage(keys, QStringLiteral("backgroundImage"), &backgroundPng);

    page->widthMM = widthMM;
    page->resize();
    page->heightMM = heightMM;
    page->resize();
    page->widthDPI = widthDPI;
    page->resize();
    page->heightDPI = heightDPI;
    page->resize();
    page->pageName = pageName;
    page->pageVersion = pageVersion;
    page->pageUUID = pageUUID;
    page->setPageScale(1.0);
    page->setPos(0, 0);
    page->setRotation(rotation);
    page->backgroundImage = background;
    page->backgroundPng.keep(background, backgroundPng);
    page->update();

    page->pageProperties = DSPageGraphicsItemUtils_GetElementMap(keys, QStringLiteral("pageProperties"));
    page->variableInterfaceManager.loadFromXmlElement(root);

    // Each item's texts are released once the item is built, so that the memory of a large
    // file holds its parsed tree or its items, never both in full.
    const DSPageGraphicsItemUtils_XmlElement items = keys.element(QStringLiteral("childItems"));
    for (auto item = items.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
        loadItem(item, page);
        tree.releaseTexts(item);
    }
}

bool DSPageGraphicsItemUtils_SavePageItemToXmlFile(DSPageGraphicsItem *page, const QString &filePath,
                                                   QString *errorMessage, bool *refused)
{
    // What is saved must open again: a label past a limit of the reader is refused before a byte
    // is written, and the one that has it in the window keeps it.
    if (refused)
        *refused = true;
    QString message;
    QDomDocument document;
    const QDomElement variables = variablesHolder(page, &document);
    if (!withinReadLimits(page, variables, &message))
        return refuse(errorMessage, message);
    const QByteArray bytes = savePageBytes(page, QByteArray(kByteOrderMark), variables, &message);
    if (bytes.isNull())
        return refuse(errorMessage, message);
    if (bytes.size() > kMaxLabelFileBytes)
        return refuse(errorMessage,
                      QCoreApplication::translate("DSPageGraphicsItemUtils",
                                                  "The label file would have %1 bytes, more than the %2 bytes a label "
                                                  "file may have.")
                          .arg(bytes.size())
                          .arg(kMaxLabelFileBytes));
    if (refused)
        *refused = false;

    // The old file is replaced only by a complete new one: a full disk or a failing device
    // leaves the previous label in place.
    QString reason;
    if (!DSFileWriteUtils_WriteWholeFile(filePath, bytes, &reason)) {
        if (errorMessage)
            *errorMessage =
                QCoreApplication::translate("DSPageGraphicsItemUtils", "Cannot write \"%1\": %2").arg(filePath, reason);
        return false;
    }
    return true;
}

QString DSPageGraphicsItemUtils_ReadPageItemXmlFile(const QString &filePath)
{
    return QString::fromUtf8(readFileBytes(filePath, nullptr));
}

bool DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(DSPageGraphicsItem *page, const QString &filePath, QString *reason)
{
    DSPageGraphicsItemUtils_XmlTree tree;
    if (!DSPageGraphicsItemUtils_ParsePageItemXmlFile(page, filePath, &tree, reason))
        return false;
    DSPageGraphicsItemUtils_LoadPageItemFromXmlDocument(page, tree);
    return true;
}

void DSPageGraphicsItemUtils_LoadPageItemFromPageItem(DSPageGraphicsItem *source, DSPageGraphicsItem *target)
{
    DSPageGraphicsItemUtils_LoadPageItemFromXmlString(target, DSPageGraphicsItemUtils_SavePageItemToXmlString(source));
}
