// Text replies of the printer as the program reads them, up to the longest one the receive path
// keeps: the form list (as the form dialogs and the print record take it), the memory line, and
// the variable listing with its prompts.
//
// Input: one byte n, then a piece of reply. The reply is the piece repeated until it is (n + 1)
// times 256 bytes long, or as long as the receive cap for n = 255, so that short inputs stand for
// long replies while most runs stay quick.

#include "fuzzsupport.h"

#include "app/printrecordexport.h"
#include "app/workthreadconstants.h"
#include "document/dscontentvariableinterfaceepl.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"
#include "ui/storedformutils.h"

#include <QByteArray>
#include <QStringList>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport_StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::size_t n = input.byte();
    const std::size_t length = n == 255 ? std::size_t(kWorkThreadReplyCapBytes) : (n + 1) * 256;
    if (input.size() == 0)
        return 0;
    QByteArray bytes;
    bytes.reserve(int(length));
    while (std::size_t(bytes.size()) + input.size() <= length)
        bytes.append(reinterpret_cast<const char *>(input.data()), int(input.size()));
    const QString reply = QString::fromLatin1(bytes);

    const QStringList names = StoredFormUtils_ParseFormList(reply);
    FUZZ_CHECK(names.size() <= reply.count(QLatin1Char('\n')) + 1);
    PrintRecord_StoredFormNames(reply);
    QString text;
    StoredFormUtils_MemoryInfoText(reply, &text);
    DSContentVariableInterfaceEPL variables;
    DSPageGraphicsItemEPLCmdUtils_MergeEPLVariablesFromPrinterReply(reply, &variables);
    const QStringList lines = reply.split(QStringLiteral("\r\n"));
    for (const QString &line : lines) {
        QString prompt, value;
        StoredFormUtils_ParsePromptLine(line, &prompt, &value);
    }
    return 0;
}
