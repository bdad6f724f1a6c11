#include "ClockSeed.h"

#include <atomic>
#include <chrono>
#include <skaldrun/NameGenerator.h>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#elif !defined(__wasi__)
#include <unistd.h>
#endif

namespace skaldrun {
namespace {

// splitmix64's finaliser: every bit of the result depends on every bit of z,
// and distinct inputs give distinct outputs.
constexpr std::uint64_t Mixed(std::uint64_t z)
{
    z = (z ^ (z >> 30u)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27u)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31u);
}

template <typename Clock> std::uint64_t ticks()
{
    return static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
}

}  // namespace

std::uint64_t ClockEntropy()
{
    // Within a process the count alone keeps back-to-back calls apart, whatever
    // the clocks' resolution.
    static std::atomic<std::uint64_t> calls{0};
    std::uint64_t entropy = Mixed(calls.fetch_add(1, std::memory_order_relaxed) + 0x9E3779B97F4A7C15u);
    const auto add = [&entropy](std::uint64_t reading) { entropy = Mixed(entropy ^ reading); };
#if defined(_WIN32)
    // The system time ticks only every 10 to 16 ms; the performance counter
    // in fractions of a microsecond, from boot.
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    add(static_cast<std::uint64_t>(counter.QuadPart));
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    add((static_cast<std::uint64_t>(now.dwHighDateTime) << 32u) | now.dwLowDateTime);
    add(GetCurrentProcessId());
#else
    // CLOCK_MONOTONIC and CLOCK_REALTIME, in nanoseconds.
    add(ticks<std::chrono::steady_clock>());
    add(ticks<std::chrono::system_clock>());
#if !defined(__wasi__)  // WASI has no processes to tell apart
    add(static_cast<std::uint64_t>(getpid()));
#endif
#endif
    return entropy;
}

std::uint32_t SeedFromClock() noexcept
{
    return static_cast<std::uint32_t>(ClockEntropy() >> 32u);
}

}  // namespace skaldrun
