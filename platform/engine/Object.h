#pragma once
// Base of everything that lives in a scene, and the weak handle that never dangles.
//
// Every Object takes a slot in one table; a Ref<T> keeps (slot, generation) and resolves with one compare.
// When the object is deleted its slot's generation moves on, so every Ref to it reads as absent.
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace engine {

class Object;

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
extern std::vector<ObjectSlot> g_objectSlots;

// A slot is named by its byte offset in the table, not its index: the game resolves handles by the
// million a minute, and the offset saves the scaling of each.
inline Object* ResolveSlot(uint32_t offset, uint32_t generation) {
    const auto& s = *reinterpret_cast<const ObjectSlot*>(reinterpret_cast<const char*>(g_objectSlots.data()) + offset);
    return s.generation == generation ? s.object : nullptr;
}

// With no object left (a scene torn down), the free slots are handed out in table order again: a teardown
// frees them in no order, and the next scene's objects would each read a slot far from the last.
void OrderFreeSlots();
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    // Scene objects and components come and go by the tens of thousands (a launch builds as many): objects
    // of one size share cells side by side (ObjectCells.h) instead of the general heap; the size is the
    // object's own type's. A type aligned beyond 16 bytes takes the heap's aligned form.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { ::operator delete(p, align); }

    uint32_t InstanceId() const { return slot_ / sizeof(detail::ObjectSlot); }
    uint32_t Generation() const { return generation_; }

private:
    template <class T>
    friend class Ref;
    uint32_t slot_;  // byte offset in the table
    uint32_t generation_;
};

// Weak handle: reads as absent (nullptr) once its object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            const Object* o = object;
            slot_ = o->slot_;
            generation_ = o->generation_;
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return static_cast<T*>(detail::ResolveSlot(slot_, generation_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { slot_ = 0, generation_ = 0; }

private:
    uint32_t slot_ = 0;        // slot 0 is reserved and never matches generation 0
    uint32_t generation_ = 0;
};

}  // namespace engine
