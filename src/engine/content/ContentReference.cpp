/*
 * Passes loads on to the content system, and checks names while data is read.
 */
#include "engine/content/ContentReference.h"

#include "engine/content/ContentSystem.h"

ContentReference::ContentReference(std::string name) { state->name = std::move(name); }

ContentOperation ContentReference::LoadSceneAsync(LoadSceneMode mode) const {
    return ContentSystem::Get().LoadScene(Name(), mode);
}

const ContentResult<AssetRef<Asset>>& ContentReference::Load(AssetLibrary::Loader loader) const {
    // An operation that was never started counts as done but not succeeded, so this one test
    // covers both the first load and the retry after a failure.
    if (state->load.IsDone() && !state->load.Succeeded()) state->load = ContentSystem::Get().LoadAsset(Name(), loader);
    return state->load;
}

std::string Detail::ReadContentName(const Value& from, bool mustBeScene) {
    const auto name = FromValue<std::string>(from);
    const ContentSystem& content = ContentSystem::Get();
    // An empty name passes unchecked and makes a reference that is not valid.
    if (name.empty() || (mustBeScene ? content.HasScene(name) : content.Has(name))) return name;
    throw DataError("there is no {} '{}'", mustBeScene ? "scene" : "content called", name);
}
