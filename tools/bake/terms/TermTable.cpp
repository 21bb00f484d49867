/*
 * Bakes the list of languages and the term files into one JSON table, where a term is a list of
 * texts in the order of the languages. BakeTerms does the whole job when it is given the languages
 * file and returns at once for any other path. The languages are read first, because ReadTerm
 * walks them to place each text and to tell which may be missing.
 */
#include "bake/terms/TermTable.h"

#include "bake/frame/Files.h"
#include "bake/frame/Job.h"
#include "bake/frame/Json.h"

namespace Bake {
namespace {

const std::string Folder = "terms/";
const std::string LanguagesPath = Folder + "languages.yaml";

Yaml ReadLanguage(const Yaml& language) {
    language.AllowOnly({"name", "code", "enabled", "rightToLeft"});
    return Yaml::Map({
        {"name", Yaml::Quoted(language["name"].As<std::string>())},
        {"code", Yaml::Quoted(language["code"].As<std::string>())},
        {"enabled", Yaml::Plain(fmt::to_string(language["enabled"].Or(true)))},
        {"rightToLeft", Yaml::Plain(fmt::to_string(language["rightToLeft"].Or(false)))},
    });
}

/// One text for each language. A language that is not enabled may lack its own, and then has the first one's.
Yaml ReadTerm(const Yaml& term, const std::vector<Yaml>& languages) {
    // A bare scalar is one text for every language: with three languages, "OK" becomes a list of
    // three.
    if (term.IsScalar()) return Yaml::List(std::vector(languages.size(), Yaml::Quoted(term.As<std::string>())));
    std::vector<std::string> codes;
    std::vector<Yaml> texts;
    for (const Yaml& language : languages) {
        const Yaml text = term[codes.emplace_back(language["code"].As<std::string>())];
        // The first language is never excused, as there is no earlier text to borrow. ReadLanguage
        // has already filled in "enabled", so it needs no default here.
        const bool isExcused = !text && !texts.empty() && !language["enabled"].As<bool>();
        texts.push_back(isExcused ? texts.front() : Yaml::Quoted(text.As<std::string>()));
    }
    term.AllowOnly({codes.begin(), codes.end()});
    return Yaml::List(std::move(texts));
}

}  // namespace

void BakeTerms(Job& job) {
    if (job.Path() != LanguagesPath) return;
    const Yaml source = job.ReadYaml();
    std::vector<Yaml> languages;
    for (const Yaml& language : source.Items()) languages.push_back(ReadLanguage(language));
    if (languages.empty()) source.Fail("expected at least one language");

    std::vector<Yaml::Entry> terms;
    for (const std::string& path : job.ListSources(Folder)) {
        if (path == LanguagesPath || !path.ends_with(".yaml")) continue;
        // "terms/menu.yaml" gives the category "menu", and its key "play" is stored as
        // "menu/play".
        const std::string category = WithoutExtension(path.substr(Folder.size()));
        const Yaml file = job.ReadYaml(path);
        for (const auto& [key, term] : file.Entries())
            terms.emplace_back(category + '/' + key, ReadTerm(term, languages));
    }
    job.Write(Folder + "table.json",
              ToJson(Yaml::Map({{"languages", Yaml::List(languages)}, {"terms", Yaml::Map(terms)}})));
}

}  // namespace Bake
