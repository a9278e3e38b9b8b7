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
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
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
    report(QStringLiteral("check %1 %2 %3")
               .arg(QLatin1String(what), ok ? QStringLiteral("ok") : QStringLiteral("FAILED"), detail));
}

using DialogHandler = std::function<void(QDialog *)>;

// Answers every window that the program shows modally; see the top of the file.
class Answerer : public QObject
{
public:
    QStringList filePaths;
    QHash<QString, DialogHandler> handlers; // by class name, used once each
    QStringList statusMessages;
    QStringList messages; // "<title>|<text>" of every message box, in order
    // Buttons to click in the next message boxes that have them, first first (before the rules
    // above).
    QList<QMessageBox::StandardButton> boxAnswers;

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
            messages.append(box->windowTitle() + QLatin1Char('|') + box->text());
            report(QStringLiteral("message %1|%2").arg(box->windowTitle(), box->text()));
            QAbstractButton *chosen = box->defaultButton();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text().remove(QLatin1Char('&')) == QLatin1String("Continue"))
                    chosen = button;
            }
            if (!boxAnswers.isEmpty() && box->button(boxAnswers.first()))
                chosen = box->button(boxAnswers.takeFirst());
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
    return pageView()->mapFromScene(
        pageItem()->mapToScene(QPointF(r.left() + fx * r.width(), r.top() + fy * r.height())));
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

template <typename T>
T *child(QDialog *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QLatin1String(name));
    if (!found)
        check("child", false, QLatin1String(name));
    return found;
}

// A dialog that asks the printer when it opens is usable once the answer came.
bool waitEnabled(QWidget *widget, const char *what)
{
    const bool enabled = QTest::qWaitFor([widget] { return widget->isEnabled(); }, 30000);
    check(what, enabled);
    return enabled;
}

bool waitForMessage(const QString &text, int from)
{
    const bool seen = QTest::qWaitFor([&] { return answerer->messages.indexOf(text, from) >= 0; }, 30000);
    check(qPrintable(QStringLiteral("message-") + text), seen, answerer->messages.mid(from).join(QLatin1Char(';')));
    return seen;
}

QStringList listTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

QString cell(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

// The rows of a table as "a|b" lines, for the report.
QString tableText(const QTableWidget *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << cell(table, row, column);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char(';'));
}

// Draws one item with the drawing action `actionText` by a click at a point of the page given as
// fractions of its size (its dialog is answered as set up), then leaves the drawing mode so that a
// click selects again. True when the page got one item more.
bool drawAt(const char *actionText, double fx, double fy)
{
    QAction *a = action(actionText);
    if (!a)
        return false;
    if (!a->isChecked())
        a->trigger();
    const int before = contentItems().size();
    QTest::mouseClick(pageView()->viewport(), Qt::LeftButton, Qt::NoModifier, pagePoint(fx, fy));
    const bool added = contentItems().size() == before + 1;
    check(qPrintable(QStringLiteral("drawn-") + QLatin1String(actionText)), added);
    if (a->isChecked())
        a->trigger();
    return added;
}

// A picture file for picture items: a chequered block on white.
QString writePicture()
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 8; y < 40; ++y)
        for (int x = 8; x < 56; ++x)
            picture.setPixel(x, y, ((x / 8 + y / 8) % 2) ? 0xFF000000 : 0xFFFFFFFF);
    const QString path = driverDir() + QStringLiteral("/picture.png");
    picture.save(path);
    return path;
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

    const QString picturePath = writePicture();

    // Texts in the printer's font, the built-in TrueType font and a font of the system.
    const struct {
        const char *action;
        double fx, fy;
        int fontRow;
    } draws[] = {
        {"Text", 0.02, 0.03, 0},    {"Text", 0.25, 0.03, 1},    {"Text", 0.25, 0.15, 2},
        {"Barcode", 0.02, 0.3, -1}, {"QRCode", 0.75, 0.03, -1}, {"Rectangle", 0.5, 0.03, -1},
        {"Line", 0.75, 0.85, -1},   {"Box", 0.5, 0.5, -1},      {"Picture", 0.02, 0.7, -1},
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
        drawn += drawAt(draw.action, draw.fx, draw.fy);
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

// Print record on, a print, the record read; the clock set and read and a firmware file sent
// through "Other Settings".
void scenarioRecordAndClock()
{
    trigger("Enable Print Record Save");
    int from = answerer->statusMessages.size();
    trigger("Test Print");
    waitForStatus(QStringLiteral("Send To Printer Success"), from);

    // A test print is no stored form: the printer keeps no entry for it, and the program says so
    // (a save dialog would be cancelled).
    trigger("Read Printer Print Record");
    check("window-enabled", QTest::qWaitFor([] { return mainWindow()->isEnabled(); }, 30000));

    answerer->handlers.insert(QStringLiteral("SettingsDialog"), [](QDialog *dialog) {
        clickButton(dialog, "btnClockSet");
        clickButton(dialog, "btnClockGet");
        check("clock-read", QTest::qWaitFor([dialog] { return dialog->isEnabled(); }, 30000));
        // The firmware the test wrote; the dialog says how it went once the printer is out of its
        // boot loader again.
        const int from = answerer->messages.size();
        answerer->filePaths << driverDir() + QStringLiteral("/firmware.bin");
        clickButton(dialog, "btnUpdateFirmware");
        const bool said =
            QTest::qWaitFor([&] { return dialog->isEnabled() && answerer->messages.size() > from; }, 60000);
        check("firmware-said", said, answerer->messages.mid(from).join(QLatin1Char(';')));
        clickButton(dialog, "btnOK");
    });
    trigger("Other Settings");
    screenshot(QStringLiteral("wholeprogram_record.png"));
}

// Answers the forms-in-printer dialog once it listed the printer's forms: reports the list and the
// memory line, selects the first form and runs `steps`.
void onFormsInPrinter(const std::function<void(QDialog *, QListWidget *)> &steps)
{
    answerer->handlers.insert(QStringLiteral("FormsInPrinterDialog"), [steps](QDialog *dialog) {
        auto *list = child<QListWidget>(dialog, "listWidget");
        if (!list || !waitEnabled(dialog, "forms-listed")) {
            dialog->reject();
            return;
        }
        report(QStringLiteral("forms ") + listTexts(list).join(QLatin1Char(',')));
        if (auto *memory = child<QLabel>(dialog, "labelMemoryInfo"))
            report(QStringLiteral("memory ") + memory->text());
        list->setCurrentRow(0);
        steps(dialog, list);
    });
    trigger("Retrieve Forms in Printer");
}

// The stored-form dialog's print button with the sets and copies given; waits until the printer
// took the job and the dialog is usable again.
void printFormJob(QDialog *dialog, const char *what, const QString &sets, const QString &copies)
{
    setText(dialog, "lineEditSets", sets);
    setText(dialog, "lineEditCopies", copies);
    const int from = answerer->statusMessages.size();
    clickButton(dialog, "btnOK");
    waitForStatus(QStringLiteral("Send To Printer Success"), from);
    waitEnabled(dialog, what);
}

// A label with two variables is stored as the form "SHOP", listed and its text saved, read back
// for editing, printed with typed values and row by row from an .xls and a .csv with the print
// record on; the record is read, saved and cleared; the form is deleted. The test made the
// spreadsheets (rows.xls, rows.csv) and checks what the printer got.
void scenarioStoredForms()
{
    answerer->handlers.insert(QStringLiteral("DefineVariablesDialog"), [](QDialog *dialog) {
        for (const char *prompt : {"Name", "Note"}) {
            clickButton(dialog, "btnNew");
            setText(dialog, "lineEditPrompt", QLatin1String(prompt));
        }
        clickButton(dialog, "btnOK");
    });
    trigger("Define Variables");

    const struct {
        const char *data;
        double fx, fy;
    } texts[] = {{"V00", 0.05, 0.1}, {"\"Note: \"V01", 0.05, 0.5}};
    for (const auto &text : texts) {
        const QString data = QLatin1String(text.data);
        answerer->handlers.insert(QStringLiteral("EditTextDialog"), [data](QDialog *dialog) {
            setText(dialog, "lineEditTextData", data);
            clickButton(dialog, "btnOK");
        });
        drawAt("Text", text.fx, text.fy);
    }
    // Besides the texts, every kind whose form line the reader turns back into the same item.
    drawAt("Barcode", 0.3, 0.3);
    drawAt("Rectangle", 0.6, 0.1);
    drawAt("QRCode", 0.75, 0.4);
    answerer->filePaths << writePicture();
    drawAt("Picture", 0.3, 0.7);
    answerer->handlers.insert(QStringLiteral("EditLineDialog"), [](QDialog *dialog) {
        setText(dialog, "lineEditThickness", QStringLiteral("2"));
        clickButton(dialog, "btnOK");
    });
    drawAt("Line", 0.75, 0.85);
    drawAt("Box", 0.5, 0.5);
    report(QStringLiteral("items %1").arg(contentItems().size()));
    answerer->filePaths << driverDir() + QStringLiteral("/original.xml");
    trigger("Save as Label");

    answerer->handlers.insert(QStringLiteral("StoreCurrentLabelDialog"), [](QDialog *dialog) {
        auto *list = child<QListWidget>(dialog, "listWidget");
        if (!list || !waitEnabled(dialog, "store-dialog-ready")) {
            dialog->reject();
            return;
        }
        setText(dialog, "lineEditStoreAs", QStringLiteral("SHOP"));
        clickButton(dialog, "btnOK");
        // Stored, then the list read again.
        const bool listed = QTest::qWaitFor([&] { return dialog->isEnabled() && list->count() == 1; }, 30000);
        check("stored-and-listed", listed, listTexts(list).join(QLatin1Char(',')));
        clickButton(dialog, "btnCancel");
    });
    trigger("Store Current Label To Printer");

    // Shown: the form's text saved as a file.
    const QString shown = driverDir() + QStringLiteral("/SHOP.txt");
    onFormsInPrinter([shown](QDialog *dialog, QListWidget *) {
        answerer->filePaths << shown;
        clickButton(dialog, "btnSave");
        check("form-saved", QTest::qWaitFor([&] { return dialog->isEnabled() && QFile::exists(shown); }, 30000));
        clickButton(dialog, "btnCancel");
    });

    // Read back for editing: the dialog closes once the text came, the window waits for the
    // form's variables; the page is saved again for the test to compare.
    onFormsInPrinter([](QDialog *dialog, QListWidget *) {
        clickButton(dialog, "btnOK");
        check("edit-closed", QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 30000));
    });
    check("window-enabled", QTest::qWaitFor([] { return mainWindow()->isEnabled(); }, 30000));
    report(QStringLiteral("items %1").arg(contentItems().size()));
    answerer->filePaths << driverDir() + QStringLiteral("/edited.xml");
    trigger("Save as Label");

    trigger("Enable Print Record Save");
    answerer->handlers.insert(QStringLiteral("SelectActiveFormDialog"), [](QDialog *dialog) {
        auto *list = child<QListWidget>(dialog, "listWidget");
        report(QStringLiteral("select ") + (list ? listTexts(list).join(QLatin1Char(',')) : QString()));
        if (list)
            list->setCurrentRow(0);
        clickButton(dialog, "btnOK");
    });
    answerer->handlers.insert(QStringLiteral("PrintFormDialog"), [](QDialog *dialog) {
        auto *input = child<QTableWidget>(dialog, "tableWidgetInput");
        auto *excel = child<QTableWidget>(dialog, "tableWidgetExcel");
        auto *tabs = child<QTabWidget>(dialog, "tabWidgetDataSource");
        auto *active = child<QLineEdit>(dialog, "lineEditActiveForm");
        if (!input || !excel || !tabs || !active || !waitEnabled(dialog, "print-dialog-ready")) {
            dialog->reject();
            return;
        }
        // The form chosen from the printer's list fills the prompts.
        clickButton(dialog, "btnSelectForm");
        const bool selected = QTest::qWaitFor(
            [&] {
                return !answerer->handlers.contains(QStringLiteral("SelectActiveFormDialog")) && dialog->isEnabled()
                       && active->text() == QLatin1String("SHOP") && input->rowCount() == 2;
            },
            30000);
        check("form-selected", selected, active->text());
        report(QStringLiteral("prompts ") + tableText(input));
        if (input->rowCount() == 2) {
            input->item(0, 1)->setText(QStringLiteral("abc"));
            input->item(1, 1)->setText(QString());
        }
        tabs->setCurrentWidget(child<QWidget>(dialog, "tabInput"));
        printFormJob(dialog, "typed-printed", QStringLiteral("2"), QStringLiteral("3"));

        for (const char *name : {"rows.xls", "rows.csv"}) {
            answerer->filePaths << driverDir() + QLatin1Char('/') + QLatin1String(name);
            clickButton(dialog, "btnSelectExcelFile");
            // The sheet is read on a thread of its own; its progress bar goes when it is done.
            auto *progress = child<QProgressBar>(dialog, "progressBarExcel");
            check("sheet-read", progress && QTest::qWaitFor([progress] { return progress->isHidden(); }, 30000));
            report(QStringLiteral("rows %1 %2").arg(QLatin1String(name), tableText(excel)));
            tabs->setCurrentWidget(child<QWidget>(dialog, "tabExcel"));
            printFormJob(dialog, "rows-printed", QStringLiteral("1"), QStringLiteral("1"));
        }
        screenshot(QStringLiteral("wholeprogram_forms.png"));
        clickButton(dialog, "btnCancel");
    });
    trigger("Form Print");

    // The record of those prints, saved; cleared; then there is none.
    answerer->filePaths << driverDir() + QStringLiteral("/record.csv");
    trigger("Read Printer Print Record");
    check("record-saved",
          QTest::qWaitFor(
              [] { return mainWindow()->isEnabled() && QFile::exists(driverDir() + QStringLiteral("/record.csv")); },
              30000));
    int from = answerer->messages.size();
    trigger("Clear Printer Print Record");
    waitForMessage(QStringLiteral("information|Clear Record Succeed"), from);
    from = answerer->messages.size();
    trigger("Read Printer Print Record");
    waitForMessage(QStringLiteral("information|No Record"), from);

    onFormsInPrinter([](QDialog *dialog, QListWidget *list) {
        clickButton(dialog, "btnDelete");
        const bool gone = QTest::qWaitFor([&] { return dialog->isEnabled() && list->count() == 0; }, 30000);
        check("form-deleted", gone, listTexts(list).join(QLatin1Char(',')));
        clickButton(dialog, "btnCancel");
    });
}

// Opens the File menu from the menu bar, points at its first two items (one with a status tip,
// one without) and closes it again, as a user looking through the menu does; then checks that the
// status bar still shows `text`.
void browseMenuAndCheckStatus(const QString &text)
{
    QMenuBar *bar = mainWindow()->menuBar();
    QAction *file = nullptr;
    for (QAction *a : bar->actions()) {
        if (a->text().remove(QLatin1Char('&')) == QLatin1String("File"))
            file = a;
    }
    QMenu *menu = file ? file->menu() : nullptr;
    if (!menu) {
        check("file-menu", false);
        return;
    }
    bar->setActiveAction(file);
    check("menu-opened", QTest::qWaitFor([menu] { return menu->isVisible(); }, 10000));
    for (QAction *item : menu->actions().mid(0, 2)) {
        QTest::mouseMove(menu, menu->actionGeometry(item).center());
        menu->setActiveAction(item);
        QCoreApplication::processEvents();
    }
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
    check("menu-closed", QTest::qWaitFor([menu] { return !menu->isVisible(); }, 10000));
    const QString shown = mainWindow()->statusBar()->currentMessage();
    check(qPrintable(QStringLiteral("still-shown-") + text), shown.endsWith(QStringLiteral("  ") + text), shown);
}

// The printer hangs up in the middle of a test print: the status bar says the printer connection
// was lost, and still says so after the user looked through a menu.
void scenarioHangUp()
{
    const int from = answerer->statusMessages.size();
    trigger("Test Print");
    const QString lost = QStringLiteral("Closed: printer connection lost");
    waitForStatus(lost, from);
    browseMenuAndCheckStatus(lost);
    screenshot(QStringLiteral("wholeprogram_hangup.png"));
}

// The printer goes away after a print: the status bar says the connection was lost (also after a
// menu was opened and closed), and the next print says the printer is not there; once the
// printer is back the print after that opens the port again and succeeds.
void scenarioPortLoss()
{
    int from = answerer->statusMessages.size();
    trigger("Test Print");
    waitForStatus(QStringLiteral("Send To Printer Success"), from);

    from = answerer->statusMessages.size();
    handOver(QStringLiteral("printer-gone"));
    const QString lost = QStringLiteral("Closed: printer connection lost");
    waitForStatus(lost, from);
    browseMenuAndCheckStatus(lost);
    trigger("Test Print");
    const bool failed = QTest::qWaitFor(
        [&] {
            for (int i = from; i < answerer->statusMessages.size(); ++i) {
                const QString &m = answerer->statusMessages.at(i);
                if (m.contains(QLatin1String("Open Port Failed"))
                    && m.endsWith(QLatin1String(" does not exist (is the printer connected?)")))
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

// A drawn label is not thrown away unasked: "Exit" asks, Cancel keeps the window and the label;
// "Exit" again and Save writes both files before the program ends.
void scenarioUnsavedExit()
{
    check("drawn", drawAt("Rectangle", 0.3, 0.3));
    int from = answerer->messages.size();
    answerer->boxAnswers << QMessageBox::Cancel;
    trigger("Exit");
    check("asked", waitForMessage(QStringLiteral("Vornidex|Save changes to the label?"), from));
    check("kept", mainWindow()->isVisible() && contentItems().size() == 1);
    screenshot(QStringLiteral("wholeprogram_unsaved.png"));

    from = answerer->messages.size();
    answerer->boxAnswers << QMessageBox::Save;
    answerer->filePaths << driverDir() + QStringLiteral("/unsaved.xml");
    trigger("Exit");
    check("asked-again", waitForMessage(QStringLiteral("Vornidex|Save changes to the label?"), from));
    check("closed", QTest::qWaitFor([] { return !mainWindow()->isVisible(); }, 30000));
}

const QHash<QString, std::function<void()>> &scenarios()
{
    static const QHash<QString, std::function<void()>> table = {
        {QStringLiteral("draw-print-store"), scenarioDrawPrintStore},
        {QStringLiteral("record-clock"), scenarioRecordAndClock},
        {QStringLiteral("port-loss"), scenarioPortLoss},
        {QStringLiteral("hang-up"), scenarioHangUp},
        {QStringLiteral("stored-forms"), scenarioStoredForms},
        {QStringLiteral("unsaved-exit"), scenarioUnsavedExit},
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
