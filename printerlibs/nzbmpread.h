#ifndef NZBMPREAD_H
#define NZBMPREAD_H

// Reads uncompressed BMP files of 1, 4, 8 or 24 bits a pixel from memory.
// Returns top-down RGB888 pixels (width x 3 bytes a row) allocated with malloc(), or null for
// anything else: other bit counts, compression, truncated data, or images larger than
// IMGUTILS_MAX_IMAGE_SIDE a side or IMGUTILS_MAX_IMAGE_PIXELS in all. bits gets the file's bit count, height the row count.
unsigned char *nzbmpreadrgb(const unsigned char *data, int size, int *bits, int *width, int *height);

// The same checks as nzbmpreadrgb without decoding: true, with the bit count and size, exactly
// when nzbmpreadrgb would read the file. Null outputs are skipped.
bool nzbmpreadinfo(const unsigned char *data, int size, int *bits, int *width, int *height);

#endif
