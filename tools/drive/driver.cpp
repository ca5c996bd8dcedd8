/*
 * Runs the app on a simulated host and lets a caller play it frame by frame and look at what it
 * shows. Driver is a thin face over Run, which owns the platform, the app and the records of what
 * happened. Frames pass through Run::step; tap and swipe step by themselves, while down, move and
 * up leave that to the caller. Inputs go through Run::input, which ties them to the script and to
 * the events that `until` may look back on. Questions about the screen are answered by Sight
 * without a frame passing.
 */
#include "drive/driver.hpp"

#include "app/app_table.hpp"
#include "desktop/graphics/darkroom.hpp"
#include "desktop/graphics/desktop_graphics.hpp"
#include "desktop/sound/silent_mixer.hpp"
#include "drive/blank_frames.hpp"
#include "drive/recent.hpp"
#include "drive/recorder.hpp"
#include "drive/sight.hpp"
#include "drive/transcript.hpp"
#include "platform/base/error.hpp"
#include "platform/base/quote_input.hpp"
#include "platform/platform.hpp"
#include "platform/storage/scratch_folder.hpp"
#include "platform/tilemap/tile_map.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/text_field.hpp"

#include <algorithm>
#include <memory>

namespace qdl::drive {
namespace {

constexpr Millis buttonLimit = 5s;
constexpr double swipeLength = 80;
constexpr std::array<Vec2, 4> swipeDirections{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}}; ///< By `Swipe`.

} // namespace

// The order of the members matters, since they are built from top to bottom and destroyed in
// reverse. The console writes to the transcript, assets and graphics need the console, and the
// platform takes all of these by its constructor. The app comes after the platform, so it is gone
// before what it runs on.
struct Driver::Run {
    Run(const LaunchOptions& options, const Simulation& simulation)
        : identity(identifyApp(options.app, options.edition)), keepsScript(simulation.keepsScript),
          script(fmt::format("--app {} --edition {} --seed {}", options.app, options.edition, simulation.seed)),
          pixels(windowSizeOf(options, identity)),
          scratch(options.dataFolder ? nullptr : std::make_unique<ScratchFolder>()),
          console([this, echo = simulation.console](std::string_view line) {
              // The transcript gets each line whether or not the caller wants an echo, as `until`
              // and timesLogged depend on it.
              transcript.add(line);
              if (echo)
                  echo(line);
          }),
          assets(assetFoldersOf(options), console), host(simulation, options.language.value_or("en")),
          platform({console, assets, graphics, mixer, host, simulation.http}, Screen::fit(identity.orientation, pixels),
                   options.dataFolder ? *options.dataFolder : scratch->path(), simulation.seed) {
        platform.random.pin();
        platform.cosmetic.pin();
        // Sounds are noted by the bare file name: `sounds/coin.mp3` becomes `coin`.
        platform.audio.playListeners.add(
            owner, [this](const Sound& sound) { sounds.add(std::filesystem::path(sound.file).stem()); });
        platform.device.callListeners.add(owner, [this](const std::string& call, const Fields& arguments) {
            deviceCalls.add({call, arguments});
        });
        // Built after the listeners are in place, so that sounds and device calls made during its
        // construction are noted too.
        app.emplace(platform, appOptionsOf(options));
        platform.send(SystemEvent::applicationStart);
    }

    void step() {
        // The host moves on first, outside the wrapper. The wrapper is handed the platform's frame
        // as a function and has to call it, or the app stands still.
        host.passFrame();
        if (frameWrapper)
            frameWrapper([this] { platform.step(); });
        else
            platform.step();
    }

    /// A whole touch, over two frames.
    void press(Vec2 from, Vec2 to) {
        // The app gets one frame with the finger down before the touch ends. Move and end then
        // both arrive ahead of the second frame, and the move is left out when the points are
        // equal, so that a tap holds no motion.
        platform.input.touch(TouchPhase::began, from);
        step();
        if (to != from)
            platform.input.touch(TouchPhase::moved, to);
        platform.input.touch(TouchPhase::ended, to);
        step();
    }

    // Lets no frame pass. The first finger goes without a number: `down 10 20` is finger 0, `down
    // 10 20 1` is finger 1.
    void touch(TouchPhase phase, std::string_view command, Vec2 position, int id) {
        const std::string ofFinger = id == 0 ? "" : fmt::format(" {}", id);
        input(fmt::format("{} {} {}{}", command, position.x, position.y, ofFinger),
              [&] { platform.input.touch(phase, position, id); });
    }

    // Several buttons may share a name; the first that can be touched wins, and one that cannot is
    // passed over.
    std::optional<Vec2> findOrReveal(std::string_view name) const {
        for (const auto& button : sight.shownButtons()) {
            if (button->name != name)
                continue;
            // A button may itself be a scroll view, which cannot be scrolled into its own sight.
            // Any other is revealed only if its centre is out of reach, so that a view does not
            // move without need.
            const auto view = scrollViewAround(button);
            if (view && view != button && !sight.reaches(button->contentBounds().centre(), button))
                view->reveal(*button);
            if (const auto point = sight.pointToTouch(button))
                return point;
        }
        return std::nullopt;
    }

    /// Carries out one input command. Input of any kind starts afresh the events that `until` looks back on, and
    /// goes into the script once it has been carried out.
    void input(std::string_view command, const std::function<void()>& carryOut) {
        // Forgetting comes before the input is carried out, so that events which the input itself
        // sets off still count for a following `until`. If carryOut throws, the command does not
        // get into the script.
        transcript.forgetRecentEvents();
        const long start = platform.frame();
        carryOut();
        if (keepsScript)
            script.add(start, command, platform.frame());
    }

    AppIdentity identity;
    bool keepsScript;
    Recorder script;
    Vec2 pixels;
    /// The saves' folder where none is given. A run told where its saves go makes none, so that one killed leaves
    /// nothing behind.
    std::unique_ptr<ScratchFolder> scratch;
    Transcript transcript;
    Recent<std::string> sounds;
    Recent<DeviceCall> deviceCalls;
    Console console;
    Assets assets;
    DesktopGraphics graphics{assets, console};
    SilentMixer mixer{console};
    SimulatedHost host;
    Platform platform;
    Sight sight{platform};
    BlankFrames blankFrames{assets};
    std::optional<Darkroom> darkroom;
    FrameWrapper frameWrapper;
    Owner owner;
    // Optional because it can only be built in the constructor's body, once the listeners are set.
    std::optional<App> app;
    bool hasExited = false;
};

Driver::Driver(const LaunchOptions& options, const Simulation& simulation)
    : run_(std::make_unique<Run>(options, simulation)) {
    // The function keeps the address of this Driver, which must therefore stay in place for as
    // long as the device may take pictures.
    run_->platform.device.camera = [this](const std::filesystem::path& file) { shot(file); };
}

// Defined here, where Run is complete, as the unique_ptr needs that to delete it.
Driver::~Driver() = default;

void Driver::frames(long count) {
    for (; count > 0; --count)
        run_->step();
}

void Driver::wait(Millis time) {
    // The condition never holds, so all the time passes, and the false that runUntil returns is
    // the expected outcome.
    std::ignore = runUntil([] { return false; }, time);
}

void Driver::until(std::string_view event, Millis limit) {
    // An event logged since the last input counts at once, without a frame. It is read before the
    // records are cleared; clearing them makes a second `until` for the same event wait for a new
    // one.
    const bool hasComeEarly = run_->transcript.isRecent(event);
    run_->transcript.forgetRecentEvents();
    if (!hasComeEarly && !runUntil([&] { return run_->transcript.isRecent(event); }, limit))
        throw Error(fmt::format("{} was not logged within {} ms", quoteInput(event), limit.count()));
}

bool Driver::runUntil(const std::function<bool()>& isDone, Millis limit) {
    // The condition is tested before the first frame and again after the last, ahead of the limit,
    // so success in the very last frame still counts. Time is the number of frames times their
    // length, not the computer's clock, and multiplying keeps rounding errors from adding up.
    for (double count = 0; !isDone(); ++count) {
        if (hasReached(frameTime * count, limit))
            return false;
        frames(1);
    }
    return true;
}

void Driver::setDate(const Date& date) {
    run_->input(fmt::format("date {:04}-{:02}-{:02}T{:02}:{:02}:{:02}", date.year, date.month, date.day, date.hour,
                            date.min, date.sec),
                [&] { run_->host.setDate(date); });
}

void Driver::wrapFrames(FrameWrapper wrapper) {
    run_->frameWrapper = std::move(wrapper);
}

void Driver::tap(Vec2 position) {
    run_->input(fmt::format("tap {} {}", position.x, position.y), [&] { run_->press(position, position); });
}

void Driver::tap(std::string_view button) {
    run_->input(fmt::format("tap {}", button), [&] {
        std::optional<Vec2> point;
        // Looks again after each frame, for at most five seconds, since the button may still be on
        // its way in or may just have been scrolled into view. The condition also stores the
        // point, which is therefore set once runUntil returns true. The frames spent waiting fall
        // within this command's span in the script.
        if (!runUntil([&] { return (point = run_->findOrReveal(button)).has_value(); }, buttonLimit)) {
            std::string others;
            for (const SeenButton& other : buttons())
                others += " " + other.name;
            throw Error(fmt::format("no button {} can be touched; there are:{}", quoteInput(button),
                                    others.empty() ? " none" : others));
        }
        run_->press(*point, *point);
    });
}

void Driver::swipe(Swipe direction) {
    run_->input(fmt::format("swipe {}", swipeLetters.at(static_cast<std::size_t>(direction))), [&] {
        const Vec2 centre = run_->platform.screen.centre();
        // A swipe to the right runs from the centre to 80 further along x. The direction's number
        // picks both the offset and the letter in the script, so the two tables have to keep the
        // order of the enum.
        run_->press(centre, centre + swipeDirections.at(static_cast<std::size_t>(direction)) * swipeLength);
    });
}

void Driver::down(Vec2 position, int id) {
    run_->touch(TouchPhase::began, "down", position, id);
}

void Driver::move(Vec2 position, int id) {
    run_->touch(TouchPhase::moved, "move", position, id);
}

void Driver::up(Vec2 position, int id) {
    run_->touch(TouchPhase::ended, "up", position, id);
}

void Driver::type(std::string_view text) {
    run_->input(fmt::format("type {}", text), [&] {
        const auto field = run_->platform.input.focusedField();
        if (!field)
            throw Error("no text field has the keyboard");
        // The field is emptied first, so the text replaces what was there instead of following it.
        field->setText("");
        field->type(text);
        field->submit();
    });
}

void Driver::key(char character) {
    // Accepts `!` to `~`, the visible ASCII characters; a space is refused. Bytes beyond ASCII
    // fail one of the two tests, whether char is signed or not.
    if (character <= ' ' || character > '~')
        throw Error(fmt::format("no key types {}", quoteInput(std::string_view(&character, 1))));
    run_->input(fmt::format("key {}", character), [&] { run_->platform.input.keyListeners.dispatch(character); });
}

void Driver::suspend() {
    run_->input("suspend", [this] { run_->platform.send(SystemEvent::applicationSuspend); });
}

void Driver::resume() {
    run_->input("resume", [this] { run_->platform.send(SystemEvent::applicationResume); });
}

void Driver::exit() {
    // The flag is set before the event goes out, so a second call does nothing, even one made
    // while the app handles the exit.
    if (!std::exchange(run_->hasExited, true))
        run_->input("exit", [this] { run_->platform.send(SystemEvent::applicationExit); });
}

std::string Driver::script() const {
    // The script is kept only if the simulation asked for it at the start; it cannot be had
    // afterwards.
    if (!run_->keepsScript)
        throw Error("this run keeps no script");
    return run_->script.text(frame());
}

State Driver::state() {
    // Comes first, because blank frames are reported to the same assets from which `missing` is
    // read below.
    run_->blankFrames.inspect(run_->sight.shownButtons());
    return {.scene = scene(),
            .texts = texts(),
            .buttons = buttons(),
            .sprites = sprites(),
            .objects = objects(),
            .sounds = run_->sounds.take(),
            .device = run_->deviceCalls.take(),
            .missing = {run_->assets.missing().begin(), run_->assets.missing().end()}};
}

long Driver::frame() const {
    return run_->platform.frame();
}

const std::string& Driver::scene() const {
    return run_->platform.scenes.currentName();
}

std::vector<SeenText> Driver::texts() const {
    return run_->sight.texts();
}

// Lists only buttons with a point that a finger can reach now. Unlike a tap by name it scrolls
// nothing, so canTap can deny a button that tap would bring into view.
std::vector<SeenButton> Driver::buttons() const {
    std::vector<SeenButton> buttons;
    for (const auto& button : run_->sight.shownButtons())
        if (run_->sight.pointToTouch(button))
            buttons.push_back({button->name, button->contentBounds()});
    return buttons;
}

std::vector<SeenButton> Driver::objects(std::optional<std::string_view> name) const {
    auto objects = run_->sight.objects();
    // Without a name nothing is erased, and all objects are returned.
    std::erase_if(objects, [name](const SeenButton& object) { return name && object.name != *name; });
    return objects;
}

std::vector<SeenSprite> Driver::sprites(std::optional<std::string_view> name) const {
    auto sprites = run_->sight.sprites();
    std::erase_if(sprites, [name](const SeenSprite& sprite) { return name && sprite.name != *name; });
    return sprites;
}

Cells Driver::cells(int layer, std::string_view property) const {
    return run_->sight.cells(layer, property);
}

Handle<TileMap> Driver::map() const {
    return run_->sight.map();
}

// Looks into each text by itself, so a phrase that is spread over two texts is not found.
bool Driver::shows(std::string_view fragment) const {
    return std::ranges::any_of(
        texts(), [fragment](const SeenText& seen) { return seen.text.find(fragment) != std::string::npos; });
}

bool Driver::canTap(std::string_view button) const {
    return std::ranges::any_of(buttons(), [button](const SeenButton& seen) { return seen.name == button; });
}

int Driver::timesLogged(std::string_view event) const {
    return run_->transcript.timesLogged(event);
}

bool Driver::hasPrinted(std::string_view fragment) const {
    return run_->transcript.hasPrinted(fragment);
}

const std::string& Driver::clipboard() const {
    return run_->host.clipboard();
}

bool Driver::hasExited() const {
    return run_->hasExited;
}

void Driver::shot(const std::filesystem::path& file) {
    // The darkroom is made for the first picture and kept for later ones, so a run without
    // pictures never sets one up.
    if (!run_->darkroom)
        run_->darkroom.emplace(run_->platform.stage, run_->graphics, run_->console);
    run_->darkroom->photograph(run_->pixels).save(file);
}

Platform& Driver::platform() {
    return run_->platform;
}

Context& Driver::context() {
    return run_->app->context();
}

const std::filesystem::path& Driver::dataFolder() const {
    return run_->platform.device.dataFolder();
}

} // namespace qdl::drive
