#ifndef DSPAGEGRAPHICSITEMEPLCMDUTILS_H
#define DSPAGEGRAPHICSITEMEPLCMDUTILS_H

// The label page as the printer's EPL form text, and back.
//
// Every line of the text ends with CR LF. The text is Unicode here; whoever sends it encodes it
// with the printer codec. The functions keep no state and only read the page they are given.

#include <QString>

#include <QStringList>

class DSPageGraphicsItem;
class DSContentMultiLineQPainterTextGraphicsItem;
struct DSContentEPLCounter;
struct DSContentEPLVariable;
class DSContentVariableInterfaceEPL;

// ---- Safety of what goes into a printer job -----------------------------------------------------

// True when the name can stand between the double quotes of an FK, FS, FR or FI line: not empty,
// no double quote, no CR or LF and no other control character (any of them would end the name
// early or start a command of its own). Otherwise false, with an English message naming the
// problem in errorMessage when it is given.
bool DSPageGraphicsItemEPLCmdUtils_CheckFormNameSendable(const QString &name, QString *errorMessage);

// The value with each CR and each LF replaced by a blank: a value of a "?" download block takes
// exactly one line, so a line break inside it would make the rest a printer command.
QString DSPageGraphicsItemEPLCmdUtils_MakeDownloadValueSafe(const QString &value);

// ---- Form text of a page -------------------------------------------------------------------------

// The form body: the header lines (density, speed, orientation, label size, reference point)
// and the lines of every content item in stacking order. An item that the form text cannot
// express adds nothing. A picture or graphic text whose image cannot be converted or coded makes
// the whole form fail: the result is then empty, *ok false and *errorMessage says which item.
// So does a picture larger at printer resolution than one item may be (DSCaps::kMaxTextImagePixels
// dots), unless leftOut is given: the form is then made without it, and leftOut names it.
QString DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLPrinterForm(DSPageGraphicsItem *page, bool *ok = nullptr,
                                                                   QString *errorMessage = nullptr,
                                                                   QStringList *leftOut = nullptr);

// The declarations of the page's variables and counters and the date and time format lines;
// empty unless EPL is the page's variable dialect.
QString DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDefineVariableCmd(DSPageGraphicsItem *page);
// The "?" value block, one value a line; empty unless EPL is the dialect and the page has a
// variable or a counter.
QString DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDownloadVariableCmd(DSPageGraphicsItem *page);

// A whole test print of the page: "\r\nUN\r\nN\r\n", declarations, value block, form body,
// "\r\nP1\r\n". Empty with *ok false (and the reason) when the form body cannot be made.
QString DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLTestPrintText(DSPageGraphicsItem *page, bool *ok = nullptr,
                                                                     QString *errorMessage = nullptr);

// The lines of one graphic text: a "GV" line with its image for every literal, then one "A"
// line that refers to them as G00, G01, ... Empty for an empty text or a page whose dialect is
// not EPL. *ok (when given) turns false when a piece's image cannot be coded.
QString DSPageGraphicsItemEPLCmdUtils_SavePageItemQPainterTextChildToEPLCmd2(
    DSContentMultiLineQPainterTextGraphicsItem *item, bool *ok = nullptr, QString *errorMessage = nullptr);

// ---- Form text of a page in the sibling label library's dialect --------------------------------
// For pages whose variables follow the sibling library ("&" and two digits a variable, "&&" one
// ampersand). The lines are those of the EPL writers above, with these differences.

// The form body. Density, speed and upside-down come from the arguments; the header carries
// the fixed date and time formats; item texts are converted to EPL data expressions, texts are
// written as boxed "AT" lines and graphic texts write nothing. Failure as for the EPL form.
QString DSPageGraphicsItemEPLCmdUtils_SavePageItemToTamselLibPrinterForm(DSPageGraphicsItem *page, int density,
                                                                         int speed, int upsideDown, bool *ok = nullptr,
                                                                         QString *errorMessage = nullptr);
// One "V" line per variable of any kind (counters, dates and times too); empty unless the
// sibling library is the page's dialect.
QString DSPageGraphicsItemEPLCmdUtils_SavePageItemTamselLibVariableToEPLDefineVariableCmd(DSPageGraphicsItem *page);
// The "?" value block, one line per variable; empty unless the sibling library is the dialect
// and the page has a variable.
QString DSPageGraphicsItemEPLCmdUtils_SavePageItemTamselLibVariableToEPLDownloadVariableCmd(DSPageGraphicsItem *page);

// ---- Reading a form back -------------------------------------------------------------------------

// Rebuilds a page from form text read back from the printer: page size, printer settings, date
// and time formats, variables and counters, and one new item per item line. It only adds: the
// caller empties the page first. Numbers are held to the caps of outside input; a line that
// cannot be used adds nothing and reading goes on. False when an item line was refused (a
// picture larger than the image cap, or data that does not match its byte count); *skipped then
// says which.
bool DSPageGraphicsItemEPLCmdUtils_LoadPageItemFromEPLPrinterForm(DSPageGraphicsItem *page, const QString &form,
                                                                  QStringList *skipped = nullptr);
// Everything after the line's n-th comma, blanks trimmed; empty when it has fewer commas. The
// last field of text, barcode and QR lines may itself hold commas.
QString DSPageGraphicsItemEPLCmdUtils_GetCmdTextParam(const QString &line, int n);

// ---- Variable and counter lines --------------------------------------------------------------------
// They read the declarations this module writes and the lines of the printer's variable listing
// (which may carry the current value as one more field). The value given holds the defaults: a
// field the line does not carry keeps its value, and a line that is no declaration of the kind
// (or has too few fields) gives false and changes nothing. Field lengths are held to the cap of
// outside input.

// Vnn,length,JF,"prompt"[,value]
bool DSPageGraphicsItemEPLCmdUtils_LoadEPLVariableFromLabelCmd(const QString &line, DSContentEPLVariable *variable);
// Cnn,length,JF,+increment,"prompt"[,value]
bool DSPageGraphicsItemEPLCmdUtils_LoadEPLCounterFromLabelCmd(const QString &line, DSContentEPLCounter *counter);
// Reads the printer's variable listing (lines ending in CR LF) into `target`: each V or C line that
// the readers above accept replaces the variable or counter of its number (a later line of one
// number wins); other lines, and lines the readers refuse, change nothing. Records start from the
// model's defaults, so a field the line does not carry has its default value.
void DSPageGraphicsItemEPLCmdUtils_MergeEPLVariablesFromPrinterReply(const QString &reply,
                                                                     DSContentVariableInterfaceEPL *target);
// The prompts of every V and C line of a form, in line order, as they stand (quotes kept). Safe
// to call from any thread: it touches nothing but its argument.
QStringList DSPageGraphicsItemEPLCmdUtils_GetEPLVariablesAndCountersPromptFromEPLPrinterForm(const QString &form);
// True when the page's name can be stored as a form: sendable, and 1 to 8 bytes in the
// printer codec.
bool DSPageGraphicsItemEPLCmdUtils_CheckPageNameValid(DSPageGraphicsItem *page);

// ---- Pieces of the form text ---------------------------------------------------------------------

// A text field of an "A" or "AT" line: backslashes doubled, each line feed written as the four
// characters \r\n; carriage returns stay.
QString DSPageGraphicsItemEPLCmdUtils_MultiLineTextToEPLCmdSingleLineText(const QString &text);
// Qt date and time patterns to the printer's tokens ("yyyy-MM-dd" to "Y4-MN-DD", "HH:mm:ss" to
// "H:M:S"); anything else passes unchanged.
QString DSPageGraphicsItemEPLCmdUtils_ConvertDateFormatToEPL(const QString &format);
QString DSPageGraphicsItemEPLCmdUtils_ConvertTimeFormatToEPL(const QString &format);

#endif
