#pragma once

#include <string>

#include "bake/sound/signal/Samples.h"

namespace Bake {

/// One speech sound, by its ARPAbet name in lower case; "pau" is a pause.
struct Phone {
    std::string name;
    double start = 0;  ///< Seconds.
    double end = 0;

    bool IsVowel() const;
};

/// Speech, with the timing of its phones where the synthesiser tells it.
struct Utterance {
    Samples samples;
    std::vector<Phone> phones;
};

/// One "time shape" line for each change of the mouth, ending in "Rest". The shapes are A, E, O, U, M and Rest.
std::string LipSyncText(const std::vector<Phone>& phones);

}  // namespace Bake
