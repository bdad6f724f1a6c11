// Owns one GDI object (a font, a brush) and deletes it with itself.
#pragma once

#include <windows.h>
#include <utility>

// Keeps a single owner for each handle: copying is deleted, and move construction leaves null
// behind, which the destructor skips. Move assignment swaps, so the handle held before is deleted
// when the other object ends.
template <typename Handle> class GdiObject {
public:
    explicit GdiObject(Handle handle = nullptr)
        : handle_(handle)
    {
    }
    GdiObject(GdiObject&& other) noexcept
        : handle_(std::exchange(other.handle_, nullptr))
    {
    }
    GdiObject& operator=(GdiObject&& other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    ~GdiObject()
    {
        if (handle_ != nullptr)
            DeleteObject(handle_);
    }

    Handle get() const { return handle_; }

private:
    Handle handle_;
};
