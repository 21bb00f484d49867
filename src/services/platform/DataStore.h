/*
 * Keeps string pairs in memory behind two interfaces, one for reading and writing by key and one
 * that only reads. Both look at the same map, so a write through the first shows at once through
 * the second.
 */
#pragma once

#include <map>
#include <string>

class IDataStore {
public:
    virtual ~IDataStore() = default;
    /// Empty when there is no such key.
    virtual std::string Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, std::string value) = 0;
};

class IReadOnlyDataStore {
public:
    virtual ~IReadOnlyDataStore() = default;
    virtual const std::map<std::string, std::string>& Items() const = 0;
    virtual bool TryGetValue(const std::string& key, std::string& value) const = 0;
};

class DataStore : public IDataStore, public IReadOnlyDataStore {
public:
    // The check comes first because `at` throws for a missing key.
    std::string Get(const std::string& key) const override { return meta.contains(key) ? meta.at(key) : ""; }
    void Set(const std::string& key, std::string value) override { meta[key] = std::move(value); }
    const std::map<std::string, std::string>& Items() const override { return meta; }
    void Clear() { meta.clear(); }

    bool TryGetValue(const std::string& key, std::string& value) const override {
        // A miss overwrites `value` with empty text; the result tells it from a stored empty
        // value.
        value = Get(key);
        return meta.contains(key);
    }

private:
    std::map<std::string, std::string> meta;
};
