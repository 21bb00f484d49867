#include "bake/sound/speech/Utterance.h"

#include <algorithm>

#include <fmt/format.h>

namespace Bake {
namespace {

constexpr double Anticipation = 0.03;  ///< A mouth is in place a moment before its sound.

bool IsAmong(const std::string& name, const std::string& names) {
    return (' ' + names + ' ').find(' ' + name + ' ') != std::string::npos;
}

/// Empty for sounds made inside the mouth, which keep the shape before them.
std::string_view MouthShape(const std::string& phone) {
    if (IsAmong(phone, "aa ae ah ax ay aw")) return "A";
    if (IsAmong(phone, "eh ey ih iy y s z th dh")) return "E";
    if (IsAmong(phone, "ao ow oy er axr")) return "O";
    if (IsAmong(phone, "uw uh w r sh ch jh zh")) return "U";
    if (IsAmong(phone, "m b p f v")) return "M";
    return phone == "pau" ? "Rest" : "";
}

}  // namespace

bool Phone::IsVowel() const { return name.find_first_of("aeiou") == 0; }

std::string LipSyncText(const std::vector<Phone>& phones) {
    std::string text;
    std::string_view shown = "Rest";
    for (const Phone& phone : phones) {
        const std::string_view shape = MouthShape(phone.name);
        if (shape.empty() || shape == shown) continue;
        text += fmt::format("{:.3f} {}\n", std::max(0.0, phone.start - Anticipation), shown = shape);
    }
    if (!phones.empty()) text += fmt::format("{:.3f} Rest\n", phones.back().end);
    return text;
}

}  // namespace Bake
