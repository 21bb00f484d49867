#pragma once

#include "engine/reflect/MemberInfo.h"

enum class PreferenceKeyType { Int32, String, Boolean, Single };

/// Marks a described constant as the key of a preference, for tools.
struct PreferenceKeyAttribute : Attribute {
    explicit PreferenceKeyAttribute(PreferenceKeyType type, bool readOnly = false) : Type(type), ReadOnly(readOnly) {}

    PreferenceKeyType Type;
    bool ReadOnly;
};
