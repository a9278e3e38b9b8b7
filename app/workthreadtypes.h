// Value types that travel between the user interface and the printer work thread in queued
// signals. main registers them under the names the signal signatures use.
#ifndef WORKTHREADTYPES_H
#define WORKTHREADTYPES_H

#include <QMap>
#include <QMetaType>
#include <QString>

#include <cstdint>

// The port a request opens when none is open. A plain fixed-size record: it is copied into every
// request and stored as it stands in the settings. Texts are NUL-terminated local 8-bit strings.
struct sNZIOPortConfiguration {
    char szPortName[300] = {};
    int nPortType = 0;
    int nPortSupport = 0;
    char szComPort[300] = {};
    int nComBaudrate = 0;
    int nComDatabits = 0;
    int nComParity = 0;
    int nComStopbits = 0;
    int nComFlowcontrol = 0;
    char szNetAddress[300] = {};
    int nTcpPortNumber = 0;
    int nUdpPortNumber = 0;
    int nWebSocketPortNumber = 0;
    char szUsbPort[300] = {};
    int nUsbEnumType = 0;
    char szLptPort[300] = {};
    char szFileName[300] = {};
    int nFileOpenMode = 0;
    char szPrnName[300] = {};
    char szBtSppDevice[300] = {};
    int nListenBtSppDeviceTimeout = 0;
    char szListenedBtSppDevice[300] = {};
    char szBleDevice[300] = {};
    int nBleWriteMode = 0;
    char szUsbVidPid[300] = {};
};
typedef sNZIOPortConfiguration NZIOPortConfiguration;

// Port kinds of nPortType.
enum NZIOPortType {
    NZIOPortType_Com = 1,
    NZIOPortType_Tcp = 2,
    NZIOPortType_Usb = 4,
    NZIOPortType_Lpt = 8,
    NZIOPortType_Prn = 64,
    NZIOPortType_File = 128,
    NZIOPortType_BtSppConnect = 512,
    NZIOPortType_BtSppListen = 1024,
    NZIOPortType_Ble = 2048,
    NZIOPortType_UsbVidPidString = 4096,
    NZIOPortType_UsbAutoSelect = 8192,
};

// Whether a label fits the printer's printable area is checked before it is written.
struct CheckBeforeWrite {
    bool check = false;
    double labelWidthMM = 0.0;
    double labelHeightMM = 0.0;
    double dpiX = 0.0;
    double dpiY = 0.0;
};

// The last printer status report (kind 0).
struct AutoReplyModePrinterStatus {
    uint8_t headDegree = 0;
    uint16_t printerStatus = 0;
    uint16_t protocolVersion = 0;
    int64_t receivedAtMs = 0;
};

typedef QMap<QString, QString> WorkThreadStringMap;
typedef QMap<QString, CheckBeforeWrite> WorkThreadCheckMap;

Q_DECLARE_METATYPE(sNZIOPortConfiguration)
Q_DECLARE_METATYPE(CheckBeforeWrite)
Q_DECLARE_METATYPE(AutoReplyModePrinterStatus)

// Registers the value types under the names used in signal signatures ("NZIOPortConfiguration",
// "QMap<QString,QString>", "QMap<QString,CheckBeforeWrite>", "CheckBeforeWrite", and the status
// report). Must run before a WorkController is created; repeating it is harmless.
void WorkThread_RegisterMetaTypes();

// A time-out that is a product of counts (rows x sets x copies x ms per label), multiplied in 64
// bits and clamped to 0..INT_MAX, so that a large job can never wrap into a short or negative wait.
int WorkThread_TimeoutProductMs(int64_t count1, int64_t count2, int64_t count3, int64_t msPerUnit);

#endif
