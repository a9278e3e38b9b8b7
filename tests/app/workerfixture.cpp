/*
 * Runs a WorkController against an emulator process and turns what its worker signals into a flat
 * list of strings that tests compare. start() has to come first, since it sets the port and
 * controller the other methods use and connects the recording before any request is emitted. run()
 * then notes the length of the list, emits a request, processes events until the closing one
 * arrives, and returns what was added. The bytes the emulator received are the second thing tests
 * look at, counted from the end of the opening request.
 */
#include "workerfixture.h"

#include <QTest>

#include <cstring>

// Works on a copy and makes line ends and zero bytes visible, so a reply of 0 and a line end
// prints as "0\r\n" on a single line.
void PrintTo(const QString &text, std::ostream *out)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    escaped.replace(QChar(0), QLatin1String("\\0"));
    *out << '"' << escaped.toStdString() << '"';
}

void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '{';
    for (int i = 0; i < list.size(); ++i) {
        if (i)
            *out << ", ";
        // Goes through the overload above, so entries are escaped and quoted the same way as
        // single strings.
        PrintTo(list.at(i), out);
    }
    *out << '}';
}

WorkerWaits FastWaits()
{
    // Waits not set here keep the defaults of WorkerWaits.
    WorkerWaits waits;
    waits.shortTimeoutMs = 1000;
    waits.writeTimeoutMs = 5000;
    waits.longTimeoutMs = 5000;
    waits.statusWaitMs = 400;
    waits.adjustmentWaitMs = 400;
    return waits;
}

WorkerFixture::~WorkerFixture()
{
    // The controller holds a plain pointer to the box, so it must go first. The emulator and the
    // event list are members and outlive both, as members are destroyed after this body.
    controller.reset();
    box.reset();
    // Leaves no instance set for the next test, as this fixture's interaction is about to be
    // destroyed.
    UserInteraction::setInstance(nullptr);
}

void WorkerFixture::start(const std::vector<std::string> &arguments, const WorkerWaits &waits)
{
    // Qt can queue a signal between threads only if its argument types are registered, so this
    // precedes every connection and request.
    WorkThread_RegisterMetaTypes();
    // On failure this leaves start() at once, with no port or controller set up. The path below
    // exists only once the emulator runs.
    ASSERT_TRUE(emulator.start(arguments));
    port = usbPort(emulator.ptyPath());
    box.reset(new NZSyncMessageBoxUtils);
    controller.reset(new WorkController);
    controller->worker->setWaits(waits);
    controller->setSyncMessageBox(box.get());
    // Connected before start() returns, so the events of the first request, including the port
    // opening, are all seen.
    record(controller->worker);
}

NZIOPortConfiguration WorkerFixture::usbPort(const std::string &path) const
{
    NZIOPortConfiguration p;
    p.nPortType = NZIOPortType_Usb;
    // Copies at most one byte less than the array holds, so a long path cannot overwrite the last
    // byte.
    std::strncpy(p.szUsbPort, path.c_str(), sizeof p.szUsbPort - 1);
    return p;
}

bool WorkerFixture::waitFor(const QString &event, int ms, int from)
{
    // Handles events while it waits, which is what lets the work thread's signals be recorded
    // meanwhile. The text must match exactly, and with `from` at 0 an event recorded earlier
    // counts at once.
    return QTest::qWaitFor([&] { return events.indexOf(event, from) >= 0; }, ms);
}

QStringList WorkerFixture::run(const std::function<void()> &request, const QString &finished, int ms)
{
    // Taken before the request is emitted, so a closing event left by an earlier run cannot end
    // this one.
    const int from = events.size();
    request();
    const bool came = QTest::qWaitFor(
        [&] {
            for (int i = from; i < events.size(); ++i) {
                // Compares only the beginning, because some closing events carry a result, such as
                // "onQueryPrintRecordFinished:true:" and the record.
                if (events.at(i).startsWith(finished))
                    return true;
            }
            return false;
        },
        ms);
    // Not fatal, since a fatal assertion cannot be used in a function that returns a value. After
    // a timeout the caller still gets the events that did come.
    EXPECT_TRUE(came) << finished.toStdString();
    QStringList got = eventsFrom(from);
    for (const char *opening : {"Opening...", "Open Port Succeed", "onPortOpened"})
        got.removeAll(QString::fromLatin1(opening));
    return got;
}

void WorkerFixture::store(const QString &name, const QString &body)
{
    EXPECT_EQ(
        run([&] { emit controller->doStoreForm(port, name, body, CheckBeforeWrite()); }, "onStoreFormFinished:true"),
        (QStringList{"Sending...", "Send To Printer Success", "onStoreFormFinished:true"}));
}

namespace {
// Sent ahead of the first request's own bytes; both functions below measure from its end.
const std::string kOpening("\x10\x05\xFF\x01\x02", 5);
}

bool WorkerFixture::waitForReceivedAfterOpening(size_t count) const
{
    // `count` leaves out the opening: for the 6 bytes of a VI request with its line ends this
    // waits for 11.
    return emulator.waitForReceived(kOpening.size() + count);
}

std::string WorkerFixture::receivedAfterOpening() const
{
    const std::string all = emulator.receivedBytes();
    const size_t at = all.find(kOpening);
    // If the opening is not found, everything received is returned, so a failed comparison shows
    // what came instead.
    return at == std::string::npos ? all : all.substr(at + kOpening.size());
}

void WorkerFixture::record(Worker *worker)
{
    // With the controller as context the lambdas run in its thread, so `events` is changed there
    // and not in the work thread. The connections also end when the controller is destroyed.
    QObject *context = controller.get();
    // Keeps only the pointer to the name, so the names passed in must be string literals.
    auto plain = [this, worker, context](void (Worker::*signal)(), const char *name) {
        QObject::connect(worker, signal, context, [this, name] { events << QString::fromLatin1(name); });
    };
    auto text = [this, worker, context](void (Worker::*signal)(const QString &), const char *name) {
        QObject::connect(worker, signal, context,
                         [this, name](const QString &value) { events << QString::fromLatin1(name) + ':' + value; });
    };
    // Messages are stored bare, without a signal name, in the same list as the signals, so tests
    // can check the order between the two.
    QObject::connect(worker, &Worker::onMessage, context, [this](const QString &msg) { events << msg; });
    plain(&Worker::onPortOpened, "onPortOpened");
    plain(&Worker::onPortClosed, "onPortClosed");
    text(&Worker::onQueryActiveFormSucceed, "onQueryActiveFormSucceed");
    plain(&Worker::onQueryActiveFormFinished, "onQueryActiveFormFinished");
    text(&Worker::onQueryVariablesSucceed, "onQueryVariablesSucceed");
    plain(&Worker::onQueryVariablesFinished, "onQueryVariablesFinished");
    text(&Worker::onQueryFormInformationSucceed, "onQueryFormInformationSucceed");
    plain(&Worker::onQueryFormInformationFinished, "onQueryFormInformationFinished");
    QObject::connect(worker, &Worker::onQueryFormContentSucceed, context,
                     [this](const QString &name, const QString &content) {
                         events << QStringLiteral("onQueryFormContentSucceed:") + name + ':' + content;
                     });
    plain(&Worker::onQueryFormContentFinished, "onQueryFormContentFinished");
    text(&Worker::onQueryMemoryInformationSucceed, "onQueryMemoryInformationSucceed");
    plain(&Worker::onQueryMemoryInformationFinished, "onQueryMemoryInformationFinished");
    plain(&Worker::onMultiQuery_MemoryInformation_FormInformation_Finished,
          "onMultiQuery_MemoryInformation_FormInformation_Finished");
    plain(&Worker::onQueryFormVariablesFinished, "onQueryFormVariablesFinished");
    text(&Worker::onQueryTimeInformationSucceed, "onQueryTimeInformationSucceed");
    plain(&Worker::onQueryTimeInformationFinished, "onQueryTimeInformationFinished");
    QObject::connect(worker, &Worker::onStoreFormFinished, context, [this](bool result) {
        events << QStringLiteral("onStoreFormFinished:") + (result ? "true" : "false");
    });
    plain(&Worker::onStoreMultiFormsSucceed, "onStoreMultiFormsSucceed");
    plain(&Worker::onStoreMultiFormsFinished, "onStoreMultiFormsFinished");
    // Joins result and record with colons, so a failure with no record reads
    // "onQueryPrintRecordFinished:false:".
    QObject::connect(worker, &Worker::onQueryPrintRecordFinished, context, [this](bool result, const QString &record) {
        events << QStringLiteral("onQueryPrintRecordFinished:") + (result ? "true:" : "false:") + record;
    });
    QObject::connect(worker, &Worker::onClearPrintRecordFinished, context, [this](bool result) {
        events << QStringLiteral("onClearPrintRecordFinished:") + (result ? "true" : "false");
    });
    QObject::connect(worker, &Worker::onUpdatePrinterFirmwareFinished, context, [this](bool result) {
        events << QStringLiteral("onUpdatePrinterFirmwareFinished:") + (result ? "true" : "false");
    });
}
