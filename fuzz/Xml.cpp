// The XML documents: the configuration, the remote configuration as downloaded, and the locales and strings.
#include "services/configuration/ConfigurationSerializer.h"
#include "services/localisation/LocalisationSerializers.h"
#include "services/remoteconfig/RemoteValue.h"

namespace {

template <class Read>
void Try(Read read) {
    try {
        read();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): each caller logs the failure and goes on.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Pellimore;
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    Try([&] { ConfigurationSerializer::Deserialize(document); });
    Try([&] { Configuration::Remote::ParseRemoteConfigDocument(document); });
    Try([&] { Localisation::LocaleSerializer::Deserialize(document); });
    Try([&] { Localisation::StringItemSerializer::Deserialize(document); });
    return 0;
}
