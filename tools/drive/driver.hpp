#pragma once

#include "app/launch_options.hpp"
#include "drive/simulation.hpp"
#include "drive/state.hpp"

namespace qdl {
class Platform;
class TileMap;
template <class T>
class Handle;
} // namespace qdl

namespace qdl::drive {

enum class Swipe { up, down, left, right };
inline constexpr std::string_view swipeLetters = "udlr"; ///< Of the scripted player, by `Swipe`.

using FrameWrapper = std::function<void(const std::function<void()>& runFrame)>;

/// Plays an app as a player would, on a simulated clock, with no window, sound card or network:
///
///     Driver game({.app = "Ypol"}, {.seed = 7});
///     game.tap("language.en");
///     game.until("enter_menuMain");
///
/// What cannot be done throws an Error that says why. Positions are content points. A driver that is destroyed
/// without `exit` is an app that was killed.
class Driver {
public:
    static constexpr Millis defaultLimit = 60s;

    /// Without a data folder, the saves go to a temporary one.
    explicit Driver(const LaunchOptions& options = {}, const Simulation& simulation = {});
    ~Driver();

    /// Time.
    void frames(long count);
    void wait(Millis time);
    /// Runs until `event` is logged. One logged since the last `until` or the last input began counts.
    void until(std::string_view event, Millis limit = defaultLimit);
    /// Runs until `isDone` holds, asking before every frame. Returns false if the limit comes first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& isDone, Millis limit = defaultLimit);
    void setDate(const Date& date);
    /// From now on `wrapper` is handed each frame to run, and so can time it. An empty one ends that.
    void wrapFrames(FrameWrapper wrapper);

    /// Input. A tap and a swipe take two frames; single touch events take no time.
    void tap(Vec2 position);
    /// Waits up to 5 s for the button to be touchable, scrolling it into view if need be.
    void tap(std::string_view button);
    void swipe(Swipe direction);
    void down(Vec2 position, int id = 0);
    void move(Vec2 position, int id = 0);
    void up(Vec2 position, int id = 0);
    /// Replaces the focused field's text and submits it.
    void type(std::string_view text);
    /// Presses a printable key, as the game's key listeners hear it.
    void key(char character);
    void suspend();
    void resume();
    void exit();

    /// All the input so far, as a script of commands with the frames between them, headed by a comment that gives
    /// the options of this run. Played by `quendral-drive`, it is the same game up to this frame.
    std::string script() const;

    /// Looking. Only `state` changes anything: it starts the lists of sounds and device calls afresh. Each holds the
    /// last 1000.
    State state();
    long frame() const;
    const std::string& scene() const;
    std::vector<SeenText> texts() const;
    std::vector<SeenButton> buttons() const;
    /// All on the map, or those of one name.
    std::vector<SeenSprite> sprites(std::optional<std::string_view> name = {}) const;
    /// Those of `State::objects`, or those of one name.
    std::vector<SeenButton> objects(std::optional<std::string_view> name = {}) const;
    Cells cells(int layer, std::string_view property) const;
    /// A false handle when none is shown.
    Handle<TileMap> map() const;
    /// Whether a visible text contains `fragment`.
    bool shows(std::string_view fragment) const;
    bool canTap(std::string_view button) const;
    int timesLogged(std::string_view event) const;
    /// Whether a console line has contained `fragment`.
    bool hasPrinted(std::string_view fragment) const;
    const std::string& clipboard() const;
    bool hasExited() const;
    /// Writes a PNG.
    void shot(const std::filesystem::path& file);

    /// For tests of one layer, which set the scene from inside.
    Platform& platform();
    Context& context();
    const std::filesystem::path& dataFolder() const;

private:
    struct Run;

    std::unique_ptr<Run> run_;
};

} // namespace qdl::drive
