/*
 * Keeps a bounded history of the log and finds the members that carry a given debug mark. Log
 * entries arrive through the listener, are stored, and are then passed on to the history's own
 * event. The mapping scans the type registry on the first request for a key and answers later ones
 * from its maps, so types registered after that scan do not appear in that answer.
 */
#include "devtools/service/RecordingDebugService.h"

#include "engine/reflect/TypeRegistry.h"

namespace Pellimore::DebugWindow {
namespace {

/// The mark, when the member carries one of that class.
const IDebugInfo* MarkOf(const MemberInfo& member, std::type_index attribute) {
    // The class must match exactly: an attribute derived from the one asked for is passed over. A
    // match that is not an IDebugInfo also gives null.
    for (const auto& each : member.Attributes()) {
        const Attribute& held = *each;
        if (std::type_index(typeid(held)) == attribute) return dynamic_cast<const IDebugInfo*>(&held);
    }
    return nullptr;
}

/// Only the members that the type describes itself, so that a base's are not listed twice.
bool IsOwn(const TypeInfo& type, const MemberInfo* member) {
    return !type.Base() || std::ranges::find(type.Base()->Members(), member) == type.Base()->Members().end();
}

}  // namespace

LogHistoryService::LogHistoryService(int logHistoryLength)
    : capacity(static_cast<std::size_t>(std::max(logHistoryLength, 1))),
      listener([this](const LogEntry& entry) { Record(entry); }) {}

void LogHistoryService::Record(const LogEntry& entry) {
    // Makes room before adding: with a capacity of 3, A B C followed by D leaves B C D.
    if (messages.size() == capacity) messages.erase(messages.begin());
    messages.push_back({entry.message, entry.stackTrace, LevelOf(entry.kind)});
    // Listeners get a reference into the list, which a later message can move or erase, so one
    // that keeps the message must copy it.
    logReceived.Invoke(messages.back());
}

const IDebugAttributeMapping::StaticMembers* ReflectionAttributeMapping::GetStaticMembersForAttribute(
    std::type_index attribute, const TypeInfo* /*typeImplements*/) {
    if (const auto found = staticMembers.find(attribute); found != staticMembers.end()) return &found->second;
    // The entry is made before the scan, so a mark that nothing carries is remembered as empty.
    // Map entries do not move on insertion, so pointers returned earlier stay good.
    StaticMembers& members = staticMembers[attribute];
    for (const auto& [name, type] : TypeRegistry::Get().All()) {
        for (const MemberInfo* member : type->Members()) {
            const IDebugInfo* mark = MarkOf(*member, attribute);
            if (!mark || !member->IsStatic() || !IsOwn(*type, member)) continue;
            const auto modifiers = MemberDescriptorUtilities::ModifiersOf(*member);
            auto descriptor = dynamic_cast<const FieldInfo*>(member)
                                  ? MemberDescriptorUtilities::CreateValueDescriptor(*type, member, mark, modifiers)
                                  : MemberDescriptorUtilities::CreateMethodDescriptor(*type, member, mark, modifiers);
            members[type].push_back(MemberInstanceUtilities::Create(descriptor, nullptr));
        }
    }
    return &members;
}

const IDebugAttributeMapping::InstanceDescriptors* ReflectionAttributeMapping::GetInstanceDescriptorsForAttribute(
    std::type_index attribute, const TypeInfo* typeImplements) {
    // The filter type is part of the key because it changes the result; null means no filter.
    const auto key = std::pair(attribute, typeImplements);
    if (const auto found = instanceDescriptors.find(key); found != instanceDescriptors.end()) return &found->second;
    InstanceDescriptors& descriptors = instanceDescriptors[key];
    for (const auto& [name, type] : TypeRegistry::Get().All()) {
        if (typeImplements && !DerivesFrom(*type, *typeImplements)) continue;
        for (const MemberInfo* member : type->Members()) {
            const IDebugInfo* mark = MarkOf(*member, attribute);
            // Unlike the static scan, this keeps inherited members, so each type's entry is
            // complete without looking at its base.
            if (!mark || member->IsStatic()) continue;
            const auto modifiers = MemberDescriptorUtilities::ModifiersOf(*member);
            auto descriptor = dynamic_cast<const FieldInfo*>(member)
                                  ? MemberDescriptorUtilities::CreateValueDescriptor(*type, member, mark, modifiers)
                                  : MemberDescriptorUtilities::CreateMethodDescriptor(*type, member, mark, modifiers);
            descriptors[type].push_back(std::move(descriptor));
        }
    }
    return &descriptors;
}

}  // namespace Pellimore::DebugWindow
