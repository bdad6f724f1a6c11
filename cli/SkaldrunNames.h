// skaldrun-names: hero names on standard output, one per line, as many as
// asked for, from a seed or from the clock.
#pragma once

#include <span>
#include <string_view>

// Exit statuses, as the classic tools give them.
inline constexpr int Succeeded = 0;
inline constexpr int WriteFailed = 1;
inline constexpr int UsageRefused = 2;

// The arguments after the program's name, as UTF-8.
int RunNames(std::span<const std::string_view> arguments);
