// Storage slots of resources: one value per type, with its change ticks.
#pragma once

#include <string_view>
#include <utility>

#include "engine/src/ecs/mut.hpp"

namespace dunavrel_engine {

class ResourceSlotBase {
  public:
    explicit ResourceSlotBase(std::string_view name) : name(name) {}
    virtual ~ResourceSlotBase() = default;
    ResourceSlotBase(const ResourceSlotBase&) = delete;
    ResourceSlotBase& operator=(const ResourceSlotBase&) = delete;

    ComponentTicks ticks;
    std::string_view name;
};

template <class T>
class ResourceSlot final : public ResourceSlotBase {
  public:
    ResourceSlot(std::string_view name, T&& v) : ResourceSlotBase(name), value(std::move(v)) {}
    T value;
};

}  // namespace dunavrel_engine
