/*
 * Translates portable key strings into Win32 accelerators and into German menu labels. For the
 * table, menu entries and window shortcuts run through acceleratorFor, which strips the modifiers
 * and leaves the last part to virtualKey; a string it cannot read is left out without a message.
 * shownKeys splits the strings on its own, so a new modifier concerns both functions.
 */
#include "win32/accelerators.h"

#include <array>
#include <utility>

#include "app/menu.h"
#include "win32/wide.h"

namespace orb7::win32 {
namespace {

constexpr std::array<std::pair<std::string_view, WORD>, 4> kNamedKeys{{
    {"Left", VK_LEFT},
    {"Right", VK_RIGHT},
    {"Up", VK_UP},
    {"Down", VK_DOWN},
}};

std::optional<WORD> virtualKey(std::string_view name) {
    if (name.size() == 1) {
        const char c = name.front();
        // Windows uses the ASCII values of capital letters and digits as their virtual-key codes,
        // so Z is 5Ah. Small letters have other meanings there and are refused.
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<WORD>(c);
        return std::nullopt;
    }
    for (const auto& [shown, key] : kNamedKeys)
        if (shown == name) return key;
    return std::nullopt;
}

}  // namespace

std::optional<ACCEL> acceleratorFor(std::string_view keys, int id) {
    ACCEL accel{};
    // The key is given as a virtual key, not a character; the arrows need this, and so do the
    // modifier flags.
    accel.fVirt = FVIRTKEY;
    accel.cmd = static_cast<WORD>(id);
    while (true) {
        const auto plus = keys.find('+');
        // A plus at the very end is taken as the key itself, not as a separator. "Ctrl++" thus
        // leaves "+", which virtualKey does not know, and the result is empty.
        if (plus == std::string_view::npos || plus + 1 == keys.size()) break;
        const std::string_view modifier = keys.substr(0, plus);
        if (modifier == "Ctrl")
            accel.fVirt |= FCONTROL;
        else if (modifier == "Shift")
            accel.fVirt |= FSHIFT;
        else if (modifier == "Alt")
            accel.fVirt |= FALT;
        else
            return std::nullopt;
        keys.remove_prefix(plus + 1);
    }
    const auto key = virtualKey(keys);
    if (!key) return std::nullopt;
    accel.key = *key;
    return accel;
}

std::vector<ACCEL> programAccelerators() {
    std::vector<ACCEL> table;
    auto add = [&](std::string_view keys, int id) {
        // Entries without a shortcut may carry an empty string.
        if (keys.empty()) return;
        if (const auto accel = acceleratorFor(keys, id)) table.push_back(*accel);
    };
    for (const MenuSpec& menu : mainMenu())
        for (const MenuEntry& entry : menu.entries)
            for (const std::string_view keys : entry.shortcuts) add(keys, entry.id);
    for (const Shortcut& shortcut : windowShortcuts()) add(shortcut.keys, shortcut.id);
    return table;
}

std::wstring shownKeys(std::string_view keys) {
    std::string shown;
    while (true) {
        const auto plus = keys.find('+');
        // For the last part `plus` is npos, and substr then takes all that remains. Names without
        // a translation, such as Alt or Left, are shown as they are.
        const std::string_view part = keys.substr(0, plus);
        shown += part == "Ctrl" ? "Strg" : part == "Shift" ? "Umschalt" : std::string(part);
        if (plus == std::string_view::npos) break;
        shown += '+';
        keys.remove_prefix(plus + 1);
    }
    return widen(shown);
}

}  // namespace orb7::win32
