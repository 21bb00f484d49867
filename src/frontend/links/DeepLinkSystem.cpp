/*
 * Turns the text of an app link into a command object that is ready to execute. FactoryRegistry
 * maps each command name to a factory; OnInitialize adds the built-in two, and other code may
 * register or replace more. Parse splits the link, looks up the factory, has ReadArgument fill the
 * parameters, and hands back an InvalidDeepLink when any of this fails.
 */
#include "frontend/links/DeepLinkSystem.h"

#include "core/ServiceContainer.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Pellimore::Linking {
namespace {

std::vector<std::string> SplitAt(const std::string& text, std::string_view separators) {
    // Starts with one empty piece, so the result is never empty and pieces[0] is valid even for
    // empty text. Neighbouring separators give empty pieces: "a//b" becomes "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (separators.find(c) != std::string_view::npos) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

template <class T>
DeepLinkFactory Making() {
    return [] { return std::make_unique<T>(); };
}

}  // namespace

void DeepLinkSystem::OnInitialize() {
    FactoryRegistry.emplace("showproduct", Making<DeepLinkAppstore>());
    FactoryRegistry.emplace("opengatedurl", Making<DeepLinkOpenUrl>());
}

bool DeepLinkSystem::RegisterDeepLinkActivator(const std::string& key, DeepLinkFactory factory) {
    if (FactoryRegistry.contains(key)) {
        Log::Error("Key: [{}] already exists!", key);
        return false;
    }
    FactoryRegistry.emplace(key, std::move(factory));
    return true;
}

bool DeepLinkSystem::ReplaceDeepLinkActivator(const std::string& key, DeepLinkFactory factory) {
    const auto found = FactoryRegistry.find(key);
    // Only an existing key can be replaced; a new one has to go through RegisterDeepLinkActivator.
    if (found == FactoryRegistry.end()) {
        Log::Error("Cannot Remove key[{}] as it does not exist!", key);
        return false;
    }
    found->second = std::move(factory);
    return true;
}

std::optional<DeepLinksParameters> DeepLinkSystem::ReadArgument(const std::string& piece,
                                                                DeepLinksParameters parameters) {
    // Only a "?" starts the parameters: without one, even a piece with "&" or "=" is the argument
    // as a whole.
    if (piece.find(_paramSeperators.front()) == std::string::npos) {
        parameters.Base = piece;
        return parameters;
    }
    const std::vector<std::string> parts = SplitAt(piece, _paramSeperators);
    parameters.Base = parts[0];
    // Keys sit at odd places, each followed by its value: "42?a=1&b=2" splits into 42, a, 1, b, 2,
    // read at i = 1 and 3. A last key without a value is left out.
    for (std::size_t i = 1; i + 1 < parts.size(); i += 2) {
        Log::Info("Adding Parameter: key[{}] value[{}]", parts[i], parts[i + 1]);
        if (!parameters.values.emplace(parts[i], parts[i + 1]).second) {
            Log::Warning("The parameter {} comes twice in {}", parts[i], parameters.URL);
            return std::nullopt;
        }
    }
    return parameters;
}

std::unique_ptr<DeepLink> DeepLinkSystem::Parse(const std::string& deepLink) {
    Log::Info("Parsing DeepLink format : {}", deepLink);
    const std::size_t slashes = deepLink.find("//");
    // Without "//" the first character is dropped, so "/showproduct/42" also works; min keeps
    // substr in range for an empty link.
    const std::string rest = slashes == std::string::npos ? deepLink.substr(std::min<std::size_t>(1, deepLink.size()))
                                                          : deepLink.substr(slashes + 2);
    const std::vector<std::string> pieces = SplitAt(rest, _slashSeperators);
    const auto factory = deepLink.empty() ? FactoryRegistry.end() : FactoryRegistry.find(pieces[0]);
    if (factory == FactoryRegistry.end()) {
        Log::Error("Unrecognized DeepLink Command! : {}", deepLink);
        return std::make_unique<InvalidDeepLink>();
    }
    std::unique_ptr<DeepLink> command = factory->second();
    std::optional<DeepLinksParameters> parameters = DeepLinksParameters{.URL = deepLink, .Command = pieces[0]};
    // Pieces after the second are ignored, so a "/" inside the argument must be percent-encoded.
    if (pieces.size() > 1) parameters = ReadArgument(pieces[1], std::move(*parameters));
    if (!parameters) return std::make_unique<InvalidDeepLink>();
    // Parameters go in before Initialize, so that an override can read them.
    command->SetParameters(std::move(*parameters));
    command->Initialize();
    return command;
}

void DeepLinkSystemFactory::ConstructService(const std::string&) {
    ServiceContainer::AddService<IDeepLinkSystem>(&DeepLinkSystem::Instance());
}

}  // namespace Pellimore::Linking
