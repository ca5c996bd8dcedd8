/*
 * Turns the command line into launch options and runs the program with them, or answers a question
 * such as --list and stops. One table of options feeds the parser, and the parser in turn feeds
 * both the help and the manual page. Each option's callback checks its value and writes it into
 * the launch options during parsing. Failures travel as exceptions to runProgram, which prints
 * them and chooses the exit status.
 */
#include "app/command_line.hpp"

#include "app/app_table.hpp"
#include "core/family.hpp"
#include "core/settings.hpp"
#include "platform/base/error.hpp"
#include "platform/base/parse_number.hpp"
#include "platform/base/quote_input.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace qdl {
namespace {

constexpr int badInputStatus = 2;
constexpr int smallestSide = 120;
constexpr int largestSide = 8192;

Vec2 parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const auto width = toNumber<int>(text.substr(0, cross));
    // Without an "x" the width is read from the whole text, and the missing height makes the size
    // invalid. So "960x640" passes, while "960" and "100x640" are refused.
    const auto height = cross == std::string_view::npos ? std::nullopt : toNumber<int>(text.substr(cross + 1));
    if (!width || !height || std::min(*width, *height) < smallestSide || std::max(*width, *height) > largestSide)
        throw Error(fmt::format("{} is not WxH with sides from {} to {}", quoteInput(text), smallestSide, largestSide));
    return {static_cast<double>(*width), static_cast<double>(*height)};
}

std::filesystem::path existingFolder(const std::string& name) {
    // With an error code the check returns false for a path that cannot be read, where the other
    // overload would throw an exception that is not an Error and so change the exit status.
    if (std::error_code unreadable; !std::filesystem::is_directory(name, unreadable))
        throw Error(fmt::format("{} is not a folder", name));
    return name;
}

// The callbacks keep a reference to `launch`, which must stay in place until parsing is done.
std::vector<Option> commonOptions(LaunchOptions& launch) {
    using Value = const std::string&;
    return {
        {"--app", "CODE", fmt::format("The app to play (default {})", build::defaultApp),
         [&](Value code) { launch.app = code; }},
        {"--edition", "N", "0 is the free edition; 1 and 2 are the paid ones",
         [&](Value number) { launch.edition = parseNumber<int>(number); }},
        {"--size", "WxH", "The window's size (default twice the content size)",
         [&](Value size) { launch.size = parseSize(size); }},
        {"--fullscreen", "", "Fill the screen", [&](Value) { launch.isFullscreen = true; }},
        {"--language", "CODE", "In place of the locale's: en, ja, zh-Hans, zh-Hant",
         [&](Value code) { launch.language = code; }},
        {"--data-dir", "DIR", "Where the saves are kept", [&](Value folder) { launch.dataFolder = folder; }},
        {"--assets", "DIR", "Looked in before the baked assets",
         [&](Value folder) { launch.assetFolder = existingFolder(folder); }},
        {"--settings", "FILE", "The maker's ids, keys, hosts and links, as JSON",
         [&](Value file) { launch.settingsFile = file; }},
        {"--debug", "NAME", "Turn on DEBUG_ON and DEBUG_NAME; may be repeated",
         [&](Value name) { launch.debug.push_back(name); }},
    };
}

void declare(CLI::App& parser, const Option& option) {
    // Holds a copy of the option, because the list it comes from is gone by the time the parser
    // calls back.
    const auto take = [option](const std::string& value) {
        try {
            option.take(value);
        } catch (const Error& error) {
            // Puts the option's name in front, as in "--assets: maps is not a folder".
            throw Error(fmt::format("{}: {}", option.name, error.what()));
        }
    };
    if (option.value.empty()) {
        parser.add_flag_callback(
            option.name, [take] { take(""); }, option.help);
        return;
    }
    // An option with dashes may be repeated, and `take` runs for each value in turn: --debug
    // gathers them, while for --size the last one stands, though an earlier bad one still fails.
    // An argument that stands alone may be given once.
    const auto policy = option.name.starts_with("--") ? CLI::MultiOptionPolicy::TakeAll : CLI::MultiOptionPolicy::Throw;
    parser.add_option(option.name, option.help)->type_name(option.value)->multi_option_policy(policy)->each(take);
}

std::string keyList(std::span<const KeyUse> keys) {
    // Without keys the text stays empty, and so does the footer of the help.
    std::string list = keys.empty() ? "" : "\nKeys:\n";
    for (const auto& [key, use] : keys)
        list += fmt::format("  {:<14}{}\n", key, use);
    return list;
}

void listApps() {
    for (const AppRow& app : appTable())
        if (app.isPlayable)
            fmt::print("{:<8}{}\n", spelling(app.code), app.name);
}

/// For the tools that shoot or drive every app: what each app that can be played takes from its family's row, as JSON.
void printAppFacts() {
    auto facts = nlohmann::json::array();
    for (const AppRow& app : appTable()) {
        if (!app.isPlayable)
            continue;
        const Family& family = familyOf(app.master);
        auto modes = nlohmann::json::array();
        for (const ModeCode mode : family.modes)
            modes.push_back(spelling(mode));
        // A list of pairs that begin with a name becomes a JSON object, so each app is one object
        // in the array.
        facts.push_back({{"app", spelling(app.code)},
                         {"master", spelling(app.master)},
                         {"landscape", family.orientation == Orientation::landscape},
                         {"asksLanguage", family.asksLanguage},
                         {"modes", modes}});
    }
    fmt::print("{}\n", facts.dump());
}

/// The options that --help shows, as it shows them.
void printManualPage(const Program& program, const CLI::App& parser) {
    ManualPage page{.program = program.name, .purpose = program.purpose, .files = program.files, .keys = program.keys};
    // Options with an empty group are the hidden ones; they are left out here just as in the help.
    for (const CLI::Option* option : parser.get_options())
        if (!option->get_group().empty())
            page.options.push_back({option->get_name(false, true), option->get_type_name(), option->get_description()});
    fmt::print("{}", roffOf(page));
}

/// Nothing when the command line has been answered already.
std::optional<LaunchOptions> parse(const Program& program, std::span<char*> arguments) {
    LaunchOptions launch;
    CLI::App parser(program.purpose, program.name);
    parser.set_version_flag("--version", fmt::format("{} {}", program.name, build::version));
    parser.footer(keyList(program.keys));
    const CLI::Option* list = parser.add_flag("--list")->description("List the apps that can be played");
    const CLI::Option* manual = parser.add_flag("--manual-page")->group(""); // for the install, so not in --help
    const CLI::Option* facts = parser.add_flag("--app-facts")->group("");    // for the tools, so not in --help
    // The common options come first, and the help lists them in this order.
    for (const auto& options : {commonOptions(launch), program.ownOptions})
        for (const Option& option : options)
            declare(parser, option);

    try {
        // Runs the callbacks too. An Error thrown by one is not a ParseError, so it passes both
        // handlers and reaches runProgram with its own text.
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::Success& answer) {
        parser.exit(answer);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw Error(fmt::format("{}; --help lists the options", error.what()));
    }
    // The questions are answered after the whole line has been parsed, so a bad value elsewhere is
    // still reported. If several are asked, the manual page wins, then the facts, then the list.
    if (manual->count() > 0) {
        printManualPage(program, parser);
        return std::nullopt;
    }
    if (facts->count() > 0) {
        printAppFacts();
        return std::nullopt;
    }
    if (list->count() > 0) {
        if (launch.settingsFile) // a file that is named must be sound, whatever is asked
            loadSettings(*launch.settingsFile);
        listApps();
        return std::nullopt;
    }
    // Filled in last, so that the check under --list concerns a file that was named, not the
    // default one.
    if (!launch.settingsFile)
        launch.settingsFile = defaultSettingsFile();
    return launch;
}

} // namespace

int runProgram(const Program& program, std::span<char*> arguments) {
    try {
        const auto launch = parse(program, arguments);
        // An answered command line counts as success. Exceptions from the program's own run are
        // caught below as well, so an Error from there also gives the status for bad input.
        return launch ? program.run(*launch) : EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", program.name, failure.what());
        return dynamic_cast<const Error*>(&failure) != nullptr ? badInputStatus : EXIT_FAILURE;
    }
}

} // namespace qdl
