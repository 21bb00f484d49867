// A campaign of our other apps, as downloaded.
#include "frontend/promotion/CampaignRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Pellimore::Crosspromo::Serialization::ParseCampaign(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the service falls back on any failure.
    }
    return 0;
}
