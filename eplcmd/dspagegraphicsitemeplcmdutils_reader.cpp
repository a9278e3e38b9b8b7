/*
 * Reads an EPL form text into a page, line by line. The load function cuts the form into lines,
 * has its pictures decoded ahead, and hands each line to the reader that the kLineKinds table
 * picks by leading letters and number of comma fields. Header and variable lines are read here and
 * change the page's own settings, while item lines go to the EPLRead_ functions. The readers share
 * one EPLReadState, so the order of lines matters: a symbol frame or a graphic-text piece acts on
 * lines after it, and a reader may move the index past a data line.
 */
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils_p.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils_reader_p.h"

#include "document/dscaps.h"
#include "document/dspagegraphicsitem.h"

namespace {

DSContentVariableInterfaceEPL &EPLOf(EPLReadState &state)
{
    return state.page->variableInterfaceManager.eplVariableInterface;
}

// 812 dots at 203 dpi give 812 / 203 * 25.4 = 101.6 mm. A resolution of 0 is answered with 0
// before the division.
double DotsToMM(int dots, double dpi)
{
    return dpi == 0 ? 0.0 : DSCaps::clampFinite(dots / dpi * 25.4, 0.0, DSCaps::kMaxSizeMM, 0.0);
}

void ReadWidth(EPLReadState &state, const QStringList &f, const QString &)
{
    // mid(1) drops the command letter, so "q812" is read as 812. The conversion uses the
    // resolution the page already has; the form does not change it here.
    state.page->widthMM = DotsToMM(EPLLabel_ReadNumber(f.at(0).mid(1)), state.page->widthDPI);
    state.page->resize();
}

void ReadHeight(EPLReadState &state, const QStringList &f, const QString &)
{
    state.page->heightMM = DotsToMM(EPLLabel_ReadNumber(f.at(0).mid(1)), state.page->heightDPI);
    state.page->resize();
}

void ReadSpeed(EPLReadState &state, const QStringList &f, const QString &)
{
    // The property is kept as text. Going through a number first normalises it: a field that is no
    // number is stored as "0".
    state.page->pageProperties.insert(QStringLiteral("PrintSpeed"),
                                      QString::number(EPLLabel_ReadNumber(f.at(0).mid(1))));
}

void ReadDensity(EPLReadState &state, const QStringList &f, const QString &)
{
    state.page->pageProperties.insert(QStringLiteral("PrintDensity"),
                                      QString::number(EPLLabel_ReadNumber(f.at(0).mid(1))));
}

void ReadTop(EPLReadState &state, const QStringList &, const QString &)
{
    state.page->pageProperties.insert(QStringLiteral("upsideDown"), QStringLiteral("0"));
}

void ReadBottom(EPLReadState &state, const QStringList &, const QString &)
{
    state.page->pageProperties.insert(QStringLiteral("upsideDown"), QStringLiteral("1"));
}

void ReadDateFormat(EPLReadState &state, const QStringList &f, const QString &)
{
    // Translates the form's date codes into Qt's: "TDY4-MN-DD" becomes "yyyy-MM-dd". The case
    // matters to Qt, where MM is the month and mm the minutes. Just the first comma field is
    // looked at.
    QString format = f.at(0).mid(2);
    format.replace(QLatin1String("Y4"), QLatin1String("yyyy"));
    format.replace(QLatin1String("MN"), QLatin1String("MM"));
    format.replace(QLatin1String("DD"), QLatin1String("dd"));
    EPLOf(state).dateVariableValueFormat = format;
}

void ReadTimeFormat(EPLReadState &state, const QStringList &f, const QString &)
{
    // Single letters are widened to Qt's two-digit codes, so "TTH:M:S" becomes "HH:mm:ss". None of
    // the replacements puts in a letter that a later one looks for.
    QString format = f.at(0).mid(2);
    format.replace(QLatin1String("H"), QLatin1String("HH"));
    format.replace(QLatin1String("M"), QLatin1String("mm"));
    format.replace(QLatin1String("S"), QLatin1String("ss"));
    EPLOf(state).timeVariableValueFormat = format;
}

// Takes the whole line instead of its fields, since the loader does its own parsing. A line the
// loader refuses leaves the variables as they were and is not reported in skipped.
void ReadVariable(EPLReadState &state, const QStringList &, const QString &line)
{
    DSContentEPLVariable variable;
    if (DSPageGraphicsItemEPLCmdUtils_LoadEPLVariableFromLabelCmd(line, &variable))
        EPLOf(state).variables.insert(variable.variableNumber, variable);
}

void ReadCounter(EPLReadState &state, const QStringList &, const QString &line)
{
    DSContentEPLCounter counter;
    if (DSPageGraphicsItemEPLCmdUtils_LoadEPLCounterFromLabelCmd(line, &counter))
        EPLOf(state).counters.insert(counter.counterNumber, counter);
}

void Ignore(EPLReadState &, const QStringList &, const QString &) {}

// How the command letters must stand at the start of the line's first field.
enum class Letters {
    Begin,        // the field begins with them
    BeginAndMore, // it begins with them and something follows
    Exactly,      // the field is just them
};

// One kind of line. The first row (in order) whose letters and field count fit reads the line;
// a line that fits no row counts for nothing.
struct LineKind {
    const char *letters;
    Letters match;
    int minFields;
    int exactFields; // 0: any count from minFields on
    EPLReadLine read;
};

// The order matters where one row's letters begin with another's: "BARCENTER" stands before "B"
// and "AT" before "A", because the shorter rows would accept those lines too. The field counts
// include the first field, the one with the letters, so a reader may use f.at(i) for every i below
// its minimum without a check of its own.
const LineKind kLineKinds[] = {
    {"q", Letters::BeginAndMore, 1, 0, ReadWidth},
    {"Q", Letters::BeginAndMore, 1, 0, ReadHeight},
    {"S", Letters::BeginAndMore, 1, 0, ReadSpeed},
    {"D", Letters::BeginAndMore, 1, 0, ReadDensity},
    {"ZT", Letters::Exactly, 1, 0, ReadTop},
    {"ZB", Letters::Exactly, 1, 0, ReadBottom},
    {"TD", Letters::BeginAndMore, 1, 0, ReadDateFormat},
    {"TT", Letters::BeginAndMore, 1, 0, ReadTimeFormat},
    {"V", Letters::Begin, 1, 0, ReadVariable},
    {"C", Letters::Begin, 1, 0, ReadCounter},
    {"X", Letters::Begin, 5, 0, EPLRead_Box},
    {"LO", Letters::Begin, 4, 0, EPLRead_Rectangle},
    {"LW", Letters::Begin, 4, 0, EPLRead_Rectangle},
    {"LS", Letters::Begin, 5, 0, EPLRead_Line},
    {"GG", Letters::Begin, 3, 0, Ignore},
    {"GRAPH", Letters::Begin, 5, 0, EPLRead_Picture},
    {"GV", Letters::Begin, 7, 0, EPLRead_GraphicTextPiece},
    {"BARCENTER", Letters::Begin, 5, 5, EPLRead_BarcodeFrame},
    {"B", Letters::BeginAndMore, 9, 0, EPLRead_Barcode},
    {"b", Letters::BeginAndMore, 6, 0, EPLRead_QRCode},
    {"AT", Letters::Begin, 14, 0, EPLRead_BoxedText},
    {"A", Letters::BeginAndMore, 8, 0, EPLRead_Text},
};

// Letters are compared with their case, which keeps "q" apart from "Q" and "b" apart from "B". A
// field count above the minimum is accepted because a text at the end of the line may hold commas
// itself.
bool Fits(const LineKind &kind, const QStringList &f)
{
    const QString &first = f.at(0);
    const QLatin1String letters(kind.letters);
    const bool lettersFit = kind.match == Letters::Exactly ? first == letters
                            : kind.match == Letters::Begin ? first.startsWith(letters)
                                                           : first.startsWith(letters) && first.size() > letters.size();
    return lettersFit && f.size() >= kind.minFields && (kind.exactFields == 0 || f.size() == kind.exactFields);
}

} // namespace

// A line whose first letters belong to a row but fits none of them (a "B" line of 6 fields,
// say) is no other kind of line either: the rows are tried only for the line's own first letter.
EPLReadLine EPLRead_ReaderOf(const QStringList &f)
{
    const QChar first = f.at(0).at(0);
    for (const LineKind &kind : kLineKinds) {
        // The first-letter test changes no result, as every way of matching needs the letters at
        // the start; it spares the other rows the string comparison.
        if (QLatin1Char(kind.letters[0]) == first && Fits(kind, f))
            return kind.read;
    }
    return nullptr;
}

// Returns everything after the n-th comma, later commas included, which the split fields would
// have torn apart: for "A1,2,0,24,1,1,N,a,b" and n = 7 the result is "a,b". With fewer than n
// commas it is a null string.
QString DSPageGraphicsItemEPLCmdUtils_GetCmdTextParam(const QString &line, int n)
{
    int from = 0;
    for (int i = 0; i < n; ++i) {
        const int comma = line.indexOf(QLatin1Char(','), from);
        if (comma < 0)
            return QString();
        from = comma + 1;
    }
    return line.mid(from).trimmed();
}

bool DSPageGraphicsItemEPLCmdUtils_LoadPageItemFromEPLPrinterForm(DSPageGraphicsItem *page, const QString &form,
                                                                  QStringList *skipped)
{
    // Cleared before the page is checked, so a caller never finds entries of an earlier load after
    // a failed call.
    if (skipped)
        skipped->clear();
    if (!page)
        return false;
    page->variableInterfaceManager.variableInterfaceType = 1;
    EPLReadState state;
    state.page = page;
    state.lines = EPLLabel_SplitFormLines(form);
    // Needs state.lines filled, and must run before the loop, because EPLRead_Picture fetches its
    // result by line index.
    EPLRead_DecodePicturesAhead(state);
    // The index lives in the state, not in a local variable, so that the reader of a two-line
    // command can step over its data line, which would otherwise be tried as a command.
    for (state.index = 0; state.index < state.lines.size(); ++state.index) {
        const QString line = state.lines.at(state.index).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(','));
        if (const EPLReadLine read = EPLRead_ReaderOf(f))
            read(state, f, line);
    }
    if (skipped)
        *skipped = state.skipped;
    // True means that no item was refused. Lines of an unknown kind do not count against it.
    return state.skipped.isEmpty();
}
