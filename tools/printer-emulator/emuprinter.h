// The printer's state and behaviour: EPL text commands and queries, stored forms, printing with
// variables and counters, the print record, the clock, and the request packets for the print
// record and the firmware update. One printer serves every connection; replies go to the
// connection whose request they answer.
#pragma once

#include "emuclock.h"
#include "emufaults.h"
#include "emufields.h"
#include "emulog.h"
#include "emuoptions.h"
#include "emureply.h"

#include <cstdint>
#include <string>
#include <vector>

class EmuPrinter
{
public:
    // Parameter of a reply that refuses a packet request (wrong guard, chunk out of order, ...):
    // the host sees a parameter other than its own and fails at once instead of waiting.
    static constexpr uint32_t kRefusedParameter = 0xFFFFFFFEu;
    static constexpr size_t kMaxRecordBytes = 4u * 1024 * 1024;
    static constexpr size_t kMaxFirmwareChunk = 256;
    static constexpr long kMaxLabelsPerPrint = 10000;

    EmuPrinter(const EmuOptions &options, EmuFaults &faults, EmuLog &log);

    void onOpeningRequest(EmuReplyTarget &target);
    void onLine(const std::string &rawLine, EmuReplyTarget &target);
    void onRequestPacket(const EmuPacket &packet, EmuReplyTarget &target);
    void onSwitchPacket(unsigned char command, const std::string &data, EmuReplyTarget &target);

private:
    struct Form {
        std::string name;
        std::string content; // the bytes between the FS line and the FE line, as received
        EmuFields fields;
    };
    enum class Target { Direct, Form };

    void command(const std::string &line, EmuReplyTarget &target);
    bool admit(const std::string &key, EmuReplyTarget &target);
    void replyText(EmuReplyTarget &target, const std::string &text, char terminator);
    void replyPacket(EmuReplyTarget &target, uint16_t command, uint32_t parameter, const std::string &data);
    void event(EmuReplyTarget &target, const std::string &text);

    void startStore(const std::string &name, EmuReplyTarget &target);
    void finishStore(EmuReplyTarget &target);
    void deleteForm(const std::string &name, EmuReplyTarget &target);
    void selectForm(const std::string &name, EmuReplyTarget &target);
    void setClock(const std::string &fields, EmuReplyTarget &target);
    void print(const std::string &arguments, EmuReplyTarget &target);
    void startValues(EmuReplyTarget &target);
    void takeValue(const std::string &value, EmuReplyTarget &target);

    void firmwareChunk(const EmuPacket &packet, EmuReplyTarget &target);
    bool writeFirmware(const std::string &bytes, bool truncate);

    Form *findForm(const std::string &name);
    EmuFields *targetFields();
    std::string memoryLine() const;
    size_t usedMemory() const;

    const EmuOptions &options;
    EmuFaults &faults;
    EmuLog &log;
    EmuPrinterClock clock;

    std::vector<Form> forms; // in the order they were stored
    std::string activeForm;  // empty: none
    Target labelTarget = Target::Form;
    EmuFields directFields; // variables declared outside a stored form since the last N

    bool storing = false;
    std::string storeName;
    std::string storeContent;

    size_t valuesExpected = 0; // lines still to come after "?"
    size_t valuesTaken = 0;
    bool dataLineExpected = false; // the line after GRAPH and GV is image data

    bool recordSaving = false;
    std::string record;
    uint32_t ticketNumber = 0;

    bool inBoot = false;
    std::string firmware;
    uint32_t lastChunkAddress = 0;
    size_t lastChunkSize = 0;
};
