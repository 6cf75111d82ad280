/*
 * Passes ownership of a GL name by moves and, on a drop, puts the name into the device's bin
 * instead of calling GL, so that a destructor needs no current context. Moving clears the source's
 * link to the bin, so a name is not binned twice.
 */
#include "engine/render/GpuObject.h"

#include <utility>

namespace engine {

GpuObject::GpuObject(Name name, std::weak_ptr<Bin> bin) : _name(name), _bin(std::move(bin)) {}

GpuObject::GpuObject(GpuObject&& other) noexcept
    : _name(std::exchange(other._name, {})), _bin(std::move(other._bin)) {}

GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
    if (this != &other) {
        // The object held so far must reach the bin before its name is overwritten, or it would
        // never be deleted.
        Drop();
        _name = std::exchange(other._name, {});
        _bin = std::move(other._bin);
    }

    return *this;
}

GpuObject::~GpuObject() {
    Drop();
}

void GpuObject::Drop() {
    if (const auto bin = _bin.lock()) {
        bin->push_back(_name);
    }
}

} // namespace engine
