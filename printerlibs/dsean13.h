// EAN-13 module rows: one byte a module, 1 a bar and 0 a space.
#ifndef DSEAN13_H
#define DSEAN13_H

// 97: the symbol's 95 modules and one quiet module on each side.
int EAN13_width(void);
// Twelve digits (a 13th character is not read) into a row of EAN13_width() bytes, with the check
// digit computed: 0, or -1 with nothing written when one of the twelve is not a digit.
int EAN13_build(const char *text, unsigned char *row);

#endif
