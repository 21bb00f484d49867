#pragma once

#include <map>

#include "devtools/members/MemberDescriptors.h"
#include "devtools/service/DebugService.h"
#include "engine/scene/SceneObject.h"

namespace Pellimore::DebugWindow {

/// Marked members of the game, found through reflection.
class IDebugAttributeMapping {
public:
    using StaticMembers = std::map<const TypeInfo*, std::vector<Models::MemberInstancePtr>>;
    using InstanceDescriptors = std::map<const TypeInfo*, std::vector<Models::MemberDescriptorPtr>>;

    virtual ~IDebugAttributeMapping() = default;
    /// The marked static members of each type, bound to no instance.
    virtual const StaticMembers* GetStaticMembersForAttribute(std::type_index attribute,
                                                              const TypeInfo* typeImplements) = 0;
    /// The marked instance members of each type that is, or derives from, `typeImplements`.
    virtual const InstanceDescriptors* GetInstanceDescriptorsForAttribute(std::type_index attribute,
                                                                          const TypeInfo* typeImplements) = 0;
};

/// What a tab shows.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;
    virtual std::string Title() const = 0;
};

class IMemberCategoryGroup {
public:
    virtual ~IMemberCategoryGroup() = default;
    virtual std::string Title() const = 0;
    virtual const std::vector<Models::MemberInstancePtr>& MemberInstances() const = 0;
};

using MemberGroups = std::vector<std::shared_ptr<const IMemberCategoryGroup>>;

class IMemberCollectionProvider : public IDataProvider {
public:
    /// False, with no groups, while there is nothing to read them from.
    virtual bool TryGetMembers(MemberGroups& members) = 0;
};

class MemberGroup : public IMemberCategoryGroup {
public:
    MemberGroup(std::string title, std::vector<Models::MemberInstancePtr> members)
        : title(std::move(title)), members(std::move(members)) {}

    std::string Title() const override { return title; }
    const std::vector<Models::MemberInstancePtr>& MemberInstances() const override { return members; }

private:
    std::string title;
    std::vector<Models::MemberInstancePtr> members;
};

/// A component's members, titled "Object [Type]".
class SceneComponentCategoryGroup : public IMemberCategoryGroup {
public:
    SceneComponentCategoryGroup(const SceneObject& object, const SceneComponent& component);

    std::string Title() const override { return title; }
    const std::vector<Models::MemberInstancePtr>& MemberInstances() const override { return memberInstances; }
    void AddMember(Models::MemberInstancePtr member) { memberInstances.push_back(std::move(member)); }

private:
    std::string title;
    std::vector<Models::MemberInstancePtr> memberInstances;
};

/// One group for each type with static members that carry the mark `T`.
template <class T>
class StaticClassMemberProviderBase : public IMemberCollectionProvider {
public:
    bool TryGetMembers(MemberGroups& groups) override;

private:
    const IDebugAttributeMapping::StaticMembers* staticDebugMembers = nullptr;
};

/// One group for each component in the scene whose type has instance members that carry the mark `T`.
template <class T>
class SceneMemberProviderBase : public IMemberCollectionProvider {
public:
    bool TryGetMembers(MemberGroups& groups) override;

private:
    const IDebugAttributeMapping::InstanceDescriptors* componentInstanceDescriptors = nullptr;
};

class AppDetailsMemberProvider : public StaticClassMemberProviderBase<Attributes::AppInfoAttribute> {
public:
    std::string Title() const override { return "App Info"; }
};

class SceneDebugMemberProvider : public SceneMemberProviderBase<ShowInDebugWindowAttribute> {
public:
    std::string Title() const override { return "Scene Items"; }
};

class StaticDebugMemberProvider : public StaticClassMemberProviderBase<ShowInDebugWindowAttribute> {
public:
    std::string Title() const override { return "Static Items"; }
};

/// Every described member of one object, marked or not.
class InstanceDataProvider : public IMemberCollectionProvider {
public:
    struct InstanceDebugInfo : IDebugInfo {
        static const InstanceDebugInfo Tag;
    };

    /// Throws when the object is not of the masking type. Without a title, the type's name is the title.
    InstanceDataProvider(Ref<Object> instance, const TypeInfo* instanceTypeMask, std::string name = "");

    std::string Title() const override { return title; }
    Ref<Object> Instance() const { return instance; }
    const TypeInfo& InstanceType() const { return *instanceType; }
    bool TryGetMembers(MemberGroups& groups) override;

private:
    Ref<Object> instance;
    const TypeInfo* instanceType;
    std::string title;
};

/// Whether `type` is `ancestor` or derives from it.
bool DerivesFrom(const TypeInfo& type, const TypeInfo& ancestor);

}  // namespace Pellimore::DebugWindow
