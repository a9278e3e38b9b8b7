/*
 * Acts as the printer behind the parser: text lines, the opening request and binary packets come
 * in, and replies, ticket reports and log events go out through the given target. A text line is
 * first claimed by a pending value prompt, data line or form being stored, and only otherwise run
 * as a command. Forms, the print record, the ticket number and the firmware image are members, so
 * they are shared by whichever connections use this object. Requests that expect an answer pass
 * admit before they are carried out, so an ignored attempt changes nothing but the log.
 */
#include "emuprinter.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint16_t kCommandRecordSize = 0x7B;
constexpr uint16_t kCommandRecordChunk = 0x7C;
constexpr uint16_t kCommandRecordClear = 0x7D;
// The parameter of this command selects the action: kBootEnter starts an update, kBootLeave ends
// it, and other values are refused.
constexpr uint16_t kCommandBoot = 0x2F;
constexpr uint16_t kCommandFirmwareChunk = 0x2E;
constexpr uint32_t kBootEnter = 0;
constexpr uint32_t kBootLeave = 0xFFFFFFFFu;
constexpr unsigned char kSwitchCommand = 0x4C;
constexpr unsigned char kSwitchRecordFunction = 0x45;
constexpr size_t kMaxFirmwareBytes = 64u * 1024 * 1024;

std::string Trim(const std::string &text)
{
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool StartsWith(const std::string &text, const char *prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// The name of FS, FK, FR and FI: in double quotes, or the bare rest of the line.
std::string NameArgument(const std::string &rest)
{
    std::string text = Trim(rest);
    if (text.empty() || text[0] != '"')
        return text;
    size_t close = text.find('"', 1);
    // For "\"F1\"" the closing quote is at 3, so 2 characters are taken from position 1. Without a
    // closing quote the rest of the line is the name.
    return text.substr(1, close == std::string::npos ? std::string::npos : close - 1);
}

std::string Hex(unsigned value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%X", value);
    return buffer;
}

// "P", "P3" or "P2,3": label sets and copies (a missing number is 1).
bool ParsePrint(const std::string &arguments, long &sets, long &copies)
{
    size_t comma = arguments.find(',');
    // Without a comma the count is npos and substr takes the whole text. "P2,3" arrives here as
    // "2,3" and gives 2 sets of 3 copies; "P,3" gives 1 set.
    std::string first = arguments.substr(0, comma);
    std::string second = comma == std::string::npos ? std::string() : arguments.substr(comma + 1);
    auto number = [](const std::string &text, long &out) {
        if (text.empty()) {
            out = 1;
            return true;
        }
        // Nine digits at most keep the value below 1000000000, which fits even a 32-bit long, so
        // atol cannot overflow.
        if (text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c)) != 0;
            }))
            return false;
        out = std::atol(text.c_str());
        return true;
    };
    return number(first, sets) && number(second, copies);
}

} // namespace

EmuPrinter::EmuPrinter(const EmuOptions &options, EmuFaults &faults, EmuLog &log)
    : options(options),
      faults(faults),
      log(log),
      clock(options.frozenClock)
{
    // The initial forms have a name but no content or fields. They are added without the memory
    // check that finishStore makes, though their names count as used memory.
    for (long i = 1; i <= options.storedForms; ++i) {
        Form form;
        form.name = "F" + std::to_string(i);
        forms.push_back(form);
    }
}

void EmuPrinter::event(EmuReplyTarget &target, const std::string &text)
{
    log.event(target.connectionName(), text);
}

// Asks the fault settings whether this attempt may be answered, with key naming the request. On
// false the event is already logged and the caller must return without replying or changing state.
bool EmuPrinter::admit(const std::string &key, EmuReplyTarget &target)
{
    int attempt = 0;
    if (faults.admit(key, attempt))
        return true;
    event(target, "answer-after: attempt " + std::to_string(attempt) + " of " + key + " ignored");
    return false;
}

// The terminator travels apart from the text. Callers that end a reply with a line feed therefore
// put just the carriage return into the text.
void EmuPrinter::replyText(EmuReplyTarget &target, const std::string &text, char terminator)
{
    EmuReply reply;
    reply.kind = EmuReplyKind::Text;
    reply.text = text;
    reply.terminator = terminator;
    target.sendReply(reply);
}

void EmuPrinter::replyPacket(EmuReplyTarget &target, uint16_t command, uint32_t parameter, const std::string &data)
{
    EmuReply reply;
    reply.kind = EmuReplyKind::Packet;
    reply.packet.command = command;
    reply.packet.parameter = parameter;
    reply.packet.data = data;
    target.sendReply(reply);
}

// The reports go out as one reply in a fixed order: status, printable area, adjustment. The fault
// options leave out the second or third without moving the others.
void EmuPrinter::onOpeningRequest(EmuReplyTarget &target)
{
    event(target, "opening request");
    if (!admit("opening", target))
        return;
    EmuReply reply;
    reply.kind = EmuReplyKind::Opening;
    reply.reports.push_back(EmuOptions_StatusReport(options));
    if (!options.noPrintableArea)
        reply.reports.push_back(EmuWire_AreaReport(static_cast<unsigned>(options.dotsPerMm),
                                                   static_cast<unsigned>(options.printableWidthMm),
                                                   static_cast<unsigned>(options.printableHeightMm)));
    if (!options.noAdjustmentReport)
        reply.reports.push_back(EmuWire_AdjustmentReport(kEmuTearPaperAdjustment, kEmuPrintPositionAdjustment));
    target.sendReply(reply);
}

void EmuPrinter::onLine(const std::string &rawLine, EmuReplyTarget &target)
{
    std::string text = rawLine;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    // Values come before every other meaning of a line: while some are due, even "M" or "FE" is
    // taken as a value. The text is not trimmed and an empty line counts, so a blank value does
    // not shift the ones after it.
    if (valuesExpected > 0) {
        takeValue(text, target);
        return;
    }
    // One line after GRAPH or GV is swallowed unread, because its content could otherwise look
    // like a command.
    if (dataLineExpected) {
        dataLineExpected = false;
        return;
    }
    if (storing) {
        // Only a line that is FE alone ends the form. Other lines are appended raw, with their
        // line endings, so that FI can return the content as it was received.
        if (Trim(text) == "FE")
            finishStore(target);
        else
            storeContent += rawLine;
        return;
    }
    std::string line = Trim(text);
    if (!line.empty())
        command(line, target);
}

// The order of the tests matters. Exact words and longer prefixes come before single letters: "VI"
// must be caught before the V declarations, "FI" alone before FI with a name, and GRAPH and GV
// before the general G. The caller guarantees a non-empty line, so line[0] exists.
void EmuPrinter::command(const std::string &line, EmuReplyTarget &target)
{
    if (line == "N") {
        // activeForm is left alone, so FA still names the selected form although labels now use
        // the direct fields.
        directFields.clear();
        labelTarget = Target::Direct;
    } else if (line == "UN") {
        // Accepted; nothing in this printer depends on it.
    } else if (line == "M") {
        // The ticket number and the switch for record saving are not touched and outlive the
        // reset.
        forms.clear();
        activeForm.clear();
        directFields.clear();
        record.clear();
        labelTarget = Target::Direct;
        event(target, "memory reset: forms and print record erased");
    } else if (line == "U") {
        event(target, "diagnostic information printed");
    } else if (line == "FE") {
        event(target, "FE outside a stored form ignored");
    } else if (StartsWith(line, "FS")) {
        startStore(NameArgument(line.substr(2)), target);
    } else if (StartsWith(line, "FK")) {
        deleteForm(NameArgument(line.substr(2)), target);
    } else if (StartsWith(line, "FR")) {
        selectForm(NameArgument(line.substr(2)), target);
    } else if (line == "FI") {
        event(target, "forms list printed");
    } else if (StartsWith(line, "FI")) {
        std::string name = NameArgument(line.substr(2));
        // The name is part of the key, so requests for different forms are told apart. A missing
        // form is still answered, with empty text, so the host does not wait in vain.
        if (!admit("FI\"" + name + "\"", target))
            return;
        Form *form = findForm(name);
        event(target, "form content of \"" + name + "\"" + (form ? "" : ": no such form"));
        replyText(target, form ? form->content : std::string(), '\0');
    } else if (line == "FA") {
        if (admit(line, target))
            replyText(target, activeForm + "\r", '\n');
    } else if (line == "VI") {
        if (!admit(line, target))
            return;
        Form *form = findForm(activeForm);
        replyText(target, form ? form->fields.listing() : std::string(), '\0');
    } else if (line == "UF") {
        if (!admit(line, target))
            return;
        std::string list = std::to_string(forms.size()) + "\r\n";
        for (const Form &form : forms)
            list += form.name + "\r\n";
        // The last line feed is removed because the reply's terminator supplies it. With forms F1
        // and F2 the text is "2\r\nF1\r\nF2\r", followed by "\n".
        list.pop_back();
        replyText(target, list, '\n');
    } else if (line == "UM") {
        if (admit(line, target))
            replyText(target, memoryLine() + "\r", '\n');
    } else if (line == "TI") {
        if (admit(line, target))
            replyText(target, clock.text() + "\r", '\n');
    } else if (StartsWith(line, "TS")) {
        setClock(line.substr(2), target);
    } else if (line == "?") {
        startValues(target);
    } else if (line[0] == 'P') {
        print(line.substr(1), target);
    } else if (line[0] == 'V' || line[0] == 'C') {
        if (!directFields.declare(line))
            event(target, "declaration with too few fields ignored: " + line);
    } else if (StartsWith(line, "GRAPH") || StartsWith(line, "GV")) {
        dataLineExpected = true;
    } else if (std::strchr("DSIZQqjRLXABbGT", line[0])) {
        // A label line: drawn into the image buffer, nothing to answer.
    } else {
        event(target, "unknown command: " + line.substr(0, 80));
    }
}

// The result points into forms, so it must not be kept across adding or removing a form. An empty
// name matches nothing, which lets an empty activeForm stand for no selection.
EmuPrinter::Form *EmuPrinter::findForm(const std::string &name)
{
    if (name.empty())
        return nullptr;
    for (Form &form : forms) {
        if (form.name == name)
            return &form;
    }
    return nullptr;
}

// Falls back to the direct fields when the selected form is gone: deleteForm clears activeForm but
// leaves labelTarget at Form. The result is therefore never null.
EmuFields *EmuPrinter::targetFields()
{
    if (labelTarget == Target::Form) {
        if (Form *form = findForm(activeForm))
            return &form->fields;
    }
    return &directFields;
}

size_t EmuPrinter::usedMemory() const
{
    size_t used = 0;
    for (const Form &form : forms)
        used += form.name.size() + form.content.size();
    return used;
}

// "used,total,forms,free": bytes used by stored forms, memory size, number of forms, free bytes.
std::string EmuPrinter::memoryLine() const
{
    long total = options.memoryBytes;
    long used = static_cast<long>(usedMemory());
    // Stored names can exceed a small memory size set on the command line, so free is held at 0:
    // 120 used of 100 gives 0 and not -20.
    long free = total > used ? total - used : 0;
    return std::to_string(used) + "," + std::to_string(total) + "," + std::to_string(forms.size()) + ","
           + std::to_string(free);
}

// A missing name is not refused yet. The lines up to FE must still be collected, or they would be
// run as commands; finishStore then discards them.
void EmuPrinter::startStore(const std::string &name, EmuReplyTarget &target)
{
    storing = true;
    storeName = name;
    storeContent.clear();
    event(target, "storing form \"" + name + "\"");
}

void EmuPrinter::finishStore(EmuReplyTarget &target)
{
    storing = false;
    std::string content;
    // The swap leaves the member empty on every path out of here, including the two that discard
    // the form.
    content.swap(storeContent);
    if (storeName.empty()) {
        event(target, "form without a name discarded");
        return;
    }
    Form *existing = findForm(storeName);
    size_t freed = existing ? existing->name.size() + existing->content.size() : 0;
    // A form that replaces one of the same name may reuse its space. With 100 bytes in total, 90
    // used and 30 of them by the old form, a new one of 35 fits: 60 + 35 = 95. If it does not fit,
    // the old form stays.
    size_t used = usedMemory() - freed;
    size_t total = options.memoryBytes > 0 ? static_cast<size_t>(options.memoryBytes) : 0;
    size_t needed = storeName.size() + content.size();
    if (used + needed > total) {
        event(target, "no room for form \"" + storeName + "\" (" + std::to_string(needed) + " bytes): discarded");
        return;
    }
    Form form;
    form.name = storeName;
    form.content = content;
    form.fields.declareAll(content);
    // Nothing was added or removed since findForm, so the pointer still holds. Overwriting in
    // place keeps the form's position in the UF list.
    if (existing)
        *existing = form;
    else
        forms.push_back(form);
    event(target, "form \"" + storeName + "\" stored, " + std::to_string(content.size()) + " bytes, "
                      + std::to_string(form.fields.count()) + " variables and counters");
}

void EmuPrinter::deleteForm(const std::string &name, EmuReplyTarget &target)
{
    auto it = std::find_if(forms.begin(), forms.end(), [&](const Form &f) { return f.name == name; });
    if (it == forms.end()) {
        event(target, "delete: no form \"" + name + "\"");
        return;
    }
    forms.erase(it);
    if (activeForm == name)
        activeForm.clear();
    event(target, "form \"" + name + "\" deleted");
}

// A failed selection leaves the earlier form and label target in force, so a following P prints
// with those.
void EmuPrinter::selectForm(const std::string &name, EmuReplyTarget &target)
{
    if (!findForm(name)) {
        event(target, "select: no form \"" + name + "\"");
        return;
    }
    activeForm = name;
    labelTarget = Target::Form;
    event(target, "form \"" + name + "\" selected");
}

void EmuPrinter::setClock(const std::string &fields, EmuReplyTarget &target)
{
    int values[6];
    size_t count = 0;
    size_t start = 0;
    std::string text = Trim(fields);
    while (count < 6) {
        size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Four digits at most keep atoi in range. An empty or non-numeric part ends the loop
        // early, count stays below 6 and the clock is not set.
        if (part.empty() || part.size() > 4 || !std::all_of(part.begin(), part.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c)) != 0;
            }))
            break;
        values[count++] = std::atoi(part.c_str());
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    bool wholeLine = count == 6 && text.find(',', start) == std::string::npos;
    if (!wholeLine || !clock.set(values[0], values[1], values[2], values[3], values[4], values[5])) {
        event(target, "clock not set, bad TS fields: " + text);
        return;
    }
    event(target, "clock set to " + clock.text());
}

void EmuPrinter::startValues(EmuReplyTarget &target)
{
    // The next lines are values, one per field of the current target. With no fields the count is
    // 0 and the next line is an ordinary command again.
    valuesExpected = targetFields()->count();
    valuesTaken = 0;
}

void EmuPrinter::takeValue(const std::string &value, EmuReplyTarget &target)
{
    // The target is looked up anew for each value. It cannot change in between, because lines that
    // could select or delete a form are taken as values until the count reaches 0.
    targetFields()->setValue(valuesTaken++, value);
    --valuesExpected;
}

// Prints sets times copies labels. Copies in a set share their values and the counters step
// between sets: "P2,3" gives three labels with the first counter values, then three with the next.
// Each label gets its own ticket number and report, whether or not the print record is being
// saved.
void EmuPrinter::print(const std::string &arguments, EmuReplyTarget &target)
{
    long sets = 0;
    long copies = 0;
    if (!ParsePrint(arguments, sets, copies)) {
        event(target, "unknown command: P" + arguments.substr(0, 80));
        return;
    }
    std::string formName;
    EmuFields *fields = &directFields;
    if (labelTarget == Target::Form) {
        if (Form *form = findForm(activeForm)) {
            fields = &form->fields;
            formName = activeForm;
        }
    }
    long printed = 0;
    // Both loops test the limit, so it caps the labels of the whole command and not those of one
    // set. A set cut short by it still steps the counters once.
    for (long set = 0; set < sets && printed < kMaxLabelsPerPrint; ++set) {
        std::vector<std::string> values = fields->values();
        for (long copy = 0; copy < copies && printed < kMaxLabelsPerPrint; ++copy) {
            ++printed;
            ++ticketNumber;
            target.sendReport(EmuWire_TicketReport(ticketNumber));
            if (!recordSaving)
                continue;
            std::string entry = "FR\"" + formName + "\"\nTI:" + clock.text() + "\n?\n";
            for (const std::string &v : values)
                entry += v + "\n";
            // The entry ends with a real zero byte. It has to be appended as a character, since
            // appending the literal "\0" would add nothing.
            entry += '\0';
            // An entry is kept whole or not at all, so the record never ends in a partial one.
            // Printing goes on regardless, and a shorter entry may still fit later.
            if (record.size() + entry.size() > kMaxRecordBytes)
                event(target, "print record full: entry not kept");
            else
                record += entry;
        }
        fields->stepCounters();
    }
    event(target, "printed " + std::to_string(printed) + " labels"
                      + (formName.empty() ? std::string(" (no stored form)") : " of form \"" + formName + "\"")
                      + (printed < sets * copies ? ", limit reached" : ""));
}

void EmuPrinter::onSwitchPacket(unsigned char command, const std::string &data, EmuReplyTarget &target)
{
    const unsigned char *d = reinterpret_cast<const unsigned char *>(data.data());
    // The size is tested first, so the three bytes exist before they are read. The last byte is
    // the exclusive or of the first two: 45 01 44 turns saving on, 45 00 45 turns it off.
    if (command == kSwitchCommand && data.size() == 3 && d[0] == kSwitchRecordFunction && d[1] <= 1
        && d[2] == (kSwitchRecordFunction ^ d[1])) {
        recordSaving = d[1] == 1;
        event(target, recordSaving ? "print record saving on" : "print record saving off");
        return;
    }
    event(target, "1F 28 packet ignored: command " + Hex(command) + ", " + std::to_string(data.size()) + " data bytes");
}

void EmuPrinter::onRequestPacket(const EmuPacket &packet, EmuReplyTarget &target)
{
    // Command and parameter form the key, the data does not. Chunks at different addresses thus
    // count as different requests, while a repeated packet counts as another attempt at the same
    // one.
    std::string key = "packet " + Hex(packet.command) + " " + Hex(packet.parameter);
    event(target, "request " + key + ", " + std::to_string(packet.data.size()) + " data bytes");
    if (!admit(key, target))
        return;
    switch (packet.command) {
    case kCommandRecordSize: {
        uint32_t size = static_cast<uint32_t>(record.size());
        std::string data;
        // The size is sent with its highest byte first, unlike the little-endian fields the parser
        // reads from request headers: 300 becomes 00 00 01 2C.
        for (int shift = 24; shift >= 0; shift -= 8)
            data += static_cast<char>((size >> shift) & 0xFF);
        replyPacket(target, packet.command, packet.parameter, data);
        break;
    }
    case kCommandRecordChunk: {
        std::string data;
        // The parameter is an offset into the record. With 300 bytes and a chunk of 256, offset 0
        // returns 256 bytes, offset 256 the remaining 44, and offset 300 an empty reply; the test
        // also keeps substr from throwing beyond the end.
        if (packet.parameter < record.size())
            data = record.substr(packet.parameter, static_cast<size_t>(options.recordChunk));
        replyPacket(target, packet.command, packet.parameter, data);
        break;
    }
    case kCommandRecordClear:
        // A refusal is a normal reply whose parameter is kRefusedParameter in place of the one
        // sent, and the record stays as it is.
        if (packet.parameter != options.clearGuard) {
            event(target, "clear refused: wrong guard value");
            replyPacket(target, packet.command, kRefusedParameter, std::string());
            break;
        }
        record.clear();
        event(target, "print record cleared");
        replyPacket(target, packet.command, packet.parameter, std::string());
        break;
    case kCommandBoot:
        if (packet.parameter == kBootEnter) {
            // Entering starts from nothing even when an update is under way: the image, the last
            // chunk's data and the file are all reset. A file that cannot be written is only
            // logged at this point; chunks are refused later if writing still fails.
            inBoot = true;
            firmware.clear();
            lastChunkAddress = 0;
            lastChunkSize = 0;
            if (!writeFirmware(std::string(), true))
                event(target, "firmware file cannot be written: " + options.firmwarePath);
            event(target, "boot loader entered");
            replyPacket(target, packet.command, packet.parameter, std::string());
        } else if (packet.parameter == kBootLeave) {
            if (inBoot)
                event(target, "boot loader left, firmware image " + std::to_string(firmware.size()) + " bytes");
            inBoot = false;
            // Leaving is confirmed even when the boot loader was not entered, so a host that
            // missed the first reply can repeat the request.
            replyPacket(target, packet.command, packet.parameter, std::string());
        } else {
            event(target, "boot command refused: unknown parameter");
            replyPacket(target, packet.command, kRefusedParameter, std::string());
        }
        break;
    case kCommandFirmwareChunk:
        firmwareChunk(packet, target);
        break;
    default:
        event(target, "unknown packet command " + Hex(packet.command) + ": no reply");
        break;
    }
}

// Accepts chunks strictly in sequence: the address must equal the number of bytes held so far.
// After a chunk of 256 at 0 the next one must name 256. Every path sends one reply, either echoing
// the address or carrying kRefusedParameter.
void EmuPrinter::firmwareChunk(const EmuPacket &packet, EmuReplyTarget &target)
{
    const std::string &data = packet.data;
    const char *refusal = nullptr;
    if (!inBoot)
        refusal = "not in the boot loader";
    else if (data.empty() || data.size() > kMaxFirmwareChunk)
        refusal = "chunk size not 1 to 256";
    if (!refusal && packet.parameter == firmware.size()) {
        if (firmware.size() + data.size() > kMaxFirmwareBytes) {
            refusal = "firmware image too large";
        } else if (!writeFirmware(data, false)) {
            refusal = "firmware file cannot be written";
        } else {
            firmware += data;
            lastChunkAddress = packet.parameter;
            lastChunkSize = data.size();
            replyPacket(target, packet.command, packet.parameter, std::string());
            return;
        }
    }
    // After 256 bytes at address 0, a second packet for 0 with the same size and bytes matches
    // here. Different data at that address is refused. Right after entering, lastChunkSize is 0
    // and cannot match, because empty data was refused above.
    if (!refusal && packet.parameter == lastChunkAddress && data.size() == lastChunkSize
        && firmware.size() == lastChunkAddress + lastChunkSize
        && firmware.compare(lastChunkAddress, lastChunkSize, data) == 0) {
        // The host repeats a chunk whose reply it did not get: confirm it again, keep it once.
        event(target, "chunk at " + Hex(packet.parameter) + " repeated");
        replyPacket(target, packet.command, packet.parameter, std::string());
        return;
    }
    if (!refusal)
        refusal = "chunk address out of order";
    event(target, std::string("firmware chunk refused: ") + refusal + " (expected address "
                      + Hex(static_cast<unsigned>(firmware.size())) + ")");
    replyPacket(target, packet.command, kRefusedParameter, std::string());
}

// The file is opened and closed on each call, so a confirmed chunk has been handed to the system
// before the reply goes out. Empty bytes with truncate set just create or empty the file.
bool EmuPrinter::writeFirmware(const std::string &bytes, bool truncate)
{
    std::FILE *file = std::fopen(options.firmwarePath.c_str(), truncate ? "wb" : "ab");
    if (!file)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that it runs even after a failed write. Its result counts too,
    // because buffered bytes may only fail to be written when the file is closed.
    ok = std::fclose(file) == 0 && ok;
    return ok;
}
