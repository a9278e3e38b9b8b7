/*
 * Classifies a worker's status text by scanning a fixed table of English source strings and
 * comparing the text with each source and its translation. The first matching row decides, and a
 * text that no row matches counts as an outcome.
 */
#include "app/workermessages.h"

#include <QCoreApplication>

namespace {

struct KindRow {
    const char *source; // in the worker's translation context
    WorkerMessageKind kind;
};

// The macro only marks a string for translation and leaves the English source in the table.
// Wording must equal the worker's exactly, or the text falls through to Outcome.
const KindRow kKinds[] = {
    {QT_TRANSLATE_NOOP("Worker", "Querying..."), WorkerMessageKind::QueryProgressOrSuccess},
    {QT_TRANSLATE_NOOP("Worker", "Check Printer Connection..."), WorkerMessageKind::QueryProgressOrSuccess},
    {QT_TRANSLATE_NOOP("Worker", "Printer Connected"), WorkerMessageKind::QueryProgressOrSuccess},
    {QT_TRANSLATE_NOOP("Worker", "Query Active Form Success"), WorkerMessageKind::QueryProgressOrSuccess},
    {QT_TRANSLATE_NOOP("Worker", "Query Variables Success"), WorkerMessageKind::QueryProgressOrSuccess},
    {QT_TRANSLATE_NOOP("Worker", "Query Form Information Success"), WorkerMessageKind::QueryProgressOrSuccess},
    {QT_TRANSLATE_NOOP("Worker", "Query Form Content Success"), WorkerMessageKind::QueryProgressOrSuccess},
    {QT_TRANSLATE_NOOP("Worker", "Query Memory Information Success"), WorkerMessageKind::QueryProgressOrSuccess},
    {QT_TRANSLATE_NOOP("Worker", "Query Time Information Success"), WorkerMessageKind::QueryProgressOrSuccess},
    // Sent untranslated.
    {"Opening...", WorkerMessageKind::Opening},
    {QT_TRANSLATE_NOOP("Worker", "Open Port Succeed"), WorkerMessageKind::Opening},
};

} // namespace

WorkerMessageKind WorkerMessages_Kind(const QString &text)
{
    for (const KindRow &row : kKinds) {
        // Translating on each call follows the language installed now; the plain comparison
        // catches untranslated texts such as "Opening...".
        if (text == QLatin1String(row.source) || text == QCoreApplication::translate("Worker", row.source))
            return row.kind;
    }
    return WorkerMessageKind::Outcome;
}
