#ifndef ZIKU_UNICODE_TABLE_H
#define ZIKU_UNICODE_TABLE_H

// The Unicode-to-GBK table of the built-in bitmap fonts: 65536 entries of two bytes (lead byte,
// trail byte) indexed by UTF-16 code unit. Lead 0: single-byte character, code in the trail
// byte; lead 1 to 0x7F: no printer code (placeholder); 0x80 to 0xFE: GBK double-byte code;
// 0xFF: reserved. The table is generated at build time from the printer's text codec.

#include <cstddef>

extern "C" {
extern const unsigned char unicode_table[];
extern const unsigned char unicode_table_end[];
}

constexpr std::size_t kZikuUnicodeTableEntries = 65536;

// Byte size of the table as linked into the program.
std::size_t ziku_GetUnicodeTableSize();

#endif
