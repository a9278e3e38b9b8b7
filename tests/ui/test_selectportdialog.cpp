// The port dialog against a made-up /dev tree.

#include "ui/selectportdialog.h"

#include "printerlibs/printerlibs_utils.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

// Runs the dialog against a temporary directory whose dev/usb holds ordinary files in place of
// printer devices. Data goes in through plugIn and setPort, which fills the list, and comes out
// through the list entries and getPort, which writes the choice into a port record. The dialog is
// built before SetUp redirects the device root, so tests that look at the list first call setPort.
// A device counts only if it was plugged in before the list is read.
class SelectPortDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(root.path()).mkpath("dev/usb"));
        PrinterLibsUtils_SetSystemPathRoot(root.path().toLocal8Bit().constData());
        combo = dialog.findChild<QComboBox *>("cbxUsbPort");
        ASSERT_NE(combo, nullptr);
    }
    // The root is set through a free function and is not tied to the fixture's lifetime, so it is
    // reset here, before the temporary directory goes away.
    void TearDown() override { PrinterLibsUtils_SetSystemPathRoot(nullptr); }

    void plugIn(const char *name)
    {
        QFile device(root.filePath(QStringLiteral("dev/usb/") + name));
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    }

    QStringList entries() const
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }

    static sNZIOPortConfiguration usbPort(const char *path)
    {
        sNZIOPortConfiguration port;
        // The same value that getPort must give back when a listed device is chosen.
        port.nPortType = 4;
        std::strcpy(port.szUsbPort, path);
        return port;
    }

    // Declared before the dialog, so the directory is removed only after the dialog is destroyed.
    QTemporaryDir root;
    SelectPortDialog dialog;
    QComboBox *combo = nullptr;
};

TEST_F(SelectPortDialogTest, ListsAutoSelectAndThePrinterDevices)
{
    plugIn("lp0");
    plugIn("hiddev0"); // not a printer
    dialog.setPort(sNZIOPortConfiguration());
    const QStringList listed = entries();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0], "Auto Select");
    EXPECT_EQ(listed[1], root.filePath("dev/usb/lp0"));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(dialog.windowTitle(), "Select Port");
}

TEST_F(SelectPortDialogTest, NoPrinterLeavesOnlyAutoSelect)
{
    // lp7 is configured but not present, so the selection falls back to the first entry and
    // getPort turns type 4 into 8192.
    sNZIOPortConfiguration port = usbPort("/dev/usb/lp7");
    dialog.setPort(port);
    EXPECT_EQ(entries(), QStringList("Auto Select"));
    dialog.getPort(port);
    EXPECT_EQ(port.nPortType, 8192);
}

TEST_F(SelectPortDialogTest, ShowsTheConfiguredDeviceAndWritesTheChoice)
{
    plugIn("lp0");
    plugIn("lp1");
    const QString second = root.filePath("dev/usb/lp1");
    sNZIOPortConfiguration port = usbPort(second.toLocal8Bit().constData());
    dialog.setPort(port);
    EXPECT_EQ(combo->currentText(), second);

    combo->setCurrentIndex(0);
    dialog.getPort(port);
    EXPECT_EQ(port.nPortType, 8192);
    // The old path stays in the record; only the kind says it is not used.
    EXPECT_EQ(QString::fromLocal8Bit(port.szUsbPort), second);

    combo->setCurrentIndex(combo->findText(second));
    // A fresh record with only the baud rate set shows that getPort fills in type and path and
    // leaves that unrelated field alone.
    port = sNZIOPortConfiguration();
    port.nComBaudrate = 9600;
    dialog.getPort(port);
    EXPECT_EQ(port.nPortType, 4);
    EXPECT_EQ(QString::fromLocal8Bit(port.szUsbPort), second);
    EXPECT_EQ(port.nComBaudrate, 9600);
}

TEST_F(SelectPortDialogTest, StaleAutomaticConfigurationOpensWithAutoSelect)
{
    plugIn("lp0");
    sNZIOPortConfiguration port = usbPort(root.filePath("dev/usb/lp0").toLocal8Bit().constData());
    // The path alone would match lp0 at index 1; the type has to win over it.
    port.nPortType = 8192;
    dialog.setPort(port);
    EXPECT_EQ(combo->currentIndex(), 0);
}

TEST_F(SelectPortDialogTest, PressOnTheListReadsTheDevicesAgain)
{
    dialog.setPort(sNZIOPortConfiguration());
    EXPECT_EQ(entries().size(), 1);
    plugIn("lp2");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Calling the filter directly needs no visible window. lp2 appeared after setPort, so only a
    // new read of the devices can list it.
    dialog.eventFilter(combo, &press);
    EXPECT_EQ(entries(), QStringList({"Auto Select", root.filePath("dev/usb/lp2")}));
    EXPECT_EQ(combo->currentIndex(), 0);
}

TEST_F(SelectPortDialogTest, OkAcceptsAndCancelDoesNot)
{
    dialog.findChild<QPushButton *>("btnCancel")->click();
    EXPECT_FALSE(dialog.accepted);
    dialog.findChild<QPushButton *>("btnOK")->click();
    EXPECT_TRUE(dialog.accepted);
}

// Enter anywhere in the dialog presses OK.
TEST_F(SelectPortDialogTest, EnterPressesOk)
{
    plugIn("lp0");
    dialog.setPort(sNZIOPortConfiguration());
    EXPECT_TRUE(dialog.findChild<QPushButton *>("btnOK")->isDefault());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Return goes to the list and not to the button, so OK is pressed only if the dialog passes
    // the key on.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_TRUE(dialog.accepted);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
