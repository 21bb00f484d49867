#pragma once

#include <memory>
#include <string>

namespace Pellimore::Localisation {

/// The culture name of the device's language, such as "en-GB".
class ICultureProvider {
public:
    virtual ~ICultureProvider() = default;
    virtual std::string CurrentCulture() const = 0;
};

/// Asks the device for its language and country; "en-US" when it cannot.
class AndroidCultureProvider : public ICultureProvider {
public:
    std::string CurrentCulture() const override;
};

/// The culture of the program's own environment; empty for the neutral one.
class SystemCultureProvider : public ICultureProvider {
public:
    std::string CurrentCulture() const override;
};

namespace CultureProviderFactory {

std::unique_ptr<ICultureProvider> Construct();

}  // namespace CultureProviderFactory
}  // namespace Pellimore::Localisation
