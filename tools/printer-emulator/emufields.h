// The variables and counters of a label: declared by "V" and "C" lines, filled by a "?" value
// block, listed by the VI query, and stepped when labels are printed.
#pragma once

#include <string>
#include <vector>

struct EmuField {
    bool counter = false;
    int number = 0;
    std::string declaration; // the declaration line as received, without its line end
    int increment = 0;       // counters only
    std::string value;
};

class EmuFields
{
public:
    // Takes a "V" line (at least 4 comma fields) or a "C" line (at least 5); a field with the
    // same kind and number is replaced. False when the line is not a declaration.
    bool declare(const std::string &line);
    // Declarations of every line of a stored form's text.
    void declareAll(const std::string &formText);
    void clear() { fields.clear(); }

    // The order of the "?" value block and of the VI listing: variables by ascending number,
    // then counters by ascending number.
    size_t count() const { return fields.size(); }
    void setValue(size_t index, const std::string &value);
    std::vector<std::string> values() const;

    // VI reply body: each declaration followed by "," and the value in double quotes, "\r\n" after each.
    std::string listing() const;

    // After a label set: every counter moves by its increment.
    void stepCounters();

private:
    std::vector<EmuField> fields;
};
