#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Global.h"
#include "engine/reflect/Value.h"

/// Somewhere that baked content comes from. Paths look like "models/props/lamp.glb".
class IFileSource {
public:
    virtual ~IFileSource() = default;

    virtual bool Contains(const std::string& path) const = 0;
    /// The bytes of a file that it contains. Throws `DataError` when they cannot be read.
    virtual std::string Read(const std::string& path) const = 0;
    virtual std::vector<std::string> Paths() const = 0;
};

class MemoryFiles final : public IFileSource {
public:
    void Add(const std::string& path, std::string bytes) { files[path] = std::move(bytes); }

    bool Contains(const std::string& path) const override { return files.contains(path); }
    std::string Read(const std::string& path) const override { return files.at(path); }
    std::vector<std::string> Paths() const override;

private:
    std::map<std::string, std::string> files;
};

/// All the baked content on the device. A source mounted later hides those before it.
class ContentFiles : public Global<ContentFiles> {
public:
    explicit ContentFiles(std::vector<std::shared_ptr<IFileSource>> sources) : sources(std::move(sources)) {}

    void Mount(std::shared_ptr<IFileSource> source) { sources.push_back(std::move(source)); }
    void MountBeneath(std::shared_ptr<IFileSource> source) { sources.insert(sources.begin(), std::move(source)); }
    void Unmount(const std::shared_ptr<IFileSource>& source) { std::erase(sources, source); }

    bool Contains(const std::string& path) const { return FindSource(path) != nullptr; }
    // These throw `DataError` for a file that is missing or damaged.
    std::string Read(const std::string& path) const;
    Value ReadJson(const std::string& path) const;

    /// The sorted names of the files under `folder` with that extension: List("scenes", ".json") gives "MainMenu".
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    const IFileSource* FindSource(const std::string& path) const;

    std::vector<std::shared_ptr<IFileSource>> sources;
};
