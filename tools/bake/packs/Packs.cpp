#include "bake/packs/Packs.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "bake/frame/Files.h"
#include "bake/frame/Parallel.h"
#include "bake/frame/Yaml.h"
#include "bake/packs/Zip.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const std::string SettingsPath = "settings/_packs.yaml";
const std::string SharedPrefix = "shared-";

/// `claim` is a scene's name or, with a slash in it, the start of a path.
bool Covers(const std::string& claim, const std::string& path) {
    if (claim.find('/') != std::string::npos) return path.starts_with(claim);
    return path == "scenes/" + claim + ".json" || path.find('/' + claim + '/') != std::string::npos;
}

/// What nobody claims is shared. It is split by kind, so that a changed picture does not repack the music.
std::string PackOf(const std::string& path, const Yaml& packs) {
    for (const auto& [name, claims] : packs.Entries()) {
        const auto covers = [&](const Yaml& claim) { return Covers(claim.As<std::string>(), path); };
        if (std::ranges::any_of(claims.Items(), covers)) return name;
    }
    return SharedPrefix + path.substr(0, path.find('/'));
}

/// A pack's entry in the catalogue. `contents` lets the next bake see that it need not write the pack again.
Json WritePack(const std::string& name, const Outputs& files, const Json& earlier, const Cache& cache,
               const fs::path& folder) {
    const fs::path path = folder / (name + ".zip");
    const std::string contents = Digest(Json(files).dump());
    if (earlier.value("contents", "") == contents && exists(path) && earlier.at("size") == file_size(path))
        return earlier;

    // Should this bake be interrupted, no catalogue must be left that vouches for the old pack.
    fs::remove(folder / "catalogue.json");
    std::map<std::string, std::string> bytesByPath;
    Json paths = Json::array();
    for (const auto& [file, digest] : files) {
        bytesByPath[file] = cache.Load(digest);
        paths.push_back(file);
    }
    WriteZip(path, bytesByPath);
    return {{"size", file_size(path)},
            {"sha256", Digest(ReadFile(path))},
            {"shared", name.starts_with(SharedPrefix)},
            {"contents", contents},
            {"files", paths}};
}

Json ReadEarlierPacks(const fs::path& folder) {
    const Json catalogue = Json::parse(TryReadFile(folder / "catalogue.json").value_or(""), nullptr, false);
    return catalogue.contains("packs") ? catalogue["packs"] : Json::object();
}

}  // namespace

void WritePacks(const Outputs& outputs, const Sources& sources, const Cache& cache, const fs::path& folder) {
    const Yaml settings = Yaml::Parse(sources.Find(SettingsPath).value_or(""), sources.Locate(SettingsPath));
    settings.AllowOnly({"baseUrl", "packs"});
    std::map<std::string, Outputs> packs;
    for (const auto& output : outputs) packs[PackOf(output.first, settings["packs"])].insert(output);

    fs::create_directories(folder);
    const Json earlier = ReadEarlierPacks(folder);
    std::map<std::string, Json> entries;
    for (const auto& [name, files] : packs) entries[name] = earlier.value(name, Json::object());
    ParallelFor(packs.size(), [&](size_t index) {
        const auto& [name, files] = *std::next(packs.begin(), static_cast<ptrdiff_t>(index));
        entries.at(name) = WritePack(name, files, entries.at(name), cache, folder);
    });
    for (const auto& pack : earlier.items()) {
        if (!packs.contains(pack.key())) fs::remove(folder / (pack.key() + ".zip"));
    }
    UpdateFile(folder / "catalogue.json", Json{{"baseUrl", settings["baseUrl"].Or("")}, {"packs", entries}}.dump(1));
}

}  // namespace Bake
