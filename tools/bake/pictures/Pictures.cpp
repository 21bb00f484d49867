/*
 * Turns SVG drawings into PNG files. BakePicture renders its source as it is, while BakePictureSet
 * fills the blanks of one drawing anew for each picture in each subfolder. Both go through
 * RenderSvg, which looks up palette colours after the blanks are filled, so a value may itself be
 * a `$name`.
 */
#include "bake/pictures/Pictures.h"

#include <algorithm>
#include <regex>
#include <set>

#include "bake/frame/Job.h"
#include "bake/frame/Parallel.h"
#include "bake/frame/Program.h"

namespace Bake {
namespace {

/// Replaces each match with what `replace` makes of its first group and its line number.
std::string ReplaceAll(const std::string& text, const std::regex& pattern,
                       const std::function<std::string(const std::string&, int)>& replace) {
    std::string result;
    auto rest = text.begin();
    // Matches are sought in the original text only, so a replacement is not scanned again and line
    // numbers stay those of the input.
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        const auto line = static_cast<int>(std::count(text.begin(), (*match)[0].first, '\n')) + 1;
        result.append(rest, (*match)[0].first).append(replace(match->str(1), line));
        rest = (*match)[0].second;
    }
    return result.append(rest, text.end());
}

// Keys in `above` win, and those found only in `below` remain.
Yaml Overlay(Yaml below, const Yaml& above) {
    for (const auto& [key, value] : above.Entries()) below = below.With(key, value);
    return below;
}

}  // namespace

std::string FillBlanks(const std::string& svg, const Yaml& values, const Yaml& defaults) {
    static const std::regex blank(R"(\{\{(\w+)\}\})");
    std::set<std::string> used;
    const std::string filled = ReplaceAll(svg, blank, [&](const std::string& name, int) {
        used.insert(name);
        return (values[name] || !defaults[name] ? values[name] : defaults[name]).As<std::string>();
    });
    // Has to follow the replacing, which is what collects the names in `used`.
    values.AllowOnly({used.begin(), used.end()});
    return filled;
}

std::string RenderSvg(Job& job, const std::string& svg, float zoom) {
    // A hyphen belongs to the name only if a word character follows: `$sky-blue` is one name, but
    // `$sky-` is `sky` and a hyphen.
    static const std::regex colorName(R"(\$([A-Za-z](?:\w|-\w)*))");
    const std::string painted = ReplaceAll(svg, colorName, [&](const std::string& name, int line) {
        const std::optional<std::string> color = job.FindColor(name);
        // In a picture set the job's path is the YAML file, to which a line of the drawing would
        // not apply.
        if (!color)
            job.Fail(fmt::format("the palette has no colour ${}", name), job.Path().ends_with(".svg") ? line : 0);
        return *color;
    });
    // From standard input the drawing cannot reach other files, which the cache would know nothing of.
    return RunProgram({"rsvg-convert", "--format=png", fmt::format("--zoom={}", zoom)}, painted);
}

void BakePicture(Job& job) { job.Write(job.OutputPath(".png"), RenderSvg(job, job.ReadSource())); }

void BakePictureSet(Job& job) {
    const Yaml set = job.ReadYaml();
    set.AllowOnly({"svg", "zoom", "defaults", "folders", "pictures"});
    const std::filesystem::path folder = std::filesystem::path(job.Path()).parent_path();
    // The drawing is given relative to the set's own folder. Normalizing turns `icons/../base.svg`
    // into `base.svg`.
    const std::optional<std::string> svg = job.FindSource((folder / set["svg"].As<std::string>()).lexically_normal());
    if (!svg) set["svg"].Fail("there is no such drawing");
    // Without `folders` there is one nameless subfolder that shares no values, so the pictures
    // land beside the set.
    const Yaml folders = set["folders"] ? set["folders"] : Yaml::Map({{"", Yaml::Map({})}});
    ParallelFor(folders.Entries().size(), [&](size_t index) {
        const auto& [subfolder, shared] = folders.Entries()[index];
        for (const auto& [name, values] : set["pictures"].Entries()) {
            // A picture's own values beat those of its subfolder, which beat the defaults.
            const std::string filled = FillBlanks(*svg, Overlay(shared, values), set["defaults"]);
            job.Write(folder / subfolder / (name + ".png"), RenderSvg(job, filled, set["zoom"].Or(1.f)));
        }
    });
}

}  // namespace Bake
