#pragma once

#include "engine/base/Ref.h"

/// Base of an engine system, of which a run has one. The `Runtime` owns it; anyone reaches it as `T::Get()`.
template <class T>
class Global {
public:
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    static T& Get() {
        if (!current) NullReference::Throw(typeid(T*));
        return static_cast<T&>(*current);
    }
    static bool Exists() { return current != nullptr; }

protected:
    Global() {
        if (current) throw std::logic_error("Only one run can be under way at a time");
        current = this;
    }
    ~Global() { current = nullptr; }

private:
    static inline Global* current = nullptr;
};
