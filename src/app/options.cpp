/*
 * Turns the command line into Options and checks what can be checked before a game starts.
 * parseOptions declares the shared options and the caller's extras, lets CLI11 write the values
 * straight into their targets, and then looks at the folders. Bad input leaves as a
 * std::runtime_error with a message for the user, whichever step found it.
 */
#include "app/options.h"

#include "engine/content/content.h"
#include "engine/system/files.h"
#include "engine/system/text.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>

namespace korvanth {
namespace {

Vec2i parseSize(const std::string& text) {
    constexpr int shortestSide = 64;
    constexpr int longestSide = 8192;
    const std::vector<std::string> sides = split(text, 'x');
    // Text that is no number becomes 0 and so fails the check of the shortest side. For "1280"
    // front and back are the same element, which is why the number of sides is checked as well.
    const Vec2i size{tryParseInt(sides.front()).value_or(0), tryParseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(size.x, size.y) < shortestSide || std::max(size.x, size.y) > longestSide)
        throw CLI::ValidationError(
            fmt::format("--size takes a size such as 1280x720, each side from {} to {}, not \"{}\"", shortestSide,
                        longestSide, text));
    return size;
}

// CLI11 takes an empty string from a check as approval and other text as the error message.
std::string checkServer(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://") ? ""
                                                                             : "must begin with http:// or https://";
}

/// A game without its folder of saved games would fail in every place that saves.
void requireDataFolder(const std::string& folder) {
    if (files::exists(folder) && !files::isFolder(folder))
        throw std::runtime_error(fmt::format("--data-dir names \"{}\", which is no folder", folder));
    try {
        files::makeFolders(folder);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(fmt::format("--data-dir names a folder that cannot be made: {}", failure.what()));
    }
}

// CLI11 keeps references to these fields, so options must stay in place until parsing is done. An
// option that is not given leaves its field as it was.
void declare(CLI::App& line, Options& options) {
    line.add_option("EDITION", options.edition, "One of the editions below; " + options.edition + " if none is given")
        ->type_name("");
    line.add_option("--data-dir", options.persistentFolder, "The folder that keeps the progress")->type_name("DIR");
    line.add_option("--content", options.contentFolder, "Another content folder")->type_name("DIR");
    line.add_option("--server", options.server, "Another help server")->type_name("URL")->check(checkServer);
    line.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME");
    line.add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = parseSize(text); }, "The size in pixels")
        ->type_name("WxH");
    line.add_option("--seed", options.seed, "The same seed and input give the same run")->type_name("N");
    line.add_flag("--mobile", options.mobile, "Play as on a phone, with the touch controls");
    line.add_flag("--log", options.log, "Write the log to standard error");
}

void declare(CLI::App& line, const ExtraOption& extra) {
    // A bool target becomes a flag without a value, a string target an option that takes one.
    if (const auto* flag = std::get_if<bool*>(&extra.target))
        line.add_flag(extra.name, **flag, extra.help);
    else
        line.add_option(extra.name, *std::get<std::string*>(extra.target), extra.help)->type_name("");
}

std::string editionList(const std::string& contentFolder) {
    std::string list = "Editions:\n";
    for (const std::string& name : Content::editionNames(contentFolder))
        list += fmt::format("  {:<14}{}\n", name, Content(contentFolder, name).edition().summary);
    return list;
}

} // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv, const std::string& description,
                                    const std::vector<ExtraOption>& extras) {
    // The shipped folder is set before parsing, so that --content can replace it.
    Options options{.contentFolder = shippedContentFolder()};
    CLI::App line(description, std::filesystem::path(argv[0]).filename());
    declare(line, options);
    for (const ExtraOption& extra : extras)
        declare(line, extra);

    try {
        line.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}{}", line.help(), editionList(options.contentFolder));
        return std::nullopt;
    } catch (const CLI::ParseError& problem) {
        throw std::runtime_error(fmt::format("{} (--help lists the options)", problem.what()));
    }
    // An empty folder is left alone here, because it stands for the default place.
    if (!options.persistentFolder.empty())
        requireDataFolder(options.persistentFolder);
    if (!files::isFolder(options.contentFolder + "/editions"))
        throw std::runtime_error(fmt::format(
            "there is no content in \"{}\"; --content names the folder that holds editions/", options.contentFolder));
    return options;
}

std::string shippedContentFolder() {
    std::error_code ignored;
    // Climbs from the program towards the root. For /opt/game/bin/run it tries /opt/game/bin,
    // /opt/game, /opt and at last /, which has no relative part and ends the loop. If the link
    // cannot be read, the path is empty and the loop never starts.
    for (auto place = std::filesystem::read_symlink("/proc/self/exe", ignored); place.has_relative_path();) {
        place = place.parent_path();
        if (files::isFolder(place / "content/common"))
            return place / "content";
    }
    return {};
}

} // namespace korvanth
