#ifndef DSKEPTPNG_H
#define DSKEPTPNG_H

#include <QByteArray>
#include <QImage>

// The PNG a picture was decoded from, held for as long as the picture is still the one decoded,
// so that saving can write those bytes back instead of encoding the picture again. A QImage's
// cache key changes with any change to it (another picture assigned, pixels drawn into it), so a
// picture that changed never goes out as its old PNG.
class DSKeptPng
{
public:
    // Holds png as the file decoded holds; a null picture or empty bytes hold nothing.
    void keep(const QImage &decoded, const QByteArray &png)
    {
        png_ = decoded.isNull() ? QByteArray() : png;
        key_ = png_.isEmpty() ? 0 : decoded.cacheKey();
    }
    void clear() { keep(QImage(), QByteArray()); }
    // The PNG held when picture is the picture it decoded to; empty otherwise.
    QByteArray of(const QImage &picture) const
    {
        return !png_.isEmpty() && picture.cacheKey() == key_ ? png_ : QByteArray();
    }

private:
    QByteArray png_;
    qint64 key_ = 0;
};

#endif
