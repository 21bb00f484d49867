/*
 * Defines attributes that members can carry, and the interfaces that describe them. A concrete
 * attribute joins `Attribute` with an interface rooted in either `IDebugInfo` or `IDebugModifier`,
 * which separates marking a member from adjusting it. Settings are fixed at construction and read
 * back through the interface, so a reader need not know the concrete class.
 */
#pragma once

#include "engine/reflect/MemberInfo.h"

// Marks for the debug window. They live here so that any game code can carry them:
//
//     type.Property("Speed", &Train::Speed).With(ShowInDebugWindowAttribute(), UpdateEveryAttribute(0.1f));

namespace Pellimore::DebugWindow {

/// Makes a member shown.
struct IDebugInfo {
    virtual ~IDebugInfo() = default;
};

/// Changes how a shown member is presented.
struct IDebugModifier {
    virtual ~IDebugModifier() = default;
};

struct ShowInDebugWindowAttribute : Attribute, IDebugInfo {};

namespace Attributes {

struct ICustomName : IDebugModifier {
    // Returned by reference, so the implementer must own the string; `CustomNameAttribute` keeps
    // it in a field.
    virtual const std::string& Name() const = 0;
};

// Empty on purpose of design: the type alone carries the request.
struct IShowAsString : IDebugModifier {};
struct IShowAsList : IDebugModifier {};

struct IPeriodicUpdateConfig : IDebugModifier {
    virtual float PeriodSeconds() const = 0;
};

struct ISliderConfig : IDebugModifier {
    virtual float Min() const = 0;
    virtual float Max() const = 0;
};

struct IFixedAlpha : IDebugModifier {
    virtual float Alpha() const = 0;
};

// Rooted in `IDebugInfo`, so it marks a member by itself, as `ShowInDebugWindowAttribute` does.
struct AppInfoAttribute : Attribute, IDebugInfo {};
struct ShowAsStringAttribute : Attribute, IShowAsString {};

class CustomNameAttribute : public Attribute, public ICustomName {
public:
    // Within the parentheses the parameter hides the field of the same name, so the argument is
    // moved into the field.
    explicit CustomNameAttribute(std::string name) : name(std::move(name)) {}
    const std::string& Name() const override { return name; }

private:
    std::string name;
};

class UpdateEveryAttribute : public Attribute, public IPeriodicUpdateConfig {
public:
    // Counted in seconds, not frames: 0.1f means ten times a second.
    explicit UpdateEveryAttribute(float periodSeconds) : periodSeconds(periodSeconds) {}
    float PeriodSeconds() const override { return periodSeconds; }

private:
    float periodSeconds;
};

class SliderAttribute : public Attribute, public ISliderConfig {
public:
    // The lower end comes first; both are kept exactly as given.
    SliderAttribute(float min, float max) : min(min), max(max) {}
    float Min() const override { return min; }
    float Max() const override { return max; }

private:
    float min;
    float max;
};

}  // namespace Attributes
}  // namespace Pellimore::DebugWindow

using Pellimore::DebugWindow::ShowInDebugWindowAttribute;
using Pellimore::DebugWindow::Attributes::CustomNameAttribute;
using Pellimore::DebugWindow::Attributes::ShowAsStringAttribute;
using Pellimore::DebugWindow::Attributes::SliderAttribute;
using Pellimore::DebugWindow::Attributes::UpdateEveryAttribute;
