/*
 * Prints a hand-over key as the name of the struct it holds, never its fields.
 */
#include "forms/HandOver.h"
#include "tests/support/Printers.h"

namespace viewer {

void PrintTo(const RecordKey& k, std::ostream* os) {
    if (k.empty()) *os << "RecordKey(none)";
    else *os << "RecordKey(" << testing_support::typeName(k.type()) << ")";
}

} // namespace viewer
