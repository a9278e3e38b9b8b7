// A blank picture of any size as a short JBIG T.85 stream. Typical prediction codes each line as
// "the same as the one above", so even 16384 x 16384 dots take a few hundred bytes and a few
// milliseconds: hostile forms are built in the test instead of being kept as files.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <vector>

extern "C" {
#include <jbig85.h>
}

inline QByteArray BlankJbigPicture(unsigned long width, unsigned long height)
{
    QByteArray stream;
    jbg85_enc_state encoder;
    jbg85_enc_init(
        &encoder, width, height,
        [](unsigned char *start, std::size_t length, void *file) {
            static_cast<QByteArray *>(file)->append(reinterpret_cast<const char *>(start), int(length));
        },
        &stream);
    jbg85_enc_options(&encoder, JBG_TPBON, 128, 0);
    const std::vector<unsigned char> blank((width + 7) / 8, 0);
    unsigned char *line = const_cast<unsigned char *>(blank.data()); // the coder only reads it
    for (unsigned long y = 0; y < height; ++y)
        jbg85_enc_lineout(&encoder, line, line, line);
    return stream;
}
