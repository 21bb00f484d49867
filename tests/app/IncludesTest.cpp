#include <fstream>
#include <regex>
#include <set>

#include <gmock/gmock.h>

// Reads the source tree itself: every include points towards the top of src/CMakeLists.txt's list of libraries,
// and within the engine towards the front of its core, and each outside library is included only in the folders
// that wrap it, but for the exceptions that docs/architecture.md lists.
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

const fs::path SourceRoot = CINDERGROVE_SOURCE_DIR;

/// The engine's core folders, each building on those before it; the engine's other folders build on all of them.
const std::vector<std::string> EngineCore = {"math",     "base",      "reflect", "events",
                                             "routines", "injection", "assets",  "scene"};

/// An include, as "from -> to" with both paths relative to src/.
using Include = std::pair<std::string, std::string>;

std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

/// The libraries in the order that src/CMakeLists.txt declares them.
std::vector<std::string> LibraryOrder() {
    static const std::regex declaration(R"(^add_folder_library\((\w+))");
    std::vector<std::string> order;
    std::smatch match;
    for (const std::string& line : ReadLines(SourceRoot / "src/CMakeLists.txt")) {
        if (std::regex_search(line, match, declaration)) order.push_back(match[1]);
    }
    return order;
}

/// Where `name` stands in `list`, or -1.
int IndexOf(const std::vector<std::string>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::vector<std::string> Folders(const std::string& path) {
    std::vector<std::string> parts;
    for (const fs::path& part : fs::path(path)) parts.push_back(part.string());
    return parts;
}

/// Whether an include from one file to another, both relative to src/, points the other way.
bool PointsUp(const std::vector<std::string>& libraries, const std::string& from, const std::string& to) {
    const std::vector<std::string> source = Folders(from);
    const std::vector<std::string> target = Folders(to);
    const int sourceLibrary = IndexOf(libraries, source[0]);
    const int targetLibrary = IndexOf(libraries, target[0]);
    if (targetLibrary > sourceLibrary) return true;
    if (source[0] != "engine" || target[0] != "engine" || source.size() < 3 || target.size() < 3) return false;
    const int sourceCore = IndexOf(EngineCore, source[1]);
    const int targetCore = IndexOf(EngineCore, target[1]);
    return sourceCore >= 0 && (targetCore < 0 || targetCore > sourceCore);
}

/// Calls `use` with each file under src/, relative to it, and each name that it includes in the form of `include`.
void ForEachInclude(const std::regex& include, const std::function<void(const std::string&, const std::string&)>& use) {
    std::smatch match;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourceRoot / "src")) {
        if (!entry.is_regular_file()) continue;
        const std::string from = entry.path().lexically_relative(SourceRoot / "src").string();
        for (const std::string& line : ReadLines(entry.path())) {
            if (std::regex_search(line, match, include)) use(from, match[1]);
        }
    }
}

/// Every include under src/ that points the other way.
std::set<Include> UpwardIncludes() {
    const std::vector<std::string> libraries = LibraryOrder();
    std::set<Include> found;
    ForEachInclude(std::regex(R"re(^#include "([^"]+)")re"), [&](const std::string& from, const std::string& to) {
        if (PointsUp(libraries, from, to)) found.emplace(from, to);
    });
    return found;
}

/// The table under the heading `section` of docs/architecture.md, as pairs of the name in backticks in a row's
/// first cell and each name in backticks in its second.
std::set<Include> ReadTable(const std::string& section) {
    static const std::regex quoted("`([^`]+)`");
    std::set<Include> listed;
    bool inSection = false;
    for (const std::string& line : ReadLines(SourceRoot / "docs/architecture.md")) {
        if (line.starts_with("## ")) inSection = line == "## " + section;
        if (!inSection || !line.starts_with("| `")) continue;
        const std::size_t secondCell = line.find('|', 1);
        const std::size_t thirdCell = line.find('|', secondCell + 1);
        const std::string first = line.substr(1, secondCell - 1);
        const std::string second = line.substr(secondCell + 1, thirdCell - secondCell - 1);
        std::smatch key;
        if (!std::regex_search(first, key, quoted)) continue;
        for (std::sregex_iterator name(second.begin(), second.end(), quoted); name != std::sregex_iterator(); ++name) {
            listed.emplace(key[1], (*name)[1]);
        }
    }
    return listed;
}

/// Includes of a listed library, as "file -> header", from a folder that the table does not name for it.
std::set<Include> StrayLibraryIncludes(const std::set<Include>& wrappers) {
    std::set<Include> stray;
    ForEachInclude(std::regex("^#include <([^>]+)>"), [&](const std::string& from, const std::string& header) {
        bool listed = false, allowed = false;
        for (const auto& [prefix, folder] : wrappers) {
            if (!header.starts_with(prefix)) continue;
            listed = true;
            allowed = allowed || from.starts_with(folder + "/");
        }
        if (listed && !allowed) stray.emplace(from, header);
    });
    return stray;
}

std::vector<std::string> Describe(const std::set<Include>& includes) {
    std::vector<std::string> lines;
    for (const auto& [from, to] : includes) lines.push_back(from + " -> " + to);
    return lines;
}

TEST(IncludesTest, LibrariesAreReadFromTheBuild) {
    const std::vector<std::string> libraries = LibraryOrder();
    EXPECT_EQ(IndexOf(libraries, "engine"), 0);
    EXPECT_EQ(IndexOf(libraries, "app"), static_cast<int>(libraries.size()) - 1);
    EXPECT_LT(IndexOf(libraries, "trains"), IndexOf(libraries, "world"));
}

TEST(IncludesTest, TellsTheWayOfAnInclude) {
    const std::vector<std::string> libraries = LibraryOrder();
    struct Case {
        const char* from;
        const char* to;
        bool up;
    };
    const Case cases[] = {
        {"world/a/A.cpp", "trains/b/B.h", false},
        {"trains/a/A.cpp", "world/b/B.h", true},
        {"trains/a/A.cpp", "trains/b/B.h", false},
        {"engine/scene/A.cpp", "engine/math/B.h", false},
        {"engine/math/A.h", "engine/scene/B.h", true},
        {"engine/scene/A.h", "engine/render/B.h", true},
        {"engine/render/A.cpp", "engine/audio/B.h", false},
        {"engine/Runtime.cpp", "engine/render/B.h", false},
        {"core/a/A.cpp", "app/App.h", true},
    };
    for (const Case& c : cases) EXPECT_EQ(PointsUp(libraries, c.from, c.to), c.up) << c.from << " -> " << c.to;
}

TEST(IncludesTest, OnlyTheListedIncludesPointTheOtherWay) {
    const std::set<Include> found = UpwardIncludes();
    const std::set<Include> listed = ReadTable("Includes that point the other way");
    EXPECT_THAT(listed, testing::Not(IsEmpty())) << "docs/architecture.md lists none";
    std::set<Include> unlisted, stale;
    std::ranges::set_difference(found, listed, std::inserter(unlisted, unlisted.end()));
    std::ranges::set_difference(listed, found, std::inserter(stale, stale.end()));
    EXPECT_THAT(Describe(unlisted), IsEmpty())
        << "point the other way: list them in docs/architecture.md, or turn them";
    EXPECT_THAT(Describe(stale), IsEmpty()) << "docs/architecture.md lists includes that are gone";
    for (const auto& [from, to] : found) EXPECT_TRUE(from.ends_with(".cpp")) << from << " -> " << to << " in a header";
}

TEST(IncludesTest, EachLibraryIsIncludedOnlyWhereItIsWrapped) {
    const std::set<Include> wrappers = ReadTable("Where the libraries are included");
    EXPECT_THAT(wrappers, testing::Contains(Include("SDL.h", "engine/platform")));
    EXPECT_THAT(Describe(StrayLibraryIncludes(wrappers)), IsEmpty())
        << "include these libraries only where docs/architecture.md says, or wrap them there";
}

TEST(IncludesTest, ALibraryOutsideItsFolderIsFound) {
    const std::set<Include> onlyInTheMenu = {{"SDL.h", "frontend/menu"}, {"GLES3/", "frontend/menu"}};
    EXPECT_THAT(Describe(StrayLibraryIncludes(onlyInTheMenu)),
                testing::IsSupersetOf({"engine/platform/Window.cpp -> SDL.h"}));
}

}  // namespace
