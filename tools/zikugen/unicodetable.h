#ifndef ZIKUGEN_UNICODETABLE_H
#define ZIKUGEN_UNICODETABLE_H

// The Unicode-to-GBK table: 65536 two-byte entries (lead byte, trail byte) indexed by UTF-16 code
// unit. Entries come from the same "GBK" text codec that encodes the text sent to the printer, so
// the screen measures and draws a character exactly as the printer receives it:
//   00 xx  a single-byte character: ASCII itself, or a code page 437 character that GBK lacks,
//          at its code page 437 byte; 00 00 for surrogates and unassigned code points
//   01 3F  a character that the printer has no code for (placeholder)
//   hh ll  a GBK double-byte character

#include <cstdint>
#include <string>
#include <vector>

class QTextCodec;

namespace ZikuGen {

constexpr std::uint8_t kPlaceholderLead = 0x01;
constexpr std::uint8_t kPlaceholderTrail = 0x3F;

bool UnicodeTable_Build(QTextCodec *gbk, std::vector<std::uint8_t> *table, std::string *error);

} // namespace ZikuGen

#endif
