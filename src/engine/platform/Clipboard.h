#pragma once

#include <string>

#include "engine/base/Global.h"

/// The system's clipboard while there is a window; otherwise one of the run's own.
class Clipboard : public Global<Clipboard> {
public:
    static std::string Text();
    static void SetText(const std::string& text);

private:
    std::string ownText;
};
