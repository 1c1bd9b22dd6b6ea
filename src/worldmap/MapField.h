#pragma once
// A value that the world map's figures read every frame (the map's cameras, visible box and maps; a figure's
// model, touch area and collider): it is set only whole, and every setting, like every making of one, moves
// one version that all such values share, so a reader of many of them compares that version instead of each.
#include <cstdint>

#include "engine/Object.h"

namespace mapfield {
inline uint64_t g_version = 0;
// The version of every map's fields: while it stands, none was set or made.
inline uint64_t Version() { return g_version; }
}  // namespace mapfield

template <class T>
class MapField {
public:
    MapField() { ++mapfield::g_version; }
    MapField(const T& value) : value_(value) { ++mapfield::g_version; }
    MapField(const MapField& other) : MapField(other.value_) {}
    MapField& operator=(const MapField& other) { return *this = other.value_; }
    MapField& operator=(const T& value) {
        value_ = value;
        ++mapfield::g_version;
        return *this;
    }
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }
    operator const T&() const { return value_; }

private:
    T value_{};
};

// A weak reference among the map's fields reads as the reference does.
template <class T>
class MapField<engine::Ref<T>> {
public:
    MapField() { ++mapfield::g_version; }
    MapField(const MapField& other) : ref_(other.ref_) { ++mapfield::g_version; }
    MapField& operator=(const MapField& other) { return *this = other.ref_; }
    MapField& operator=(const engine::Ref<T>& ref) {
        ref_ = ref;
        ++mapfield::g_version;
        return *this;
    }
    MapField& operator=(T* object) { return *this = engine::Ref<T>(object); }
    MapField& operator=(std::nullptr_t) { return *this = engine::Ref<T>(); }
    T* get() const { return ref_.get(); }
    T* operator->() const { return ref_.get(); }
    T& operator*() const { return *ref_.get(); }
    explicit operator bool() const { return ref_.get() != nullptr; }
    operator const engine::Ref<T>&() const { return ref_; }

private:
    engine::Ref<T> ref_;
};
