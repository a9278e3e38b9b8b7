#ifndef DSPICTUREBYTESUTILS_H
#define DSPICTUREBYTESUTILS_H

// The one gate between encoded picture bytes from outside (a label file, a file the user picks)
// and the decoders. A picture is judged by the image that will really be decoded, before any of it
// is decoded:
// - only formats whose header states the size of the image the decoder makes are taken: BMP, PNG,
//   JPEG, binary PBM/PGM/PPM, TGA, WBMP and WebP. Containers that hold several images (ICO, CUR,
//   ICNS, TIFF, GIF) state one size and may decode another, text formats (XBM, XPM, PBM/PGM/PPM
//   written as digits) cost far more to decode than their pixels, and SVG draws the files it names;
//   none of them is decoded;
// - a PNG loses every chunk its pixels do not need before the decoder sees it: Qt's reader inflates
//   compressed text chunks in full while it reads the header, so that a few kilobytes can ask for
//   gigabytes before any size is known;
// - a JPEG's scans are counted: each scan of a progressive picture makes the decoder go over the
//   whole image once more, so that a small file of legal scans can take minutes.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

struct DSPictureBytes {
    enum Verdict {
        NotAPicture, // of no format taken, or broken: decodes to nothing
        PastLimit,   // of a taken format but past a limit: refusal names it
        Picture,     // may be decoded when its size keeps within the caps
    };
    Verdict verdict = NotAPicture;
    QByteArray format; // for QImageReader: "png", "jpeg", ...; empty unless a picture
    QByteArray bytes;  // what the decoder gets, and what a PNG is kept as
    QSize size;        // stated by the header of bytes: the size that decodes
    QString refusal;   // why it is no picture, a clause for "cannot be read: %1"
};

// Judges encoded bytes: their format, their stated size and, for a PNG, the bytes without the
// chunks its pixels do not need (the same bytes when there were none).
DSPictureBytes DSPictureBytesUtils_Open(const QByteArray &encoded);

// Decodes a picture judged by the above. Null, with the reason in *error when given, when it is no
// picture, its stated size is past the picture caps (DSCaps), it does not decode, or it decodes to
// another size than it stated.
QImage DSPictureBytesUtils_Decode(const DSPictureBytes &picture, QString *error = nullptr);

#endif
