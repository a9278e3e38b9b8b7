/*
 * Supplies the constructor and destructor, leaving the inherited Enumerate in place.
 */
#include "printerlibs/nzhostipenumerator.h"

NZHostIPEnumerator::NZHostIPEnumerator() = default;
NZHostIPEnumerator::~NZHostIPEnumerator() = default;
