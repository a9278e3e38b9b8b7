// What a text of Worker::onMessage tells the user, so that the status bar can keep the outcome
// of an action the user started visible while the follow-up queries run.
#ifndef WORKERMESSAGES_H
#define WORKERMESSAGES_H

#include <QString>

enum class WorkerMessageKind {
    // A query's progress or success ("Querying...", "Query Variables Success", ...): the
    // dialogs show what it brought.
    QueryProgressOrSuccess,
    // Opening the port ("Opening...", "Open Port Succeed"): the start of a request, no outcome.
    Opening,
    // Everything else: what was sent, stored, refused or lost, and every failure.
    Outcome,
};

// The kind of a text as the worker sent it (translated into the current language, or as it
// stands where the worker does not translate it).
WorkerMessageKind WorkerMessages_Kind(const QString &text);

#endif
