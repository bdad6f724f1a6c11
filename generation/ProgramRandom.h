// The program-wide random source, which the windows draw from: PCG32, seeded
// once at start-up. A seed gives the same names as a SeededGenerator of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Engine.h"

namespace skaldrun {

RandomSource& ProgramRandom();
void SeedProgramRandomFromClock();
void SeedProgramRandom(std::uint32_t seed);

// A name drawn from the program-wide source; std::nullopt for RaceCode::None.
std::optional<std::string> Generate(RaceCode race, bool nicknameWanted);

}  // namespace skaldrun
