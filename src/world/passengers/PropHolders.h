#pragma once

#include <map>

#include "input/attach/IAttachable.h"

namespace CGV::Human {

class Human;

/// How a passenger behaves while it holds one prop.
class IPropHolderComponent {
public:
    virtual ~IPropHolderComponent() = default;

    virtual bool IsIntendedForProp(Ref<IAttachable> prop) const = 0;
    virtual void Init(Ref<IAttachable> heldObject, Ref<Human> human) = 0;
    virtual void HandlePropHeld() = 0;
    virtual void HandlePropReleased() = 0;
    /// True takes the tap away from the passenger.
    virtual bool DidPerformTapReaction() = 0;

    Ref<IAttachable> HeldProp;
};

using PropHolderPtr = std::shared_ptr<IPropHolderComponent>;

/// Holds anything, and swallows taps.
class DefaultPropHolder : public IPropHolderComponent {
public:
    bool IsIntendedForProp(Ref<IAttachable>) const override { return true; }
    void Init(Ref<IAttachable>, Ref<Human>) override {}
    void HandlePropHeld() override {}
    void HandlePropReleased() override {}
    bool DidPerformTapReaction() override { return true; }
};

class PropHolderFactory {
public:
    /// The first that was added and is meant for the prop, or else the default one, which all hands share.
    PropHolderPtr GetHolder(Ref<IAttachable> heldObject, Ref<Human> human) const;
    void AddPropHolderComponent(PropHolderPtr holder) { propHolders.push_back(std::move(holder)); }

private:
    PropHolderPtr defaultPropHolder = std::make_shared<DefaultPropHolder>();
    std::vector<PropHolderPtr> propHolders;
};

/// What a passenger holds, and in which hands.
class PropHolderCollection {
public:
    /// Throws when the position is taken.
    void Add(HoldPosition position, PropHolderPtr holder);
    void Remove(HoldPosition position) { propHolders.erase(position); }
    void Clear() { propHolders.clear(); }
    int Count() const { return static_cast<int>(propHolders.size()); }
    bool Contains(HoldPosition position) const { return propHolders.contains(position); }

    void HandlePropHeld(HoldPosition position) { propHolders.at(position)->HandlePropHeld(); }
    void HandlePropReleased(HoldPosition position) { propHolders.at(position)->HandlePropReleased(); }
    /// One-handed and two-handed props do not go together.
    bool CanHoldProp(const IHoldable& prop) const;
    bool DidPerformTapReaction();

private:
    std::map<HoldPosition, PropHolderPtr> propHolders;
};

}  // namespace CGV::Human
