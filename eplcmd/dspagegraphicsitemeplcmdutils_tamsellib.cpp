// Form text for pages whose variables follow the sibling label library: the same lines as for
// EPL pages, with the item texts converted from the library's "&nn" references, texts written as
// boxed "AT" lines, every variable declared by a "V" line and fixed date and time formats.

#include "eplcmd/dspagegraphicsitemeplcmdutils.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils_p.h"

#include "document/dscontenttextgraphicsitem.h"
#include "document/dscontentvariableinterfacemanager.h"
#include "document/dspagegraphicsitem.h"

namespace {

const DSContentVariableInterfaceTamselLib *ActiveTamselLibInterface(DSPageGraphicsItem *page)
{
    if (!page)
        return nullptr;
    return dynamic_cast<const DSContentVariableInterfaceTamselLib *>(
        page->variableInterfaceManager.currentVariableInterface());
}

QString Quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString TwoDigits(int number)
{
    return QString::asprintf("%02d", number);
}

// The field length, justification and fill of a plain or counter part, as stored.
QString FieldOf(const DSContentTamselLibVariableNormal &part)
{
    return TwoDigits(part.fieldMaximumLength) + QLatin1Char(',') + QChar::fromLatin1(part.fieldJustification)
           + QChar::fromLatin1(part.fieldFillChar);
}

// Everything after "Vnn," of a declaration; empty for a type the library does not know.
QString DeclarationRest(const DSContentTamselLibVariable &v)
{
    const QString prompt = Quoted(v.variablePrompt);
    switch (v.variableType) {
    case 'V':
        return FieldOf(v.normalVariable) + QLatin1Char(',') + prompt + QLatin1String(",V,0");
    case 'C':
        return FieldOf(v.counterVariable) + QLatin1Char(',') + prompt + QLatin1String(",C,")
               + QString::number(v.counterVariable.degreeValue);
    case 'D':
        return QLatin1String("40,N ,") + prompt + QLatin1String(",D,") + v.dateVariable.dateFormat;
    case 'T':
        return QLatin1String("40,N ,") + prompt + QLatin1String(",T,") + v.timeVariable.timeFormat;
    default:
        return QString();
    }
}

} // namespace

QString DSPageGraphicsItemEPLCmdUtils_TamselLibTextToEPLCmdText(const QString &text)
{
    using Digits = DSContentVariableInterfaceBase;
    const QString quotedAmpersand = QStringLiteral("\"&\"");
    QString out;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        if (text.at(i) == QLatin1Char('&')) {
            // Digits as the screen reads them, so that the printer shows the same variable.
            if (n - i > 2 && Digits::isDecimalDigit(text.at(i + 1)) && Digits::isDecimalDigit(text.at(i + 2))) {
                out += QLatin1Char('V') + QString::number(Digits::digitRunValue(text, i + 1, 2));
                i += 3;
            } else {
                out += quotedAmpersand;
                i += (n - i >= 2 && text.at(i + 1) == QLatin1Char('&')) ? 2 : 1;
            }
            continue;
        }
        int next = text.indexOf(QLatin1Char('&'), i);
        if (next < 0)
            next = n;
        out += Quoted(text.mid(i, next - i));
        i = next;
    }
    return out;
}

QString EPLLabel_WriteTamselLibText(DSContentTextGraphicsItem *item, EPLLabel_WriteContext *context)
{
    const double h = item->itemDPI.x;
    return EPLLabel_DrawTextUseCmdAT(EPLLabel_Dots(item->itemPosMM.x(), h), EPLLabel_Dots(item->itemPosMM.y(), h),
                                     EPLLabel_Dots(item->itemSizeMM.width(), h),
                                     EPLLabel_Dots(item->itemSizeMM.height(), h),
                                     EPLLabel_RoundedSignedDegrees(item->rotation()), item->fontOptions,
                                     item->drawOptions, EPLLabel_DataExpression(*context, item->text));
}

QString DSPageGraphicsItemEPLCmdUtils_SavePageItemToTamselLibPrinterForm(DSPageGraphicsItem *page, int density,
                                                                         int speed, int upsideDown, bool *ok,
                                                                         QString *errorMessage)
{
    EPLLabel_Header header;
    header.density = density;
    header.speed = speed;
    header.upsideDown = upsideDown;
    header.dateTimeLines = true;
    return EPLLabel_WriteForm(page, header, EPLLabel_DialectTamselLib, ok, errorMessage);
}

QString DSPageGraphicsItemEPLCmdUtils_SavePageItemTamselLibVariableToEPLDefineVariableCmd(DSPageGraphicsItem *page)
{
    const DSContentVariableInterfaceTamselLib *lib = ActiveTamselLibInterface(page);
    if (!lib)
        return QString();
    QString text;
    for (auto it = lib->variables.cbegin(); it != lib->variables.cend(); ++it) {
        const QString rest = DeclarationRest(it.value());
        if (rest.isEmpty())
            continue;
        // One declaration is one line: a line break in a prompt, a format or a field character
        // would end it and let the rest act as a printer command.
        text += QLatin1Char('V') + TwoDigits(it.key()) + QLatin1Char(',')
                + DSPageGraphicsItemEPLCmdUtils_MakeDownloadValueSafe(rest) + QLatin1String("\r\n");
    }
    return text;
}

QString DSPageGraphicsItemEPLCmdUtils_SavePageItemTamselLibVariableToEPLDownloadVariableCmd(DSPageGraphicsItem *page)
{
    const DSContentVariableInterfaceTamselLib *lib = ActiveTamselLibInterface(page);
    if (!lib || lib->variables.isEmpty())
        return QString();
    QString text = QStringLiteral("?\r\n");
    for (const DSContentTamselLibVariable &v : lib->variables) {
        // The printer counts a counter itself: its line only holds the place.
        QString value = v.variableType == 'C' ? QString() : v.currentVariable()->variableValue();
        if (value.isEmpty())
            value = QStringLiteral(" ");
        text += DSPageGraphicsItemEPLCmdUtils_MakeDownloadValueSafe(value) + QLatin1String("\r\n");
    }
    return text;
}
