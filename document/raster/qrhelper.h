#ifndef QRHELPER_H
#define QRHELPER_H

// QR symbols for the QR code item, encoded by libqrencode in 8-bit mode: every byte of the text
// is data. Version 1..40 forces that version, 0 takes the smallest that holds the data; level
// 0..3 is L, M, Q, H. The symbol has no quiet zone.

// The symbol as a malloc'ed block of side x side bytes, row after row, one byte a dot: 0x00 for a
// dark module, 0xFF for a light one; side = modules x unitWidth, the unit width clamped to 1..64
// dots. Null (side not written) for an empty text, a text of more than 2,953 bytes (all that a
// symbol holds), a version or level out of range, data that does not fit the forced version, or
// when memory runs out. Free it with qrhelper_free.
unsigned char *qrhelper_encode(const char *text, int version, int level, int unitWidth, int *side);

void qrhelper_free(unsigned char *block);

// Modules a side of the same symbol, or 0 when the text can't be encoded.
int qrhelper_getqrcodewidth(const char *text, int version, int level);

#endif
