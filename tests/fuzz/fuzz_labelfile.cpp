// The label file reader on any text: load, save, reload. What a loaded page saves must load
// again into a page that saves the same text, or a file would change each time it is opened.
// And the same bytes read as a file is read must give the tree, or the message and position, that
// their decoded text gives. The bytes are also tried as an embedded picture.

#include "fuzzsupport.h"

#include "document/dscaps.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"
#include "document/dspagegraphicsitemutils_xmldom.h"
#include "tests/support/xmltreetext.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>

#include <cmath>

namespace {

// Reals are written with six decimals. A size that an item derives on loading from values
// already rounded (a table's height from its grid lines) may then differ in the last place from
// save to save, so numbers match within two units of that place; everything else must be equal.
bool sameDocument(const QString &a, const QString &b)
{
    static const QRegularExpression real(QStringLiteral("-?[0-9]+\\.[0-9]{6}"));
    if (QString(a).replace(real, QStringLiteral("#")) != QString(b).replace(real, QStringLiteral("#")))
        return false;
    QRegularExpressionMatchIterator x = real.globalMatch(a);
    QRegularExpressionMatchIterator y = real.globalMatch(b);
    while (x.hasNext() && y.hasNext()) {
        if (std::fabs(x.next().captured().toDouble() - y.next().captured().toDouble()) > 2.5e-6)
            return false;
    }
    return !x.hasNext() && !y.hasNext();
}

void checkBytesReader(const QByteArray &bytes)
{
    DSPageGraphicsItemUtils_XmlTree fromBytes;
    DSPageGraphicsItemUtils_XmlTree fromText;
    QString bytesMessage;
    QString textMessage;
    int bytesLine = 0;
    int bytesColumn = 0;
    int textLine = 0;
    int textColumn = 0;
    const bool bytesRead =
        DSPageGraphicsItemUtils_ParseXmlDocument(bytes, &fromBytes, &bytesMessage, &bytesLine, &bytesColumn);
    const bool textRead = DSPageGraphicsItemUtils_ParseXmlDocument(QString::fromUtf8(bytes), &fromText, &textMessage,
                                                                   &textLine, &textColumn);
    FUZZ_CHECK(bytesRead == textRead);
    if (bytesRead) {
        FUZZ_CHECK(XmlTreeText(fromBytes) == XmlTreeText(fromText));
    } else {
        FUZZ_CHECK(bytesMessage == textMessage && bytesLine == textLine && bytesColumn == textColumn);
    }
}

// The same bytes as an embedded picture: one that would draw what other files hold (SVG) is
// never decoded, and what is decoded keeps within the picture caps.
void checkPicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    const QImage image = DSPageGraphicsItemUtils_TextToImage(QString::fromLatin1(bytes.toBase64()));
    FUZZ_CHECK(image.isNull() || (format != "svg" && format != "svgz"));
    FUZZ_CHECK(image.isNull() || DSCaps::pictureAreaOk(image.width(), image.height()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport_StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkBytesReader(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    checkPicture(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    const QString xml = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    DSPageGraphicsItem page;
    if (!DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&page, xml))
        return 0;
    QString error;
    const QString saved = DSPageGraphicsItemUtils_SavePageItemToXmlString(&page, &error);
    if (saved.isNull())
        return 0; // refused with a message (a property key that is no element name)
    DSPageGraphicsItem again;
    FUZZ_CHECK(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&again, saved));
    FUZZ_CHECK(sameDocument(DSPageGraphicsItemUtils_SavePageItemToXmlString(&again, &error), saved));
    return 0;
}
