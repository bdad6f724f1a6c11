// Seeds from the clock that do not repeat: two generators made one after the
// other, or in two programs started at the same moment, get different ones.
#pragma once

#include <cstdint>

namespace skaldrun {

// 64 well-mixed bits from the finest clocks there are, the process id and a
// count of the calls made so far in this process.
std::uint64_t ClockEntropy();

}  // namespace skaldrun
