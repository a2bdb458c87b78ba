#include "engine/system/application.h"
#include "engine/system/cipher.h"
#include "engine/system/files.h"
#include "engine/system/text.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include <array>
#include <stdexcept>

namespace korvanth {
namespace {

utsname kernel() {
    utsname names{};
    uname(&names);
    return names;
}

/// The content of one of the system's small files, or `fallback` where this machine has none to offer.
std::string systemFact(const std::string& path, const std::string& fallback) {
    try {
        const std::string fact = trim(files::read(path));
        return fact.empty() ? fallback : fact;
    } catch (const std::runtime_error&) {
        return fallback;
    }
}

/// The machine's identifier is confidential, so it serves only as the key of a hash that no other program computes.
std::string anonymised(const std::string& machine) {
    // With its closing zero, as the identifiers that players already have were made.
    constexpr std::string_view purpose{"korvanth device id", sizeof "korvanth device id"};
    constexpr std::size_t idBytes = 16;
    const std::string digest = cipher::hmacSha256(machine, purpose);
    std::string id;
    for (std::size_t i = 0; i < idBytes; ++i)
        id += fmt::format("{:02x}", static_cast<unsigned char>(digest[i]));
    return id;
}

} // namespace

std::string toText(DeviceType type) {
    constexpr std::array names{"Unknown", "Handheld", "Console", "Desktop"};
    return names.at(static_cast<std::size_t>(type));
}

std::string DeviceInfo::id() {
    static const std::string id = anonymised(systemFact("/etc/machine-id", name()));
    return id;
}

std::string DeviceInfo::model() {
    return systemFact("/sys/devices/virtual/dmi/id/product_name", "PC");
}

std::string DeviceInfo::name() {
    return kernel().nodename;
}

DeviceType DeviceInfo::type() {
    return Application::isMobile() ? DeviceType::Handheld : DeviceType::Desktop;
}

std::string DeviceInfo::operatingSystem() {
    const utsname names = kernel();
    return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

} // namespace korvanth
