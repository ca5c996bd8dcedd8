/*
 * Turns lines of text into calls on a `Driver` and its findings into JSON. Each line passes
 * through `carryOut` to `read`, which looks up its row in `commands` and lets that row's reader
 * build an `Action`. The action runs only after the whole line has been accepted. Actions may hold
 * views into the line, so they must run before the next line is read.
 */
#include "drive/protocol.hpp"

#include "drive/driver.hpp"
#include "drive/words.hpp"
#include "platform/base/quote_input.hpp"

#include <nlohmann/json.hpp>

#include <istream>

namespace qdl::drive {
namespace {

using Json = nlohmann::ordered_json;

/// A command that has been read in full, so that a faulty line does nothing at all. It may add to the answer.
using Action = std::function<void(Driver& driver, Json& answer)>;

Json toJson(const Rect& box) {
    // Rounds to hundredths of a point: 12.3456 becomes 12.35.
    const auto tidy = [](double points) { return std::round(points * 100) / 100; };
    return {tidy(box.left), tidy(box.top), tidy(box.right), tidy(box.bottom)};
}

Json toJson(const SeenText& text) {
    return {{"text", text.text}, {"box", toJson(text.box)}};
}

Json toJson(const SeenButton& button) {
    return {{"name", button.name}, {"box", toJson(button.box)}};
}

Json toJson(const SeenSprite& sprite) {
    return {{"name", sprite.name},
            {"cell", {sprite.cell.x, sprite.cell.y}},
            {"sequence", sprite.sequence},
            {"moving", sprite.isMoving},
            {"box", toJson(sprite.box)}};
}

Json toJson(const DeviceCall& call) {
    Json json{{"call", call.call}};
    // `emplace` leaves an existing key alone, so an argument that is itself named "call" does not
    // replace the name of the call.
    for (const auto& [key, value] : call.arguments)
        json.emplace(key, value);
    return json;
}

Json toJson(const Cells::Entry& entry) {
    return {entry.cell.x, entry.cell.y, entry.value};
}

template <class T>
Json toJson(const std::vector<T>& items) {
    // Starting from an array makes an empty list `[]`; a default `Json` would be `null`.
    Json list = Json::array();
    for (const T& item : items)
        list.push_back(toJson(item));
    return list;
}

/// The action that calls `method` with `arguments`.
template <class... Parameters, class... Arguments>
Action call(void (Driver::*method)(Parameters...), Arguments... arguments) {
    // The arguments are copied, but a copied `string_view` still points into the command line.
    // Conversions to the method's parameter types, such as from a view to a path, happen when the
    // action runs.
    return [=](Driver& driver, Json&) { (driver.*method)(arguments...); };
}

Action readUntil(Words& words) {
    const std::string_view event = words.word();
    // Default arguments are lost through a method pointer, so the limit is passed explicitly.
    return call(&Driver::until, event, words.isEmpty() ? Driver::defaultLimit : Millis(words.amount<double>()));
}

Action readTap(Words& words) {
    // The number of words decides: `tap language.en` names a button, while `tap 160 240` is a
    // point. A third word is left for `expectEnd` to refuse.
    if (words.isOneLeft())
        return [name = words.word()](Driver& driver, Json&) { driver.tap(name); };
    return [point = words.point()](Driver& driver, Json&) { driver.tap(point); };
}

Action readSwipe(Words& words) {
    const std::string_view letter = words.word();
    // The length is checked because `find` looks for substrings and would accept "ud". The
    // position found is the value of the enumerator: "l" is at 2, which is `Swipe::left`. The
    // letters and `Swipe` must therefore keep the same order.
    if (letter.size() != 1 || swipeLetters.find(letter) == std::string_view::npos)
        throw Error(fmt::format("{} is not a direction", quoteInput(letter)));
    return call(&Driver::swipe, static_cast<Swipe>(swipeLetters.find(letter)));
}

template <auto Method>
Action readTouch(Words& words) {
    const Vec2 point = words.point();
    return call(Method, point, words.isEmpty() ? 0 : words.amount<int>());
}

Action readShot(Words& words) {
    // `rest` does not throw when nothing is left, unlike `word`. It is used so that a file name
    // may contain blanks.
    if (words.isEmpty())
        throw Error("the file is missing");
    return call(&Driver::shot, words.rest());
}

Action readCells(Words& words) {
    const int layer = words.amount<int>();
    return [layer, property = words.word()](Driver& driver, Json& answer) {
        // A missing map or layer shows only now, when the action runs. The error is thrown before
        // anything is added to the answer.
        const Cells cells = driver.cells(layer, property);
        answer["size"] = {cells.width, cells.height};
        answer["cells"] = toJson(cells.entries);
    };
}

Action readKey(Words& words) {
    const std::string_view key = words.word();
    // Length is counted in bytes, so a character that takes several bytes in UTF-8 is refused.
    if (key.size() != 1)
        throw Error(fmt::format("a key is one character, not {}", quoteInput(key)));
    return call(&Driver::key, key.front());
}

void answerState(Driver& driver, Json& answer) {
    // Asked for once and kept, because each call to `state` empties the lists of sounds and device
    // calls.
    const State state = driver.state();
    answer.update({{"scene", state.scene},
                   {"texts", toJson(state.texts)},
                   {"buttons", toJson(state.buttons)},
                   {"sprites", toJson(state.sprites)},
                   {"objects", toJson(state.objects)},
                   {"sounds", state.sounds},
                   {"device", toJson(state.device)},
                   {"missing", state.missing}});
}

struct Command {
    std::string_view usage; ///< Begins with its name.
    // A plain function pointer, so the lambdas in the table must not capture anything.
    Action (*read)(Words& words);
};

// Each usage text serves twice: its first word is what `read` compares with the command, and the
// whole is shown when the arguments are wrong.
constexpr auto commands = std::to_array<Command>({
    {"frames N", [](Words& words) { return call(&Driver::frames, words.amount<long>()); }},
    {"wait MS", [](Words& words) { return call(&Driver::wait, Millis(words.amount<double>())); }},
    {"until EVENT [MS]", readUntil},
    {"date 2026-03-01T10:00:00",
     [](Words& words) { return call(&Driver::setDate, parseDate(std::string(words.word()))); }},
    {"tap X Y, tap NAME", readTap},
    {"swipe u|d|l|r", readSwipe},
    {"down X Y [ID]", readTouch<&Driver::down>},
    {"move X Y [ID]", readTouch<&Driver::move>},
    {"up X Y [ID]", readTouch<&Driver::up>},
    {"type TEXT", [](Words& words) { return call(&Driver::type, words.rest()); }},
    {"key C", readKey},
    {"suspend", [](Words&) { return call(&Driver::suspend); }},
    {"resume", [](Words&) { return call(&Driver::resume); }},
    {"exit", [](Words&) { return call(&Driver::exit); }},
    {"shot FILE", readShot},
    {"cells LAYER PROPERTY", readCells},
    {"state", [](Words&) { return Action(answerState); }},
});

// Takes its own copy of the words, since reading consumes them.
Action read(Words words) {
    const std::string_view name = words.word();
    const auto* command = std::ranges::find(commands, name, [](const Command& row) { return Words(row.usage).word(); });
    if (command == commands.end())
        throw Error(fmt::format("unknown command {}", quoteInput(name)));
    try {
        Action action = command->read(words);
        // Checked before the action is handed back, so `exit now` fails without exiting.
        words.expectEnd();
        return action;
    } catch (const Error& error) {
        // Gives, for example, "the file is missing (usage: shot FILE)".
        throw Error(fmt::format("{} (usage: {})", error.what(), command->usage));
    }
}

Json carryOut(Driver& driver, const Words& words, int lineNumber) {
    // `ordered_json` keeps the order of insertion, so "frame" is entered here to stay in front of
    // what the action adds. Its real value is set at the end, after a failure too, because a
    // command may have run frames before it failed.
    Json answer{{"ok", true}, {"frame", 0}};
    try {
        read(words)(driver, answer);
    } catch (const Error& error) {
        answer["ok"] = false;
        answer["error"] = fmt::format("line {}: {}", lineNumber, error.what());
    }
    answer["frame"] = driver.frame();
    return answer;
}

} // namespace

bool runCommands(Driver& driver, std::istream& input, const Console::Sink& answer, OnFailure onFailure) {
    constexpr int oneLine = -1;
    std::string line;
    // Skipped lines are counted too, so that the number in an error matches the line in the
    // script. `hasExited` is asked first, so no further line is read once the app is gone.
    for (int number = 1; !driver.hasExited() && std::getline(input, line); ++number) {
        const Words words(line);
        // `word` consumes, so the test for a comment works on a copy.
        if (words.isEmpty() || Words(words).word().starts_with('#'))
            continue;
        const Json result = carryOut(driver, words, number);
        // Text that is not valid UTF-8 gets replacement characters; with the default handler
        // `dump` would throw.
        answer("= " + result.dump(oneLine, ' ', false, Json::error_handler_t::replace));
        if (onFailure == OnFailure::stop && result["ok"] == false)
            return false;
    }
    // Also reached when the app has exited during the loop, so `exit` may be called on an app that
    // is already gone. A run stopped by a failure returns above without it.
    driver.exit();
    return true;
}

} // namespace qdl::drive
