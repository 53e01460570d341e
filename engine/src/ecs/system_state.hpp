// What a system, condition or observer keeps between runs: last run tick, locals, cursors, queue.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/src/ecs/command_queue.hpp"
#include "engine/src/ecs/mut.hpp"
#include "engine/src/ecs/type_id.hpp"

namespace dunavrel_engine {

class SystemCtx;

// A system is a named free function; its name comes from the function (see `system<&fn>()`).
using SystemFn = void (*)(SystemCtx&);

// Per-system values of any default-constructible type, created on first use, one per type.
class Locals {
  public:
    Locals() = default;
    ~Locals() {
        for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) it->destroy(it->object);
    }
    Locals(const Locals&) = delete;
    Locals& operator=(const Locals&) = delete;

    template <class T>
    T& get() {
        const uint32_t id = type_index<TypeFamily::Local, T>();
        for (const Slot& s : slots_)
            if (s.id == id) return *static_cast<T*>(s.object);
        T* made = new T();
        slots_.push_back({id, made, [](void* p) { delete static_cast<T*>(p); }});
        return *made;
    }

  private:
    struct Slot {
        uint32_t id;
        void* object;
        void (*destroy)(void*);
    };
    std::vector<Slot> slots_;
};

struct MessageCursor {
    uint32_t message;
    uint64_t next;  // number of the first message not yet read
};

struct SystemState {
    explicit SystemState(std::string name) : name(std::move(name)) {}

    std::string name;
    // Tick of the previous run; 0 before the first, so a first run sees everything as new.
    Tick last_run = 0;
    CommandQueue commands;
    Locals locals;
    std::vector<MessageCursor> cursors;
    bool running = false;

    uint64_t& cursor(uint32_t message) {
        for (MessageCursor& c : cursors)
            if (c.message == message) return c.next;
        cursors.push_back({message, 0});
        return cursors.back().next;
    }
};

}  // namespace dunavrel_engine
