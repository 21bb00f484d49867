#pragma once

#include <filesystem>
#include <map>

#include "services/localisation/LocaleDefinition.h"

namespace Pellimore::Localisation {

/// The locales document: `Items` holding `Item`s of exactly `UniqueIdentifier`, `SystemLanguage`, `LanguageString`
/// and `Locales`, in that order. What differs throws `DataError`.
namespace LocaleSerializer {

std::vector<LocaleDefinition> Deserialize(std::string_view document);
std::string ToDocument(const std::vector<LocaleDefinition>& items);
void Serialize(const std::vector<LocaleDefinition>& items, const std::filesystem::path& path);

}  // namespace LocaleSerializer

/// The strings document: `Items` holding `Item Key=...`s, each holding `Locale Key=...` elements with the text. A
/// later item, or a later language within one, replaces an earlier.
namespace StringItemSerializer {

std::map<std::string, StringItemDefinition> Deserialize(std::string_view document);
std::string ToDocument(const std::map<std::string, StringItemDefinition>& items);
void Serialize(const std::map<std::string, StringItemDefinition>& items, const std::filesystem::path& path);

}  // namespace StringItemSerializer
}  // namespace Pellimore::Localisation
