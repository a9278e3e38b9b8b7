#ifndef DSPAGEGRAPHICSITEMEPLCMDUTILS_READER_P_H
#define DSPAGEGRAPHICSITEMEPLCMDUTILS_READER_P_H

// What the form text reader carries from one line to the next, and the readers of the item
// lines. Not for callers outside eplcmd/.

#include <QChar>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

class DSPageGraphicsItem;

// A picture line's data: the picture one bit a dot (QImage::Format_Mono, 1 for ink; null when
// the data does not decode), or why the line is refused (empty when it is not).
struct EPLReadPicture {
    QImage bits;
    QString refusal;
};

struct EPLReadState {
    DSPageGraphicsItem *page = nullptr;
    QStringList lines;
    int index = 0; // the line being read; readers of two-line commands move it past the data line

    // The last symbol frame ("BARCENTER"): it sizes and places every later barcode and QR code.
    bool frameSeen = false;
    int frameWidth = 0;
    int frameHeight = 0;
    QChar frameAlignment = QLatin1Char('C');

    // Graphic-text pieces since the last "A" line, by the number of their "GV" line.
    QString pendingFont;
    QMap<int, QString> pendingPieces;

    // Every picture, decoded or refused ahead, by the index of its picture line.
    QHash<int, EPLReadPicture> decodedPictures;

    // One entry for every item line that was refused (too large, or data that does not match).
    QStringList skipped;
};

// f: the line split at its commas; line: the whole trimmed line.
using EPLReadLine = void (*)(EPLReadState &state, const QStringList &f, const QString &line);

// The reader of a line's kind; null for a line that counts for nothing.
EPLReadLine EPLRead_ReaderOf(const QStringList &f);

// Checks every picture of state.lines against its byte count and the picture caps, in form
// order, and decodes those within them side by side: state.decodedPictures gets an entry for
// each picture line.
void EPLRead_DecodePicturesAhead(EPLReadState &state);
// The picture as the picture item keeps it: premultiplied ARGB, transparent where the bit is 0
// and black where it is 1; null for a null picture.
QImage EPLRead_PictureImage(const QImage &bits);

void EPLRead_Rectangle(EPLReadState &state, const QStringList &f, const QString &line);
void EPLRead_Line(EPLReadState &state, const QStringList &f, const QString &line);
void EPLRead_Box(EPLReadState &state, const QStringList &f, const QString &line);
void EPLRead_Picture(EPLReadState &state, const QStringList &f, const QString &line);
void EPLRead_GraphicTextPiece(EPLReadState &state, const QStringList &f, const QString &line);
void EPLRead_BarcodeFrame(EPLReadState &state, const QStringList &f, const QString &line);
void EPLRead_Barcode(EPLReadState &state, const QStringList &f, const QString &line);
void EPLRead_QRCode(EPLReadState &state, const QStringList &f, const QString &line);
void EPLRead_Text(EPLReadState &state, const QStringList &f, const QString &line);
void EPLRead_BoxedText(EPLReadState &state, const QStringList &f, const QString &line);

// The text of an "A" or "AT" line as it was before the writer escaped it: one pass left to right,
// a doubled backslash gives one backslash and the four characters \r\n a line feed.
QString EPLRead_UnescapeText(const QString &text);
// A graphic text's references G00, G01, ... replaced by their pieces in double quotes.
QString EPLRead_RebuildGraphicText(const QString &text, const QMap<int, QString> &pieces);

#endif
