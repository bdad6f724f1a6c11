// skaldrun-recipes.wasm imports nothing, as skaldrun.wasm does, though the
// C++ library's streams, which toml++ reads numbers with, bring in the WASI
// calls of the standard output, the environment and exit. They are answered
// here, as a system without files or environment would answer them, so that
// every host can instantiate the module with no imports. Nothing the engine
// does calls them: they are reached only from the C library's own paths.
#include <cstdint>

namespace {

constexpr std::int32_t Success = 0;
constexpr std::int32_t BadFileDescriptor = 8;  // WASI's errno BADF

void store(std::int32_t address, std::uint32_t value)
{
    *reinterpret_cast<std::uint32_t*>(static_cast<std::uintptr_t>(address)) = value;
}

}  // namespace

extern "C" {

// An empty environment: no variables, no bytes.
std::int32_t __imported_wasi_snapshot_preview1_environ_sizes_get(std::int32_t count, std::int32_t bytes)
{
    store(count, 0);
    store(bytes, 0);
    return Success;
}

std::int32_t __imported_wasi_snapshot_preview1_environ_get(std::int32_t, std::int32_t)
{
    return Success;
}

// No file is open, the standard ones neither.
std::int32_t __imported_wasi_snapshot_preview1_fd_write(
    std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
    return BadFileDescriptor;
}

std::int32_t __imported_wasi_snapshot_preview1_fd_seek(std::int32_t, std::int64_t, std::int32_t, std::int32_t)
{
    return BadFileDescriptor;
}

std::int32_t __imported_wasi_snapshot_preview1_fd_close(std::int32_t)
{
    return BadFileDescriptor;
}

// Exiting ends the call in a trap, which the host sees as an error.
[[noreturn]] void __imported_wasi_snapshot_preview1_proc_exit(std::int32_t)
{
    __builtin_trap();
}
}
