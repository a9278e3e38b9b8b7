// Form text read back from a printer: the whole-form reader, the variable and counter lines and
// the prompt listing. The input is read once more as the JBIG data of two pictures of one form,
// so that the picture caps and the decoder meet any stream, not only those whose Base64 a
// mutation happened to keep whole.

#include "fuzzsupport.h"

#include "document/dspagegraphicsitem.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"

#include <QByteArray>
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

    const QString picture =
        QStringLiteral("GRAPH0,0,1,1,%1\r\n").arg(size)
        + QString::fromLatin1(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)).toBase64())
        + QStringLiteral("\r\n");
    DSPageGraphicsItem pictures;
    DSPageGraphicsItemEPLCmdUtils_LoadPageItemFromEPLPrinterForm(&pictures, picture + picture, &skipped);
    return 0;
}
