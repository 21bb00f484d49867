#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct PackInfo {
    std::string FileName() const { return name + ".zip"; }

    std::string name;
    std::uint64_t size = 0;
    std::string sha256;
    bool isShared = false;  ///< Any scene may need it, so it comes with the game.
    std::vector<std::string> files;
};

/// What the baker wrote about a folder of packs.
struct Catalogue {
    /// Throws if the text is damaged, or if a name in it could lead outside its folder or pack.
    static Catalogue Parse(std::string_view json);

    std::string baseUrl;  ///< Where packs can be fetched; may be empty.
    std::vector<PackInfo> packs;
};
