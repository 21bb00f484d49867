/*
 * Compares what the code and the content name with what is really there. One check gathers the
 * component types placed by scenes and templates and sets them against the type registry and the
 * list of exceptions. The other collects string literals from the sources and text values from the
 * content, picks those shaped like a sound, event or term, and looks each up. Both take their
 * content from GameContent(), which leaves out test fixtures, and read it through ContentFiles, so
 * an engine run must be up before either is called.
 */
#include "support/Census.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/assets/ContentFiles.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    // A file that cannot be opened gives an empty string, not an error.
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Tells the quote in 1'000 from one that opens a character literal. Hex digits on both sides are
// not enough: in u8'a' the quote stands between 8 and a, but another quote follows two places on,
// so it is no separator.
bool IsDigitSeparator(const std::string& code, std::size_t i) {
    return i > 0 && i + 1 < code.size() && std::isxdigit(code[i - 1]) && std::isxdigit(code[i + 1]) &&
           (i + 2 >= code.size() || code[i + 2] != '\'');
}

/// The string literals of C++ source, without those in comments. Raw strings are left out: they hold shaders and
/// documents, not names.
std::vector<std::string> StringLiterals(const std::string& code) {
    std::vector<std::string> literals;
    // Comments, raw strings and character literals are tried before plain strings, so that a
    // double quote inside them does not open a literal. Each branch leaves i on the last character
    // it used, and the loop's own step moves past it.
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code.compare(i, 2, "//") == 0) {
            i = code.find('\n', i);
            if (i == std::string::npos) break;
        } else if (code.compare(i, 2, "/*") == 0) {
            // The search starts behind the opening mark, so that its star cannot also serve as the
            // end of the comment.
            i = code.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else if (code.compare(i, 2, "R\"") == 0 && (i == 0 || !std::isalnum(code[i - 1]))) {
            const std::size_t open = code.find('(', i);
            if (open == std::string::npos) break;
            // For R"x(text)x" the delimiter is the x between the quote and the bracket, so the end
            // to look for is )x" and a plain quote within the text does not stop the scan.
            const std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
            i = code.find(close, open);
            if (i == std::string::npos) break;
            i += close.size() - 1;
        } else if (code[i] == '\'' && !IsDigitSeparator(code, i)) {
            for (++i; i < code.size() && code[i] != '\''; ++i) {
                if (code[i] == '\\') ++i;
            }
        } else if (code[i] == '"') {
            std::string literal;
            for (++i; i < code.size() && code[i] != '"'; ++i) {
                // The backslash is dropped and the next character kept as it is, so an escaped
                // quote does not end the literal, and \n becomes a plain n.
                if (code[i] == '\\') ++i;
                literal += code[i];
            }
            literals.push_back(literal);
        }
    }
    return literals;
}

// Takes text values at any depth; map keys are not collected.
void CollectTexts(const Value& value, std::vector<std::string>& texts) {
    if (value.IsText()) texts.push_back(value.AsText());
    if (value.IsList()) {
        for (const Value& each : value.AsList()) CollectTexts(each, texts);
    }
    if (value.IsMap()) {
        for (const auto& [key, each] : value.AsMap()) CollectTexts(each, texts);
    }
}

/// The component types that a scene or template puts on its objects, or presets for those added while it runs.
void CollectComponents(const Value& value, std::set<std::string>& types) {
    if (value.IsList()) {
        for (const Value& each : value.AsList()) CollectComponents(each, types);
    }
    if (!value.IsMap()) return;
    for (const auto& [key, each] : value.AsMap()) {
        if ((key == "components" || key == "presets") && each.IsMap()) {
            // Whatever follows a # is cut off, so "Light#2" counts as "Light"; a key without one
            // is kept whole. The fields of a component are not searched further.
            for (const auto& [type, fields] : each.AsMap()) types.insert(type.substr(0, type.find('#')));
        } else {
            CollectComponents(each, types);
        }
    }
}

// In a sorted set, the names that begin with the piece stand together from its lower bound on, so
// looking at that one name is enough.
bool IsPrefixOfAny(const std::string& piece, const std::set<std::string>& names) {
    const auto next = names.lower_bound(piece);
    return next != names.end() && next->starts_with(piece);
}

std::set<std::string> Listed(const std::string& folder) {
    const std::vector<std::string> names = ContentFiles::Get().List(folder, ".json");
    return {names.begin(), names.end()};
}

}  // namespace

// The default reads the member projectFolder, not the parameter, which has been moved from by
// then. This relies on projectFolder being declared before codeFolder.
Census::Census(fs::path project, fs::path code)
    : projectFolder(std::move(project)), codeFolder(code.empty() ? projectFolder / "src" : std::move(code)) {}

std::set<std::string> Census::FixtureNames() const {
    std::set<std::string> names;
    const fs::path fixtures = projectFolder / "tests" / "content", real = projectFolder / "content";
    if (!fs::exists(fixtures)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(fixtures)) {
        fs::path relative = fs::relative(entry.path(), fixtures);
        // A fixture with a counterpart at the same place under content/ is not listed, so that
        // game asset is still checked.
        if (entry.path().extension() != ".yaml" || fs::exists(real / relative)) continue;
        // The name takes the baked form, such as "scenes/Yard.json" for scenes/Yard.yaml, to match
        // the paths that GameContent() compares it with.
        names.insert(relative.replace_extension(".json").generic_string());
    }
    return names;
}

std::vector<Census::Content> Census::GameContent() const {
    const std::set<std::string> fixtures = FixtureNames();
    std::vector<Content> content;
    for (const std::string folder : {"scenes", "templates", "data"}) {
        for (const std::string& name : ContentFiles::Get().List(folder, ".json")) {
            const std::string path = folder + "/" + name + ".json";
            // The first part is the source file to name in reports, the second the baked file to
            // read.
            if (!fixtures.contains(path)) content.push_back({"content/" + folder + "/" + name + ".yaml", path});
        }
    }
    return content;
}

Census::Placements Census::Components() const {
    Placements result;
    for (const Content& each : GameContent()) {
        if (!each.path.starts_with("data/")) CollectComponents(ContentFiles::Get().ReadJson(each.path), result.placed);
    }
    std::set<std::string> placeable;
    for (const auto& [name, type] : TypeRegistry::Get().All()) {
        if (type->IsNamed("SceneComponent") && type->CanCreate()) placeable.insert(name);
    }
    for (const std::string& name : placeable) {
        if (!result.placed.contains(name) && !Unplaced().contains(name)) result.unplaced.push_back(name);
    }
    // The exceptions are checked in the other direction too, so an entry is reported once its type
    // is gone or has been placed after all.
    for (const auto& [name, reason] : Unplaced()) {
        if (!placeable.contains(name)) result.listedButUnknown.push_back(name);
        if (result.placed.contains(name)) result.listedButPlaced.push_back(name);
    }
    return result;
}

Census::Names Census::SoundsAndTerms() const {
    std::vector<std::pair<std::string, std::string>> named;  // Each text, and where it stands.
    for (const auto& entry : fs::recursive_directory_iterator(codeFolder)) {
        const fs::path extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        // Taken relative to the parent, so that reports keep the code folder's own name, as in
        // src/app/App.cpp.
        const std::string file = fs::relative(entry.path(), codeFolder.parent_path()).generic_string();
        for (std::string& literal : StringLiterals(ReadFile(entry.path())))
            named.emplace_back(std::move(literal), file);
    }
    for (const Content& each : GameContent()) {
        std::vector<std::string> texts;
        CollectTexts(ContentFiles::Get().ReadJson(each.path), texts);
        for (std::string& text : texts) named.emplace_back(std::move(text), each.file);
    }

    const std::set<std::string> groups = Listed("sound/groups"), events = Listed("sound/events");
    std::set<std::string> terms, categories;
    const Value table = ContentFiles::Get().ReadJson("terms/table.json");
    for (const auto& [term, texts] : table["terms"].AsMap()) {
        terms.insert(term);
        // "Menu/Play" gives the category "Menu". Only texts that begin with a known category are
        // later treated as terms.
        categories.insert(term.substr(0, term.find('/')));
    }
    std::set<std::string> members;
    for (const auto& [name, type] : TypeRegistry::Get().All()) {
        // Names of reflected members, such as a field playOnStart, can look like sound events and
        // must not be reported as missing ones.
        for (const MemberInfo* member : type->Members()) members.emplace(member->Name());
    }

    // Each pattern has to match the whole text: "playHorn" has the form of an event, "player" does
    // not. A term may end at its slash, which lets through the first half of a name put together
    // at run time.
    static const std::regex sound("cgv_[a-z0-9_]+"), event("(play|stop)[A-Z][A-Za-z0-9]*"), term("([A-Za-z]+)/\\w*");
    Names result;
    std::set<std::string> reported;
    const auto check = [&](const std::string& kind, const std::string& name, const std::string& file, bool present) {
        // A name missing several times in one file is listed once, though each use still adds to
        // the counts.
        if (!present && reported.insert(kind + name + file).second) {
            result.missing.push_back(kind + " " + name + " in " + file);
        }
    };
    std::smatch match;
    for (const auto& [text, file] : named) {
        if (std::regex_match(text, sound)) {
            ++result.sounds;
            // A text that only begins the name of a group also passes, since the rest may be added
            // at run time.
            check("sound", text, file,
                  groups.contains(text) || IsPrefixOfAny(text, groups) ||
                      ContentFiles::Get().Contains("sound/" + text + ".ogg"));
        } else if (std::regex_match(text, event) && !members.contains(text)) {
            ++result.sounds;
            check("sound event", text, file, events.contains(text));
        } else if (std::regex_match(text, match, term) && categories.contains(match[1])) {
            ++result.terms;
            check("term", text, file, terms.contains(text) || (text.ends_with('/') && IsPrefixOfAny(text, terms)));
        }
    }
    return result;
}
