/*
 * Bakes the sources that need little or no work: a plain copy, YAML turned into JSON, and
 * installed fonts gathered under fonts/.
 */
#include "bake/files/PlainFiles.h"

#include "bake/frame/Job.h"
#include "bake/frame/Json.h"

namespace Bake {

void CopyFile(Job& job) { job.Write(job.Path(), job.ReadSource()); }

void BakeJson(Job& job) { job.Write(job.OutputPath(".json"), ToJson(job.ReadYaml())); }

void BakeFonts(Job& job) {
    const Yaml fonts = job.ReadYaml();
    for (const auto& [name, location] : fonts.Entries()) {
        const std::filesystem::path path = location.As<std::string>();
        // Asked through the job, so the font's bytes count as a dependency and an updated font is
        // baked again.
        const std::optional<std::string> font = job.FindSystemFile(path);
        if (!font) location.Fail(fmt::format("{} is not installed (see packages.txt)", path.string()));
        job.Write("fonts/" + name + path.extension().string(), *font);
    }
}

}  // namespace Bake
