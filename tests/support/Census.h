#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

/// What the game is made of against what its content holds: the kinds of component that no scene or template
/// places, and the sounds and terms that the code or the content names but that are not there. Reads the baked
/// content of the running game, leaving out the fixtures of `projectFolder`, and the code under `codeFolder`, which
/// is the project's src/ unless given.
class Census {
public:
    /// Component types that no scene or template places, each with the reason why.
    static const std::map<std::string, std::string>& Unplaced();

    struct Placements {
        std::set<std::string> placed;
        std::vector<std::string> unplaced;          ///< And not among `Unplaced()`.
        std::vector<std::string> listedButPlaced;   ///< Among `Unplaced()`, yet placed.
        std::vector<std::string> listedButUnknown;  ///< Among `Unplaced()`, but not a component that data can place.
    };

    struct Names {
        int sounds = 0;
        int terms = 0;
        std::vector<std::string> missing;  ///< "sound NAME in FILE" or "term NAME in FILE".
    };

    explicit Census(std::filesystem::path projectFolder, std::filesystem::path codeFolder = {});

    Placements Components() const;
    Names SoundsAndTerms() const;

private:
    struct Content {
        std::string file;
        std::string path;  ///< Of a scene, template or data asset, as `ContentFiles` knows it.
    };

    std::vector<Content> GameContent() const;
    std::set<std::string> FixtureNames() const;

    std::filesystem::path projectFolder;
    std::filesystem::path codeFolder;
};
