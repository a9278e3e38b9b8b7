#ifndef DATAEXPRESSIONUTILS_H
#define DATAEXPRESSIONUTILS_H

#include <QString>

// Whether a text, white space at both ends ignored, is a data expression the printer takes:
// a sequence of quoted literals (any characters, the empty one included), a capital V or C with
// a run of decimal digits, and the tokens TD and TT, with nothing between them. Whether the
// variables exist is not checked. The empty text is valid.
bool DataExpressionUtils_IsValid(const QString &text);

#endif
