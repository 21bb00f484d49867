/*
 * Fills a version 4 UUID pattern with random hexadecimal digits, the y place with 8, 9, a or b.
 */
#include "engine/base/Guid.h"

#include <random>

std::string NewGuid() {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::random_device random;
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') place = Digits[random() % 16];
        if (place == 'y') place = Digits[8 + random() % 4];
    }
    return guid;
}
