// Form text read back from a printer: the whole-form reader, the variable and counter lines and
// the prompt listing.

#include "fuzzsupport.h"

#include "document/dspagegraphicsitem.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"

#include <QStringList>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport_StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString form = QString::fromLatin1(reinterpret_cast<const char *>(data), int(size));
    DSPageGraphicsItem page;
    QStringList skipped;
    DSPageGraphicsItemEPLCmdUtils_LoadPageItemFromEPLPrinterForm(&page, form, &skipped);
    DSPageGraphicsItemEPLCmdUtils_GetEPLVariablesAndCountersPromptFromEPLPrinterForm(form);
    const QStringList lines = form.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        DSContentEPLVariable variable;
        DSPageGraphicsItemEPLCmdUtils_LoadEPLVariableFromLabelCmd(line, &variable);
        DSContentEPLCounter counter;
        DSPageGraphicsItemEPLCmdUtils_LoadEPLCounterFromLabelCmd(line, &counter);
        DSPageGraphicsItemEPLCmdUtils_GetCmdTextParam(line, int(size % 8));
    }
    return 0;
}
