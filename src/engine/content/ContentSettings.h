#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ContentSettings {
    /// Each holds a catalogue.json and its packs. A later folder's files hide an earlier one's.
    std::vector<std::filesystem::path> folders;
    /// For trying out downloads: when set, only shared packs count as being beside the game, and the scenes' packs
    /// are fetched from here.
    std::string remoteUrl;
};
