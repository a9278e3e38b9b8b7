// A stand-in user for whole-program tests: loaded into the real program with LD_PRELOAD, it waits
// for the main window, then plays the scenario named by VORNIDEX_DRIVER_SCENARIO through the
// window's own actions, mouse events on the canvas and the buttons of the dialogs that open. It
// uses nothing but Qt's public objects, so the program under test is the one that ships.
//
// Every dialog, message box and file dialog is answered from inside its own modal loop as soon
// as it is shown: message boxes are written to the report and closed with "Continue" when they
// offer it, else with their default button; file dialogs take the next path of the scenario's
// queue (cancelled when it is empty); the other dialogs run the handler the scenario set for
// their class, else they are closed with "OK".
//
// The report ($VORNIDEX_DRIVER_DIR/report.txt) gets one line per event: "dialog <class>",
// "message <title>|<text>", "status <text>", "check <what> ok|FAILED <detail>", "step <text>",
// and "done" when the scenario ended. The test waits for "step <text>" lines to do its part (stop
// or start the printer) and answers by creating the file "<dir>/go-<text>".

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

QString driverDir()
{
    return QString::fromLocal8Bit(qgetenv("VORNIDEX_DRIVER_DIR"));
}

void report(const QString &line)
{
    QFile file(driverDir() + QStringLiteral("/report.txt"));
    if (file.open(QIODevice::Append | QIODevice::Text)) {
        QString flat = line;
        flat.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        file.write(flat.toUtf8() + '\n');
    }
}

void check(const char *what, bool ok, const QString &detail = QString())
{
    report(QStringLiteral("check %1 %2 %3").arg(QLatin1String(what), ok ? QStringLiteral("ok") : QStringLiteral("FAILED"), detail));
}

using DialogHandler = std::function<void(QDialog *)>;

// Answers every window that the program shows modally; see the top of the file.
class Answerer : public QObject
{
public:
    QStringList filePaths;
    QHash<QString, DialogHandler> handlers; // by class name, used once each
    QStringList statusMessages;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (!dialog || !dialog->isWindow() || dialog->property("vornidexDriverSeen").toBool())
            return false;
        dialog->setProperty("vornidexDriverSeen", true);
        QTimer::singleShot(0, dialog, [this, dialog] { answer(dialog); });
        return false;
    }

private:
    void answer(QDialog *dialog)
    {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            report(QStringLiteral("message %1|%2").arg(box->windowTitle(), box->text()));
            QAbstractButton *chosen = box->defaultButton();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text().remove(QLatin1Char('&')) == QLatin1String("Continue"))
                    chosen = button;
            }
            if (!chosen && !box->buttons().isEmpty())
                chosen = box->buttons().first();
            if (chosen)
                chosen->click();
            else
                box->reject();
            return;
        }
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            report(QStringLiteral("dialog QFileDialog"));
            if (filePaths.isEmpty()) {
                files->reject();
                return;
            }
            files->selectFile(filePaths.takeFirst());
            static_cast<QDialog *>(files)->accept();
            return;
        }
        const QString name = QString::fromLatin1(dialog->metaObject()->className());
        report(QStringLiteral("dialog ") + name);
        const DialogHandler handler = handlers.take(name);
        if (handler) {
            handler(dialog);
            return;
        }
        if (auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("btnOK")))
            ok->click();
        else
            dialog->accept();
    }
};

Answerer *answerer = nullptr;

QMainWindow *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qstrcmp(widget->metaObject()->className(), "MainWindow") == 0)
            return static_cast<QMainWindow *>(widget);
    }
    return nullptr;
}

QAction *action(const char *text)
{
    for (QAction *a : mainWindow()->findChildren<QAction *>()) {
        if (a->text().remove(QLatin1Char('&')) == QLatin1String(text))
            return a;
    }
    report(QStringLiteral("check action-%1 FAILED no such action").arg(QLatin1String(text)));
    return nullptr;
}

void trigger(const char *text)
{
    if (QAction *a = action(text))
        a->trigger();
}

QGraphicsView *pageView()
{
    return mainWindow()->findChild<QGraphicsView *>();
}

QGraphicsObject *pageItem()
{
    for (QGraphicsItem *item : pageView()->scene()->items()) {
        QGraphicsObject *object = item->toGraphicsObject();
        if (object && qstrcmp(object->metaObject()->className(), "DSPageGraphicsItem") == 0)
            return object;
    }
    return nullptr;
}

QList<QGraphicsObject *> contentItems()
{
    QList<QGraphicsObject *> items;
    for (QGraphicsItem *child : pageItem()->childItems()) {
        if (QGraphicsObject *object = child->toGraphicsObject())
            items.append(object);
    }
    return items;
}

// The view position of a point of the page given as fractions of its size.
QPoint pagePoint(double fx, double fy)
{
    const QRectF r = pageItem()->boundingRect();
    return pageView()->mapFromScene(pageItem()->mapToScene(QPointF(r.left() + fx * r.width(), r.top() + fy * r.height())));
}

// A point of the item's own shape, nearest to its middle (a line covers little of its bounds).
QPointF pointOnItem(const QGraphicsItem *item)
{
    const QRectF r = item->boundingRect();
    QPointF best = r.center();
    double bestDistance = -1;
    for (int i = 0; i <= 40; ++i) {
        for (int j = 0; j <= 40; ++j) {
            const QPointF p(r.left() + r.width() * i / 40, r.top() + r.height() * j / 40);
            const double d = QLineF(p, r.center()).length();
            if (item->contains(p) && (bestDistance < 0 || d < bestDistance)) {
                best = p;
                bestDistance = d;
            }
        }
    }
    return best;
}

bool waitForStatus(const QString &text, int from, int timeoutMs = 30000)
{
    const bool seen = QTest::qWaitFor(
        [&] {
            for (int i = from; i < answerer->statusMessages.size(); ++i) {
                if (answerer->statusMessages.at(i).endsWith(QStringLiteral("  ") + text))
                    return true;
            }
            return false;
        },
        timeoutMs);
    check(qPrintable(QStringLiteral("status-") + text), seen);
    return seen;
}

// Tells the test where the scenario stands and waits until it did its part.
bool handOver(const QString &step)
{
    report(QStringLiteral("step ") + step);
    const QString go = driverDir() + QStringLiteral("/go-") + step;
    const bool done = QTest::qWaitFor([&] { return QFile::exists(go); }, 60000);
    check("hand-over", done, step);
    return done;
}

void screenshot(const QString &name)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const bool saved = screen && screen->grabWindow(0).save(driverDir() + QLatin1Char('/') + name);
    check("screenshot", saved, name);
}

void setText(QDialog *dialog, const char *edit, const QString &text)
{
    if (auto *e = dialog->findChild<QLineEdit *>(QLatin1String(edit)))
        e->setText(text);
    else
        check("line-edit", false, QLatin1String(edit));
}

void clickButton(QDialog *dialog, const char *button)
{
    if (auto *b = dialog->findChild<QPushButton *>(QLatin1String(button)))
        b->click();
    else
        check("button", false, QLatin1String(button));
}

// ---- Scenarios ------------------------------------------------------------------------------------

// The label is made larger first (through "Label Setup"), then one item of every kind is drawn
// through its dialog, every item is opened again by a double click, the label is printed and
// saved (the test compares what the printer got with the label's own text), and stored in the
// printer from the saved file.
void scenarioDrawPrintStore()
{
    answerer->handlers.insert(QStringLiteral("LabelSetupDialog"), [](QDialog *dialog) {
        setText(dialog, "lineEditWidth", QStringLiteral("100"));
        setText(dialog, "lineEditHeight", QStringLiteral("60"));
        clickButton(dialog, "btnOK");
    });
    trigger("Label Setup");

    // A picture file for the picture item.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 8; y < 40; ++y)
        for (int x = 8; x < 56; ++x)
            picture.setPixel(x, y, ((x / 8 + y / 8) % 2) ? 0xFF000000 : 0xFFFFFFFF);
    const QString picturePath = driverDir() + QStringLiteral("/picture.png");
    picture.save(picturePath);

    // Texts in the printer's font, the built-in TrueType font and a font of the system.
    const struct {
        const char *action;
        double fx, fy;
        int fontRow;
    } draws[] = {
        {"Text", 0.02, 0.03, 0},  {"Text", 0.25, 0.03, 1},  {"Text", 0.25, 0.15, 2},
        {"Barcode", 0.02, 0.3, -1}, {"QRCode", 0.75, 0.03, -1}, {"Rectangle", 0.5, 0.03, -1},
        {"Line", 0.75, 0.85, -1},    {"Box", 0.5, 0.5, -1},      {"Picture", 0.02, 0.7, -1},
    };
    int drawn = 0;
    for (const auto &draw : draws) {
        if (qstrcmp(draw.action, "Picture") == 0)
            answerer->filePaths << picturePath;
        // A line thick enough to be hit on screen at any zoom.
        if (qstrcmp(draw.action, "Line") == 0) {
            answerer->handlers.insert(QStringLiteral("EditLineDialog"), [](QDialog *dialog) {
                setText(dialog, "lineEditThickness", QStringLiteral("2"));
                clickButton(dialog, "btnOK");
            });
        }
        if (draw.fontRow >= 0) {
            const int row = draw.fontRow;
            answerer->handlers.insert(QStringLiteral("EditTextDialog"), [row](QDialog *dialog) {
                if (auto *fonts = dialog->findChild<QComboBox *>(QStringLiteral("comboBoxFontName")))
                    fonts->setCurrentIndex(row);
                clickButton(dialog, "btnOK");
            });
        }
        QAction *a = action(draw.action);
        if (!a)
            continue;
        if (!a->isChecked())
            a->trigger();
        const int before = contentItems().size();
        QTest::mouseClick(pageView()->viewport(), Qt::LeftButton, Qt::NoModifier, pagePoint(draw.fx, draw.fy));
        const bool added = contentItems().size() == before + 1;
        check(qPrintable(QStringLiteral("drawn-") + QLatin1String(draw.action)), added);
        drawn += added;
    }
    // Leave the drawing mode: a click selects again.
    for (const auto &draw : draws) {
        QAction *a = action(draw.action);
        if (a && a->isChecked())
            a->trigger();
    }
    report(QStringLiteral("drawn %1").arg(drawn));

    // Every item opens its dialog again on a double click in its middle.
    for (QGraphicsObject *item : contentItems()) {
        const QPoint at = pageView()->mapFromScene(item->mapToScene(pointOnItem(item)));
        // Items tell a double click by two clicks close in time, as a user makes it.
        QTest::mouseClick(pageView()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseClick(pageView()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseClick(pageView()->viewport(), Qt::LeftButton, Qt::NoModifier, pagePoint(0.98, 0.98));
    }

    int from = answerer->statusMessages.size();
    trigger("Test Print");
    waitForStatus(QStringLiteral("Send To Printer Success"), from);

    answerer->filePaths << driverDir() + QStringLiteral("/drawn.xml");
    trigger("Save as Label");

    from = answerer->statusMessages.size();
    answerer->filePaths << driverDir() + QStringLiteral("/drawn.xml");
    trigger("Store Multi Label From Files To Printer");
    waitForStatus(QStringLiteral("Form total:1 sended:1"), from);
    check("window-enabled", QTest::qWaitFor([] { return mainWindow()->isEnabled(); }, 30000));
    screenshot(QStringLiteral("wholeprogram_drawn.png"));
}

// Print record on, a print, the record read; the clock set and read through "Other Settings".
void scenarioRecordAndClock()
{
    trigger("Enable Print Record Save");
    int from = answerer->statusMessages.size();
    trigger("Test Print");
    waitForStatus(QStringLiteral("Send To Printer Success"), from);

    // A test print is no stored form: the printer keeps no entry for it, and the program says so.
    answerer->filePaths << driverDir() + QStringLiteral("/record");
    trigger("Read Printer Print Record");
    check("window-enabled", QTest::qWaitFor([] { return mainWindow()->isEnabled(); }, 30000));

    answerer->handlers.insert(QStringLiteral("SettingsDialog"), [](QDialog *dialog) {
        clickButton(dialog, "btnClockSet");
        clickButton(dialog, "btnClockGet");
        check("clock-read", QTest::qWaitFor([dialog] { return dialog->isEnabled(); }, 30000));
        clickButton(dialog, "btnOK");
    });
    trigger("Other Settings");
    screenshot(QStringLiteral("wholeprogram_record.png"));
}

// The printer goes away after a print: the next print says it failed; once the printer is back
// the print after that opens the port again and succeeds.
void scenarioPortLoss()
{
    int from = answerer->statusMessages.size();
    trigger("Test Print");
    waitForStatus(QStringLiteral("Send To Printer Success"), from);

    from = answerer->statusMessages.size();
    handOver(QStringLiteral("printer-gone"));
    trigger("Test Print");
    const bool failed = QTest::qWaitFor(
        [&] {
            for (int i = from; i < answerer->statusMessages.size(); ++i) {
                const QString &m = answerer->statusMessages.at(i);
                if (m.contains(QLatin1String("Open Port Failed")) || m.contains(QLatin1String("Send To Printer Failed")))
                    return true;
            }
            return false;
        },
        30000);
    check("print-failed-said", failed, answerer->statusMessages.mid(from).join(QLatin1Char(';')));
    screenshot(QStringLiteral("wholeprogram_portloss.png"));

    handOver(QStringLiteral("printer-back"));
    from = answerer->statusMessages.size();
    trigger("Test Print");
    waitForStatus(QStringLiteral("Open Port Succeed"), from);
    waitForStatus(QStringLiteral("Send To Printer Success"), from);
}

const QHash<QString, std::function<void()>> &scenarios()
{
    static const QHash<QString, std::function<void()>> table = {
        {QStringLiteral("draw-print-store"), scenarioDrawPrintStore},
        {QStringLiteral("record-clock"), scenarioRecordAndClock},
        {QStringLiteral("port-loss"), scenarioPortLoss},
    };
    return table;
}

void runScenario()
{
    QMainWindow *window = mainWindow();
    if (!window || !window->isVisible() || !pageItem()) {
        QTimer::singleShot(50, runScenario);
        return;
    }
    QObject::connect(window->statusBar(), &QStatusBar::messageChanged, answerer, [](const QString &message) {
        if (message.isEmpty())
            return;
        answerer->statusMessages.append(message);
        report(QStringLiteral("status ") + message);
    });
    const QString name = QString::fromLocal8Bit(qgetenv("VORNIDEX_DRIVER_SCENARIO"));
    const auto scenario = scenarios().value(name);
    if (scenario)
        scenario();
    else
        check("scenario", false, name);
    report(QStringLiteral("done"));
    window->close();
}

void installDriver()
{
    if (driverDir().isEmpty())
        return;
    answerer = new Answerer;
    answerer->setParent(qApp);
    qApp->installEventFilter(answerer);
    QTimer::singleShot(0, runScenario);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installDriver)
