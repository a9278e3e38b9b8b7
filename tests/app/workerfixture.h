// A WorkController whose port is the printer emulator's pseudo-terminal, with every worker
// signal recorded on the GUI thread in the order it arrived.
#ifndef WORKERFIXTURE_H
#define WORKERFIXTURE_H

#include "app/nzsyncmessageboxutils.h"
#include "app/workcontroller.h"
#include "emulatorprocess.h"
#include "scripteduserinteraction.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

// Readable failure messages.
void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QStringList &list, std::ostream *out);

// Waits short enough for quick tests (replies still wait whole seconds: 1 s here).
WorkerWaits FastWaits();

class WorkerFixture : public ::testing::Test
{
protected:
    WorkerFixture() { interaction.askAnswer = 0; }
    ~WorkerFixture() override;

    // Starts the emulator with `arguments` and a controller whose port is its pseudo-terminal.
    void start(const std::vector<std::string> &arguments = {}, const WorkerWaits &waits = FastWaits());
    NZIOPortConfiguration usbPort(const std::string &path) const;

    // Processes events until `event` has been recorded (at or after `from`); false after ms.
    bool waitFor(const QString &event, int ms = 15000, int from = 0);
    // The recorded events from `from` on.
    QStringList eventsFrom(int from) const { return events.mid(from); }
    // Emits one request and returns the events it caused once one beginning with `finished` has
    // come, without the opening texts (those belong to the first request only and are checked
    // on their own).
    QStringList run(const std::function<void()> &request, const QString &finished, int ms = 15000);
    // Stores a form and expects it stored.
    void store(const QString &name, const QString &body);
    // The bytes the emulator received after the opening request.
    std::string receivedAfterOpening() const;
    // Waits until the emulator has received `count` bytes after the opening request: the work
    // thread reports a write done once the port took it, which can be before the emulator read it.
    bool waitForReceivedAfterOpening(size_t count) const;

    EmulatorProcess emulator;
    std::unique_ptr<NZSyncMessageBoxUtils> box;
    std::unique_ptr<WorkController> controller;
    // Answers the work thread's question with its first button ("Cancel") unless a test says
    // otherwise.
    ScriptedUserInteraction interaction;
    NZIOPortConfiguration port;
    QStringList events;

private:
    void record(Worker *worker);
};

#endif
