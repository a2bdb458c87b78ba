// The tags that colour a stretch of an interface text.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace korvanth::RichText::HexColor {

// Each colour is a complete opening tag whose eight digits give red, green, blue and opacity, two
// apiece. The final ff makes the colour fully opaque. A tag needs `EndColor` after the text it
// colours.
inline constexpr std::string_view Red = "<color=#ff0000ff>";
inline constexpr std::string_view Aqua = "<color=#00ffffff>";
inline constexpr std::string_view Black = "<color=#000000ff>";
inline constexpr std::string_view Blue = "<color=#0000ffff>";
inline constexpr std::string_view Brown = "<color=#a52a2aff>";
// The same tag as `Aqua`, so a change there changes both.
inline constexpr std::string_view Cyan = Aqua;
inline constexpr std::string_view DarkBlue = "<color=#0000a0ff>";
inline constexpr std::string_view Fuchsia = "<color=#ff00ffff>";
// Half-strength green, 128 of 255; `Lime` is the full one.
inline constexpr std::string_view Green = "<color=#008000ff>";
inline constexpr std::string_view Grey = "<color=#808080ff>";
inline constexpr std::string_view LightBlue = "<color=#add8e6ff>";
inline constexpr std::string_view Lime = "<color=#00ff00ff>";
inline constexpr std::string_view Yellow = "<color=#ffff00ff>";
inline constexpr std::string_view LightPink = "<color=#ffb6c1ff>";
inline constexpr std::string_view Violet = "<color=#ee82eeff>";
inline constexpr std::string_view Purple = "<color=#800080ff>";
inline constexpr std::string_view Pink = "<color=#ffc0cbff>";
inline constexpr std::string_view Rosa = "<color=#ff5656ff>";
inline constexpr std::string_view SkyBlue = "<color=#87ceebff>";
// A strong green with some blue in it: 0, 255, 127.
inline constexpr std::string_view MintCream = "<color=#00ff7fff>";
inline constexpr std::string_view Honeydew = "<color=#f0fff0ff>";
inline constexpr std::string_view Magenta = Fuchsia;
// A dark olive green: 107, 142, 35.
inline constexpr std::string_view Beige = "<color=#6b8e23ff>";
inline constexpr std::string_view Gold = "<color=#ffd700ff>";
inline constexpr std::string_view Orange = "<color=#ffa500ff>";
inline constexpr std::string_view Chocolate = "<color=#d2691eff>";
inline constexpr std::string_view Snow = "<color=#fffafaff>";
inline constexpr std::string_view White = "<color=#ffffffff>";
// Closes any of the tags above.
inline constexpr std::string_view EndColor = "</color>";

// `hexColor` must be a whole tag such as `Red`, not bare digits, as it is put in front of the text
// unchanged. Braces in `txt` are harmless, because it is an argument and not the format string.
inline std::string GetColorText(std::string_view txt, std::string_view hexColor) {
    return fmt::format("{0}{1}{2}", hexColor, txt, EndColor);
}

} // namespace korvanth::RichText::HexColor
