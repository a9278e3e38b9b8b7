#ifndef DSPAGEGRAPHICSITEMLABELCMDUTILS_H
#define DSPAGEGRAPHICSITEMLABELCMDUTILS_H

// The label page as the byte stream of the printer library's vendor label mode: a page begun at
// the label's size, one drawing command per item (several for multi-line texts and tables), the
// page end and a print command. A second output path beside the EPL form text.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class DSPageGraphicsItem;

// Draws the page into a memory port of 1 MiB and returns what the port collected; the closing
// print command carries printNumber (32 bits, low byte first). Every command must go into the
// port whole: when one is refused (the port is full, or the library refuses an argument) or a
// picture cannot be prepared, the result is empty, *ok false and *errorMessage says why, so a
// cut-off stream is never taken for a label. Items of no drawable kind add nothing.
QByteArray DSPageGraphicsItemLabelCmdUtils_SavePageItemToLabelCmdData(DSPageGraphicsItem *page, quint32 printNumber,
                                                                      bool *ok = nullptr,
                                                                      QString *errorMessage = nullptr);

// Whether items of the type code have a drawer (so that a kind cannot be added half).
bool DSPageGraphicsItemLabelCmdUtils_HasItemDrawer(int type);

#endif
