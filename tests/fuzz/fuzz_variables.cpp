// Data-expression translation in both dialects. The input is the variable definitions of a label
// file (as XML), a NUL byte, then the text to translate; the first byte picks the dialect.

#include "fuzzsupport.h"

#include "document/dscaps.h"
#include "document/dscontentvariableinterfacemanager.h"
#include "document/dspagegraphicsitemutils_xmldom.h"
#include "document/dspagegraphicsitemutils_xmlwriter.h"

#include <QDomDocument>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport_StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const int dialect = 1 + in.byte() % 2;
    const std::string rest = in.rest();
    const std::size_t cut = rest.find('\0');
    const std::string definitions = rest.substr(0, cut);
    const QString text = cut == std::string::npos ? QString() : QString::fromUtf8(rest.c_str() + cut + 1);

    // The label file's own parser: it keeps whitespace values (a fill character of " ").
    const auto parse = [](const QString &xml, QDomDocument *doc) {
        QString message;
        int line = 0, column = 0;
        return DSPageGraphicsItemUtils_ParseXmlDocument(xml, doc, &message, &line, &column);
    };
    DSContentVariableInterfaceManager m;
    QDomDocument doc;
    if (parse(QString::fromUtf8(definitions.c_str()), &doc))
        m.loadFromDomElement(doc.documentElement());
    m.variableInterfaceType = dialect;
    const QString out = m.translate(text);
    // Literal text is copied at most once and all expansions share one bound.
    FUZZ_CHECK(out.size() <= text.size() + DSCaps::kMaxExpandedTextLength);
    DSContentVariableInterfaceEPL::split(text);

    // What was read saves and reads back to what saves the same again.
    const auto save = [](const DSContentVariableInterfaceManager &manager) {
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("r"));
        doc.appendChild(root);
        manager.saveToDomElement(doc, root);
        DSPageGraphicsItemUtils_XmlWriter out;
        out.domElement(root);
        return QString::fromUtf8(out.take());
    };
    const QString saved = save(m);
    QDomDocument reread;
    FUZZ_CHECK(parse(saved, &reread));
    DSContentVariableInterfaceManager n;
    n.loadFromDomElement(reread.documentElement());
    FUZZ_CHECK(save(n) == saved);
    return 0;
}
