// Skaldrun's name engine: hero names for fantasy races, the same for the same
// seed and calls on every platform and with every compiler. UTF-8 throughout.
//
// Threads: a SeededGenerator is an ordinary value. Separate generators may be
// used from separate threads at once; one generator used from several threads
// needs a lock of the caller's. RaceNames(), RaceNamed(), SeedFromClock() and
// SeededGenerator::FromClock() may be called from any thread.
#pragma once

// Before C++20 the one error below is all a compiler says: the rest of the
// header would only add errors of its own.
#if __cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L)
#error "Skaldrun's library needs C++20: compile with -std=c++20 or later"
#else

#include <cstdint>
#include <optional>
#include <skaldrun/Export.h>
#include <skaldrun/Version.h>
#include <span>
#include <string>
#include <string_view>

namespace skaldrun {

// Which race a name is for; None is the answer of a choice not yet made.
enum class RaceCode : int { None = 0, Alliance = 1, NightElves = 2, Horde = 3, Undead = 4 };

// A race by the names people know it by: the id the command line and the JS
// module take, and the caption of its radio button in the main window.
struct RaceName {
    RaceCode race;
    std::string_view id;
    std::string_view caption;  // UTF-8
};
SKALDRUN_API std::span<const RaceName> RaceNames();

// The race an id or a caption names, in any letter case; RaceCode::None when
// the text names none.
SKALDRUN_API RaceCode RaceNamed(std::string_view idOrCaption);

// What a program tells its user when a name is asked for before a race is
// chosen, which no name can be made for (UTF-8).
inline constexpr std::string_view NoRaceWarning = "Укажите рассу!";

// A seed from the finest clocks there are, the process id and a count of the
// calls so far: back-to-back calls, and programs started at the same moment,
// get different seeds. SeededGenerator(SeedFromClock()) gives names from the
// clock whose seed can be shown, so that a run can be repeated.
SKALDRUN_API std::uint32_t SeedFromClock();

// Names from a source of their own: two generators of the same seed give the
// same names for the same calls.
class SKALDRUN_API SeededGenerator {
public:
    explicit SeededGenerator(std::uint32_t seed);
    // Seeded from the same readings as SeedFromClock(), but with 64 bits of
    // them: generators made one after the other all give different names.
    static SeededGenerator FromClock();

    // A new name; std::nullopt for RaceCode::None, which makes no draw.
    std::optional<std::string> generate(RaceCode race, bool nicknameWanted);
    // The same name written into `name`, reusing its storage: a loop that
    // passes the same string allocates nothing once the string has grown.
    // False for RaceCode::None, which makes no draw and leaves `name` as it was.
    bool generate(RaceCode race, bool nicknameWanted, std::string& name);

private:
    SeededGenerator(std::uint64_t state, std::uint64_t increment);

    // PCG32's state, which only the engine reads.
    std::uint64_t state_;
    std::uint64_t increment_;
};

}  // namespace skaldrun

#endif
