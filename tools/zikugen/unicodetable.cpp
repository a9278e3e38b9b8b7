/*
 * Fills a table of 131,072 bytes that maps each 16-bit code unit to a lead and a trail byte. The
 * first match wins: ASCII, surrogates, the GBK codec, code page 437, and last zeros or the
 * placeholder. Single-byte results have a lead of 0. The codec must not be null.
 */
#include "unicodetable.h"

#include <QChar>
#include <QTextCodec>

namespace ZikuGen {

namespace {

// Code page 437, bytes 0x80 to 0xFF (the Unicode Consortium's mapping).
const std::uint16_t kCp437Upper[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

} // namespace

bool UnicodeTable_Build(QTextCodec *gbk, std::vector<std::uint8_t> *table, std::string *error)
{
    table->assign(0x10000 * 2, 0);
    auto put = [table](std::uint32_t unit, std::uint8_t lead, std::uint8_t trail) {
        (*table)[unit * 2] = lead;
        (*table)[unit * 2 + 1] = trail;
    };
    // Inverse of the list above, for example 0x00C7 gives 0x80. Stored values start at 0x80, so 0
    // can mean that there is no entry.
    std::vector<std::uint8_t> cp437(0x10000, 0);
    for (int i = 0; i < 128; ++i)
        cp437[kCp437Upper[i]] = std::uint8_t(0x80 + i);

    int doubleByte = 0;
    for (std::uint32_t u = 0; u < 0x10000; ++u) {
        if (u < 0x80) {
            put(u, 0, std::uint8_t(u));
            continue;
        }
        const QChar ch{ushort(u)};
        if (ch.isSurrogate()) {
            put(u, 0, 0);
            continue;
        }
        // A fresh state for each character keeps invalidChars from carrying over a failure from an
        // earlier one.
        QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
        const QByteArray bytes = gbk->fromUnicode(&ch, 1, &state);
        const bool encoded = state.invalidChars == 0;
        // GBK comes before code page 437, so U+00B1, which is in both, gets its double-byte code.
        if (encoded && bytes.size() == 2 && std::uint8_t(bytes[0]) >= 0x81 && std::uint8_t(bytes[0]) <= 0xFE) {
            put(u, std::uint8_t(bytes[0]), std::uint8_t(bytes[1]));
            ++doubleByte;
        } else if (cp437[u]) {
            put(u, 0, cp437[u]);
        } else if (ch.category() == QChar::Other_NotAssigned) {
            put(u, 0, 0);
        } else {
            put(u, kPlaceholderLead, kPlaceholderTrail);
        }
    }
    // GBK holds 21,886 characters plus the user-defined areas; far fewer means a wrong codec.
    if (doubleByte < 21886) {
        *error = "the GBK codec encodes only " + std::to_string(doubleByte) + " characters";
        // The table stays filled on failure, so callers must go by the return value.
        return false;
    }
    return true;
}

} // namespace ZikuGen
