// Code 128 module rows with the cheapest choice of code sets: one byte a module, FF a bar and
// 00 a space. Input bytes F1 to F4 stand for FNC1 to FNC4.
#ifndef DSCODE128_H
#define DSCODE128_H

// The modules written (symbols, check symbol and stop pattern), or 0 when the text cannot be
// encoded or its cheapest encoding does not fit capacity.
int code128_encode_raw(const char *text, unsigned char *row, int capacity);
// A rough module count for sizing a row: 11 x ((11 x length) / 10) + 35.
int code128_estimate_len(const char *text);

#endif
