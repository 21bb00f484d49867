/*
 * Bakes a file of sound recipes and events into what the game plays. ListSounds merges in the
 * defaults and fills in names with "{}", then the sounds are baked in parallel. For each,
 * BakeGroup has BakeClips render the clips, unless the sound already lists some, and writes a
 * group that holds only the keys for playing. Events follow, with their steps passed on as
 * written.
 */
#include "bake/sound/Sounds.h"

#include "bake/frame/Job.h"
#include "bake/frame/Json.h"
#include "bake/frame/Parallel.h"
#include "bake/sound/OggWriter.h"
#include "bake/sound/Recipe.h"

namespace Bake {
namespace {

/// The keys that tell the game how to play a sound, and those that tell the baker how to make it.
const std::vector<std::string_view> GroupKeys{"clips",     "bus",         "volume",      "loop",       "pitch",
                                              "maxVoices", "randomStart", "minDistance", "maxDistance"};
// BakeGroup strips these from what the game gets. A new recipe key has to be added here, or
// RequireKnownKeys rejects it.
const std::vector<std::string_view> RecipeKeys{"layers", "variations", "each",  "loudness", "reverb", "seconds",
                                               "tempo",  "beats",      "swing", "chords",   "voice",  "transpose"};

// Values in `changes` win, and they replace whole values: the merge goes one level deep, so a
// `voice` in `changes` hides all of the base's `voice`.
Yaml Overlay(const Yaml& base, const Yaml& changes) {
    Yaml result = changes;
    for (const auto& [key, value] : base.Entries()) {
        if (!changes[key]) result = result.With(key, value);
    }
    return result;
}

void RequireKnownKeys(const Yaml& sound) {
    std::vector<std::string_view> keys = GroupKeys;
    keys.insert(keys.end(), RecipeKeys.begin(), RecipeKeys.end());
    sound.AllowOnly(keys);
}

/// The file's sounds with its defaults. A name with "{}" stands for one sound for every entry of its `each`.
std::vector<Yaml::Entry> ListSounds(const Yaml& file) {
    std::vector<Yaml::Entry> sounds;
    for (const auto& [name, given] : file["sounds"].Entries()) {
        const Yaml sound = Overlay(file["defaults"], given);
        const std::size_t blank = name.find("{}");
        if (blank == name.npos) {
            // An `each` may have come from the defaults, and without "{}" there is nothing for it
            // to fill.
            sounds.emplace_back(name, sound.Without("each"));
            continue;
        }
        if (!sound["each"]) given.Fail("a name with {} needs 'each'");
        for (const auto& [filling, changes] : sound["each"].Entries()) {
            // The entry "cow" turns "step_{}" into "step_cow"; only the first "{}" is filled. The
            // entry's changes win over the sound's keys, which have already won over the defaults.
            sounds.emplace_back(std::string(name).replace(blank, 2, filling), Overlay(sound.Without("each"), changes));
        }
    }
    return sounds;
}

void BakeClip(Job& job, const std::string& name, const Yaml& recipe, std::size_t variation) {
    // Checked again although BakeGroup has checked the sound, since a variation can bring in keys
    // of its own.
    RequireKnownKeys(recipe);
    // The key holds the name as well as the recipe, because the name decides which files are
    // written.
    job.Cached(name + ToJson(recipe), [&](Job& step) {
        // The variation's index is the seed, so variations with the same recipe still differ
        // wherever chance plays a part.
        const Recording recording = RenderRecipe(recipe, variation);
        step.Write(fmt::format("sound/{}.ogg", name), WriteOgg({EncodeVorbis(recording.channels)}));
        if (!recording.phones.empty()) step.Write(fmt::format("sound/{}.txt", name), LipSyncText(recording.phones));
        return std::string();
    });
}

/// Returns the list of their names: "moo", "moo_2", "moo_3".
Yaml BakeClips(Job& job, const std::string& name, const Yaml& sound) {
    // A sound without variations is its own single variation, and laying it over itself changes
    // nothing.
    const std::vector<Yaml> variations = sound["variations"] ? sound["variations"].Items() : std::vector{sound};
    std::vector<Yaml> names;
    for (std::size_t i = 0; i < variations.size(); ++i) {
        const std::string clip = i == 0 ? name : fmt::format("{}_{}", name, i + 1);
        BakeClip(job, clip, Overlay(sound, variations[i]), i);
        names.push_back(Yaml::Quoted(clip));
    }
    return Yaml::List(names);
}

void BakeGroup(Job& job, const std::string& name, const Yaml& sound) {
    RequireKnownKeys(sound);
    // A sound that gives `clips` renders nothing and only refers to clips by name.
    Yaml group = sound["clips"] ? sound : sound.With("clips", BakeClips(job, name, sound));
    for (std::string_view key : RecipeKeys) group = group.Without(key);
    job.Write(fmt::format("sound/groups/{}.json", name), ToJson(group));
}

void BakeEvent(Job& job, const std::string& name, const Yaml& steps) {
    for (const Yaml& step : steps.Items()) step.AllowOnly({"play", "stop", "playlist", "positioned", "fade"});
    job.Write(fmt::format("sound/events/{}.json", name), ToJson(Yaml::Map({{"steps", steps}})));
}

}  // namespace

void BakeSounds(Job& job) {
    const Yaml file = job.ReadYaml();
    file.AllowOnly({"parts", "defaults", "sounds", "events"});
    const std::vector<Yaml::Entry> sounds = ListSounds(file);
    // Sounds are baked on several threads at once, all of them using the same `job`.
    ParallelFor(sounds.size(), [&](std::size_t i) { BakeGroup(job, sounds[i].first, sounds[i].second); });
    for (const auto& [name, steps] : file["events"].Entries()) BakeEvent(job, name, steps);
}

}  // namespace Bake
