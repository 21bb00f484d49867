/*
 * Checks an address, starts the configured program with it and notes it in `opened`. An address
 * that is refused, or whose program cannot be started, is not noted. Success means that the
 * program was started, not that it showed anything.
 */
#include "engine/platform/AddressOpener.h"

#include <algorithm>
#include <thread>

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace {

// Takes an unsigned char because isalnum is undefined for negative values.
bool IsSchemeCharacter(unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }

/// The system's opener takes whatever has no scheme for a file's path, or for an option.
bool MayOpen(const std::string& address) {
    const std::size_t colon = address.find(':');
    // A single letter before the colon is refused too, as in "c:notes".
    if (colon == std::string::npos || colon < 2) return false;
    const std::string scheme = address.substr(0, colon);
    return std::isalpha(static_cast<unsigned char>(scheme[0])) && std::ranges::all_of(scheme, IsSchemeCharacter) &&
           strcasecmp(scheme.c_str(), "file") != 0 &&
           std::ranges::none_of(address, [](unsigned char c) { return std::iscntrl(c); });
}

bool Launch(std::string program, std::string argument) {
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The program gets the address directly as an argument, so no shell interprets its characters.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // Waiting reaps the child, which would otherwise remain as a zombie.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();  // It may last as long as the browser does.
    return true;
}

}  // namespace

bool AddressOpener::Open(const std::string& address) {
    AddressOpener& self = Get();
    if (!MayOpen(address)) {
        Log::Warning("Refusing to open the address \"{}\"", address);
        return false;
    }
    if (!self.program.empty() && !Launch(self.program, address)) {
        Log::Warning("Cannot start {} to open \"{}\"", self.program, address);
        return false;
    }
    self.opened.push_back(address);
    return true;
}
