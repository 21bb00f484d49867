/*
 * Reads a catalogue from JSON and checks each pack's entry before anything can use it. One bad
 * entry throws, so no partly read catalogue is returned.
 */
#include "engine/content/Catalogue.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

constexpr size_t DigestLength = 64;

bool IsPlainName(std::string_view name) {
    const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    return !name.empty() && std::ranges::all_of(name, isPlain);
}

bool StaysInside(const std::filesystem::path& path) {
    // A path is iterated by its components, so "a/../b" is refused while "a..b" passes.
    return path.is_relative() && std::ranges::count(path, "..") == 0;
}

PackInfo ReadPack(const std::string& name, const nlohmann::json& entry) {
    const auto refuse = [&] { throw std::runtime_error(fmt::format("the entry of pack '{}' is not valid", name)); };
    // Tested before it is read: a size written as a number too large for a whole one cannot be converted.
    if (!entry.at("size").is_number_unsigned()) refuse();
    // A missing key or a value of the wrong type throws from the JSON library itself.
    PackInfo pack{name, entry.at("size"), entry.at("sha256"), entry.at("shared"), entry.at("files")};
    // The name becomes part of a file name, so separators and dots are refused in it.
    if (!IsPlainName(name) || !IsPlainName(pack.sha256) || pack.sha256.size() != DigestLength || pack.size == 0 ||
        !std::ranges::all_of(pack.files, StaysInside)) {
        refuse();
    }
    return pack;
}

}  // namespace

Catalogue Catalogue::Parse(std::string_view json) {
    const auto document = nlohmann::json::parse(json);
    Catalogue catalogue{document.at("baseUrl")};
    // The library keeps object keys sorted, so packs come in order of name, not of the text.
    for (const auto& pack : document.at("packs").items()) catalogue.packs.push_back(ReadPack(pack.key(), pack.value()));
    return catalogue;
}
