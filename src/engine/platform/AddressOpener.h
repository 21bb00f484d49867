#pragma once

#include <string>
#include <vector>

#include "engine/base/Global.h"

/// Hands web and mail addresses to the app that the system has for them.
class AddressOpener : public Global<AddressOpener> {
public:
    /// `program` gets the address as its one argument. Without one, addresses are only noted.
    explicit AddressOpener(std::string program) : program(std::move(program)) {}

    /// Refuses, with a warning, a `file:` address and one without a scheme.
    static bool Open(const std::string& address);
    /// Oldest first.
    static const std::vector<std::string>& Opened() { return Get().opened; }

private:
    std::string program;
    std::vector<std::string> opened;
};
