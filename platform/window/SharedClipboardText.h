#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Bytes from..to of a text that others hold as well: what a large clipboard text points
// at instead of a copy of its own. The storage may grow at its end meanwhile; the bytes
// named stay as they are.
struct TSharedText {
    std::shared_ptr<const std::string> storage;
    std::size_t from = 0;
    std::size_t to = 0;

    std::size_t size() const { return to - from; }
    // `length` bytes from `offset` on, read now (the storage may have moved since).
    std::string_view Part(std::size_t offset, std::size_t length) const {
        return {storage->data() + from + offset, length};
    }
};

// Mime data whose "text/plain" is a shared text: sending it to another program takes no
// copy of the whole.
class ISharedClipboardText {
public:
    virtual ~ISharedClipboardText() = default;
    virtual TSharedText SharedText() const = 0;
};
