/*
 * Builds culture names of a language and a country joined by a hyphen, either from the device's
 * facts or from the environment's locale. The factory always chooses the device.
 */
#include "services/localisation/CultureProviders.h"

#include <algorithm>
#include <locale>

#include "engine/base/Log.h"
#include "engine/platform/Device.h"

namespace Pellimore::Localisation {
namespace {

constexpr const char* Fallback = "en-US";

}  // namespace

std::string AndroidCultureProvider::CurrentCulture() const {
    try {
        const DeviceFacts& device = Device::Facts();
        // Language "en" with country "GB" gives "en-GB"; without a country the language stands
        // alone, with no hyphen after it.
        return device.country.empty() ? device.language : device.language + "-" + device.country;
    } catch (const std::exception& failure) {
        Log::Error(
            "AndroidLocaleProvider::GetLocaleID - An exception occured trying to get Android locale with message "
            "'{}'.",
            failure.what());
        Log::Exception(failure);
        return Fallback;
    }
}

std::string SystemCultureProvider::CurrentCulture() const {
    std::string name;
    try {
        name = std::locale("").name();  // Such as "en_GB.UTF-8", or "C".
    } catch (const std::runtime_error&) {
        return "";  // The environment names a locale that the system lacks.
    }
    // Cuts off the encoding, so "en_GB.UTF-8" becomes "en_GB" and further down "en-GB". Without a
    // dot, find returns npos and the whole name is kept.
    name = name.substr(0, name.find('.'));
    if (name == "C" || name == "POSIX" || name == "*") return "";
    std::ranges::replace(name, '_', '-');
    return name;
}

std::unique_ptr<ICultureProvider> CultureProviderFactory::Construct() {
    return std::make_unique<AndroidCultureProvider>();
}

}  // namespace Pellimore::Localisation
