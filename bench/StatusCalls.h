// The file-status calls (the stat family) this benchmark program made, counted by functions of
// the same names that stand in front of the C library's and hand every call on. A folder opened
// for reading counts as the one status call the C library makes inside it.
#pragma once

#include <cstdint>

namespace gn::bench {

std::uint64_t statusCalls();
void resetStatusCalls();

}  // namespace gn::bench
