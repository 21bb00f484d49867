/*
 * Turns members found by reflection into titled groups for the tabs of the debug window. The
 * static and scene providers ask the service's attribute mapping, keep the pointer to its answer
 * and build new groups from it on every call; the scene provider also searches the scene again
 * each time. The instance provider needs no mapping, since it reads the members of one object's
 * type directly.
 */
#include "devtools/members/DataProviders.h"

#include <set>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Pellimore::DebugWindow {
namespace {

// Null while there is no service, or while the service leaves the mapping unset. Callers take that
// as "not yet" and ask again on their next call.
IDebugAttributeMapping* MappingOfService() {
    IDebugService* service = DebugServiceContainer::Instance();
    IDebugAttributeMapping* mapping = nullptr;
    if (service) service->TryGetAttributeMapping(mapping);
    return mapping;
}

/// Each component of a mapped type (or one derived from it) once, grouped by object in the order first met.
std::vector<std::pair<Ref<SceneObject>, std::vector<Ref<SceneComponent>>>> ComponentsByObject(
    const IDebugAttributeMapping::InstanceDescriptors& types) {
    // Inactive components are included, so objects that are switched off are listed as well.
    const std::vector<Ref<SceneComponent>> everything = Scene::FindComponents<SceneComponent>(Inactive::Include);
    std::set<const SceneComponent*> seen;
    std::vector<std::pair<Ref<SceneObject>, std::vector<Ref<SceneComponent>>>> objects;
    for (const auto& [type, descriptors] : types) {
        for (const Ref<SceneComponent>& component : everything) {
            // If the map holds both a type and its base, a component of the derived type matches
            // twice; the set lets only the first match through. The type test comes first so that
            // only matching components are marked as seen.
            if (!DerivesFrom(component->Type(), *type) || !seen.insert(component.Get()).second) continue;
            const Ref<SceneObject> object = component->GetObject();
            // A linear search in a vector, because a map keyed by object would lose the order in
            // which objects were met.
            auto entry = std::ranges::find_if(objects, [&](const auto& each) { return each.first == object; });
            if (entry == objects.end()) entry = objects.insert(objects.end(), {object, {}});
            entry->second.push_back(component);
        }
    }
    return objects;
}

}  // namespace

// Descriptors made by this provider carry its address; static storage keeps that pointer valid
// however long they are held.
const InstanceDataProvider::InstanceDebugInfo InstanceDataProvider::InstanceDebugInfo::Tag{};

// Walks up the chain of bases and compares addresses, so a type counts as its own ancestor.
bool DerivesFrom(const TypeInfo& type, const TypeInfo& ancestor) {
    for (const TypeInfo* each = &type; each; each = each->Base()) {
        if (each == &ancestor) return true;
    }
    return false;
}

SceneComponentCategoryGroup::SceneComponentCategoryGroup(const SceneObject& object, const SceneComponent& component)
    : title(object.Name() + " [" + component.Type().Name() + "]") {}

template <class T>
bool StaticClassMemberProviderBase<T>::TryGetMembers(MemberGroups& groups) {
    // Cleared before anything can fail, so a false return leaves no groups from an earlier call.
    groups.clear();
    // Once an answer has been received it is reused and the mapping is not asked again. The
    // provider does not own it, so the mapping must keep it alive.
    if (!staticDebugMembers) {
        IDebugAttributeMapping* mapping = MappingOfService();
        if (mapping) staticDebugMembers = mapping->GetStaticMembersForAttribute(typeid(T), nullptr);
        if (!staticDebugMembers) return false;
    }
    for (const auto& [type, members] : *staticDebugMembers) {
        if (!members.empty()) groups.push_back(std::make_shared<MemberGroup>(type->Name(), members));
    }
    return true;
}

template <class T>
bool SceneMemberProviderBase<T>::TryGetMembers(MemberGroups& groups) {
    groups.clear();
    if (!componentInstanceDescriptors) {
        IDebugAttributeMapping* mapping = MappingOfService();
        if (mapping) {
            componentInstanceDescriptors =
                mapping->GetInstanceDescriptorsForAttribute(typeid(T), &TypeOf<SceneComponent>());
        }
        if (!componentInstanceDescriptors) return false;
    }
    for (const auto& [object, components] : ComponentsByObject(*componentInstanceDescriptors)) {
        for (const Ref<SceneComponent>& component : components) {
            // The lookup is by the component's exact type. A component that matched only through a
            // base type has no entry of its own and gets no group.
            const auto descriptors = componentInstanceDescriptors->find(&component->Type());
            if (descriptors == componentInstanceDescriptors->end()) continue;
            auto group = std::make_shared<SceneComponentCategoryGroup>(*object, *component);
            for (const auto& descriptor : descriptors->second) {
                group->AddMember(MemberInstanceUtilities::Create(descriptor, component));
            }
            if (!group->MemberInstances().empty()) groups.push_back(std::move(group));
        }
    }
    return true;
}

// The template bodies live in this source file, so each mark that a provider uses must be
// instantiated here; a provider with a new mark would otherwise fail to link.
template class StaticClassMemberProviderBase<Attributes::AppInfoAttribute>;
template class StaticClassMemberProviderBase<ShowInDebugWindowAttribute>;
template class SceneMemberProviderBase<ShowInDebugWindowAttribute>;

// The instance is dereferenced at once and must not be null. The mask picks whose members are
// listed, while the default title comes from the object's own type.
InstanceDataProvider::InstanceDataProvider(Ref<Object> instance, const TypeInfo* instanceTypeMask, std::string name)
    : instance(instance),
      instanceType(instanceTypeMask ? instanceTypeMask : &TypeInfo::Of(*instance)),
      title(std::move(name)) {
    const TypeInfo& own = TypeInfo::Of(*instance);
    if (!DerivesFrom(own, *instanceType)) {
        throw std::invalid_argument(fmt::format("{} must inherit from {}!", own.Name(), instanceType->Name()));
    }
    if (title.empty()) title = own.Name();
}

bool InstanceDataProvider::TryGetMembers(MemberGroups& groups) {
    std::vector<Models::MemberInstancePtr> fields;
    std::vector<Models::MemberInstancePtr> methods;
    // Asks for instance members of the masking type only, so static ones do not appear. Fields and
    // methods are sorted apart below, and a kind with no members gets no group.
    const auto descriptors = MemberDescriptorUtilities::GetDynamicDebugMembers(*instanceType, MemberSelection::Instance,
                                                                               &InstanceDebugInfo::Tag);
    for (const auto& descriptor : descriptors) {
        auto bound = MemberInstanceUtilities::Create(descriptor, instance);
        (dynamic_cast<const Models::IMethodInstance*>(bound.get()) ? methods : fields).push_back(std::move(bound));
    }
    groups.clear();
    if (!fields.empty()) groups.push_back(std::make_shared<MemberGroup>("Fields", std::move(fields)));
    if (!methods.empty()) groups.push_back(std::make_shared<MemberGroup>("Methods", std::move(methods)));
    return true;
}

}  // namespace Pellimore::DebugWindow
