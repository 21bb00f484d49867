#pragma once

#include <deque>
#include <optional>

#include "devtools/members/DataProviders.h"

namespace Pellimore::DebugWindow {

/// Keeps the last messages of the log.
class LogHistoryService : public ILogHistory {
public:
    explicit LogHistoryService(int logHistoryLength);

    int Count() const override { return static_cast<int>(messages.size()); }
    const std::vector<LogMessage>& Messages() const override { return messages; }
    Event<const LogMessage&>& LogReceived() override { return logReceived; }

private:
    void Record(const LogEntry& entry);

    std::size_t capacity;
    std::vector<LogMessage> messages;
    Event<const LogMessage&> logReceived;
    LogListener listener;  ///< Last, so that it goes first.
};

/// Finds marked members in every registered type, once for each mark.
class ReflectionAttributeMapping : public IDebugAttributeMapping {
public:
    const StaticMembers* GetStaticMembersForAttribute(std::type_index attribute,
                                                      const TypeInfo* typeImplements) override;
    const InstanceDescriptors* GetInstanceDescriptorsForAttribute(std::type_index attribute,
                                                                  const TypeInfo* typeImplements) override;

private:
    std::map<std::type_index, StaticMembers> staticMembers;
    std::map<std::pair<std::type_index, const TypeInfo*>, InstanceDescriptors> instanceDescriptors;
};

/// A debug service that records the log and maps the marks, for a window that developers open.
class RecordingDebugService : public IDebugService {
public:
    explicit RecordingDebugService(int logHistoryLength) : history(logHistoryLength) {}

    ILogHistory& LogHistory() override { return history; }
    bool TryGetAttributeMapping(IDebugAttributeMapping*& mapping) override {
        mapping = &attributes;
        return true;
    }

private:
    LogHistoryService history;
    ReflectionAttributeMapping attributes;
};

}  // namespace Pellimore::DebugWindow
