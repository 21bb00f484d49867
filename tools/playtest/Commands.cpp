/*
 * Turns the lines of a play script into functions that can be played later. ReadCommand finds the
 * line's first word in the Verbs table and gives the remaining words to that verb's reader, which
 * takes its arguments and returns a lambda that holds them. An unknown command is therefore
 * reported while the line is read, whereas a condition is judged only when the command plays. Some
 * commands act on the game itself, others through the Hand that touches its screen.
 */
#include "playtest/Commands.h"

#include <algorithm>

#include "engine/input/Keyboard.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "playtest/Playthrough.h"
#include "playtest/measure/Dump.h"
#include "playtest/measure/TouchAreas.h"
#include "playtest/script/Condition.h"
#include "playtest/script/PlayFailure.h"
#include "playtest/script/Words.h"

namespace Playtest {
namespace {

Target TakeTarget(Words& words) { return Target(words.Take("the target")); }

Command Wait(Words& words) {
    return [seconds = words.TakeSeconds()](Playthrough& game, Hand&) { game.Wait(seconds); };
}

Command Tap(Words& words) {
    return [target = TakeTarget(words)](Playthrough&, Hand& hand) { hand.Tap(target); };
}

Command Hold(Words& words) {
    const Target target = TakeTarget(words);
    return [=, seconds = words.TakeSeconds()](Playthrough&, Hand& hand) { hand.Hold(target, seconds); };
}

Command Drag(Words& words) {
    // Each target has a statement of its own, so that the words are taken in the order in which
    // the line gives them.
    const Target from = TakeTarget(words);
    const Target to = TakeTarget(words);
    return [=, seconds = words.TakeSeconds()](Playthrough&, Hand& hand) { hand.Drag(from, to, seconds); };
}

Command Down(Words& words) {
    const int finger = words.TakeFinger();
    return [=, target = TakeTarget(words)](Playthrough&, Hand& hand) { hand.Down(finger, target); };
}

Command Move(Words& words) {
    const int finger = words.TakeFinger();
    const Target target = TakeTarget(words);
    return [=, seconds = words.TakeSeconds()](Playthrough&, Hand& hand) { hand.Move(finger, target, seconds); };
}

Command Up(Words& words) {
    return [finger = words.TakeFinger()](Playthrough&, Hand& hand) { hand.Up(finger); };
}

Command Back(Words&) {
    return [](Playthrough& game, Hand&) {
        Keyboard::Get().Press(Key::Back);
        // One step gives the game a frame in which to meet the key press before the next command.
        game.Step();
    };
}

Command Restart(Words&) {
    return [](Playthrough& game, Hand&) { game.Restart(); };
}

// Steps the game until the condition holds or the frames run out, then asks once more for the
// verdict. With 3 frames the condition is tested before each step and again after the last, so up
// to 4 times. Without frames to spend, it judges the game as it stands. The check of errors comes
// first, even when the condition already holds.
Command Await(Condition condition, float seconds) {
    return [=](Playthrough& game, Hand&) {
        game.Errors().Check();
        for (int left = game.FramesIn(seconds); left > 0 && !condition().holds; --left) game.Step();
        if (const Verdict verdict = condition(); !verdict.holds) throw PlayFailure("not so: {}", verdict.seen);
    };
}

// Zero seconds leave no time to wait, so the condition has to hold now.
Command Expect(Words& words) { return Await(ReadCondition(words), 0); }

Command Until(Words& words) {
    const Condition condition = ReadCondition(words);
    words.TakeKeyword("within");
    return Await(condition, words.TakeSeconds());
}

// The inner line is read in full here, whether or not the condition will ever hold, so a mistake
// in it shows up early. When played, the condition is tested once, without waiting. The inner line
// may itself be an "if".
Command If(Words& words) {
    const Condition condition = ReadCondition(words);
    words.TakeKeyword("then");
    const Command then = ReadCommand(words);
    return [=](Playthrough& game, Hand& hand) {
        if (condition().holds) then(game, hand);
    };
}

Command ExpectError(Words& words) {
    if (words.AtEnd()) throw PlayFailure("the error's text is missing");
    const std::string text = fmt::to_string(fmt::join(words.TakeRest(), " "));
    return [=](Playthrough& game, Hand&) { game.Errors().Expect(text); };
}

NetworkReachability ReadNetwork(const std::string& word) {
    if (word == "none") return NetworkReachability::None;
    if (word == "mobile") return NetworkReachability::MobileData;
    if (word == "local") return NetworkReachability::LocalNetwork;
    throw PlayFailure("'{}' is not a kind of network", word);
}

Command Network(Words& words) {
    const NetworkReachability network = ReadNetwork(words.Take("the kind of network"));
    // This writes to the device's shared facts, so the choice lasts beyond this command.
    return [=](Playthrough&, Hand&) { Device::Facts().reachability = network; };
}

Command LetMonkeyPlay(Words& words) {
    return [seconds = words.TakeSeconds()](Playthrough& game, Hand&) { game.LetMonkeyPlay(seconds); };
}

Command Screenshot(Words& words) {
    return [path = words.Take("the file")](Playthrough& game, Hand&) { game.SaveScreenshot(path); };
}

Command Dump(Words& words) {
    return [path = words.Take("the file")](Playthrough&, Hand&) { SaveDump(path); };
}

Command Print(Words& words) {
    // The path is built while the line is read, but its value is fetched only when the command
    // plays.
    const MemberPath member(words.Take("the member"));
    return [=](Playthrough& game, Hand&) { game.Print(member.Text() + " " + member.Read().ToString()); };
}

Command Stats(Words&) {
    return [](Playthrough& game, Hand&) { game.PrintStats(); };
}

Command StartTime(Words&) {
    return [](Playthrough& game, Hand&) { game.PrintStartTime(); };
}

Command LoadTime(Words& words) {
    return [scene = words.Take("the scene")](Playthrough& game, Hand&) { game.PrintLoadTime(scene); };
}

/// Whether the touch area is the named object's: its path, or the last names of its path.
bool IsNamed(const Touchable& area, const std::string& name) {
    // The slash makes the match start at a whole name: "Play" fits "Menu/Play" but not
    // "Menu/Replay".
    const std::string tail = "/" + name;
    return area.path == name || area.path.ends_with(tail);
}

/// Lists what fingers can touch now. With a share of the screen's height, fails if anything in view is smaller, no
/// larger than its picture, or a control where wrists rest. Names after the share judge only those objects, and each
/// must be in view and at least as wide, not hidden behind something else, nor cut by the screen's edge to less than
/// that share high or wide.
Command TouchAreas(Words& words) {
    std::optional<float> smallest;
    if (!words.AtEnd()) {
        const std::string given = words.Take("the smallest height");
        smallest = ParseNumber(given);
        // Both ends are excluded: "0.08" asks for 8% of the screen's height, while "0" and "1" are
        // refused.
        if (!smallest || *smallest <= 0 || *smallest >= 1)
            throw PlayFailure("'{}' is not a share of the screen", given);
    }
    const std::vector<std::string> names = words.TakeRest();
    return [=](Playthrough& game, Hand&) {
        const std::vector<Touchable> areas = FindTouchAreas();
        // The list is printed before anything is judged, so it is there to consult when a check
        // below fails. Without a share, the default serves only this description.
        for (const std::string& line : DescribeTouchAreas(areas, smallest.value_or(SmallestTouch))) game.Print(line);
        if (!smallest) return;
        // The loop below sees only areas that were found, so a named object without one would pass
        // unnoticed if it were not caught here.
        for (const std::string& name : names)
            if (std::ranges::none_of(areas, [&](const Touchable& area) { return IsNamed(area, name); }))
                throw PlayFailure("{} cannot be touched", name);
        for (const Touchable& area : areas) {
            // With names given, areas that match none of them are skipped; with no names, all
            // areas are judged.
            if (!names.empty() &&
                std::ranges::none_of(names, [&](const std::string& name) { return IsNamed(area, name); }))
                continue;
            if (IsTooSmall(area, *smallest)) throw PlayFailure("{} is too small to touch", area.path);
            // An area judged without names may be covered or cut by the edge without failing here.
            if (!names.empty() && IsMostlyHidden(area, *smallest)) throw PlayFailure("{} is mostly hidden", area.path);
            // The width too is divided by the screen's height, so that both figures compare with
            // the given share: on a screen 1000 high, an area 120 wide counts as 12%.
            if (!names.empty() && IsCutTooSmall(area, *smallest))
                throw PlayFailure("{} is cut by the screen's {} edge: only {:.1f}% high and {:.1f}% wide in view",
                                  area.path, CuttingEdges(area), 100 * area.touch.height / Screen::Size().y,
                                  100 * area.touch.width / Screen::Size().y);
            if (IsTooLow(area)) throw PlayFailure("{} is where wrists rest", area.path);
        }
    };
}

// Ties a command's word to its reader. `arguments` is only text for people, shown in the help and
// in failures, so it has to be changed by hand whenever the reader takes other words.
struct Verb {
    std::string_view name;
    std::string_view arguments;
    Command (*read)(Words&);
};

// The help lists the commands in this order. A lookup takes the first match, so each name should
// appear once.
constexpr Verb Verbs[] = {
    {"wait", "SECONDS", Wait},
    {"tap", "TARGET", Tap},
    {"hold", "TARGET SECONDS", Hold},
    {"drag", "TARGET TARGET SECONDS", Drag},
    {"down", "FINGER TARGET", Down},
    {"move", "FINGER TARGET SECONDS", Move},
    {"up", "FINGER", Up},
    {"back", "", Back},
    {"restart", "", Restart},
    {"expect", "CONDITION", Expect},
    {"until", "CONDITION within SECONDS", Until},
    {"if", "CONDITION then LINE", If},
    {"expect-error", "TEXT", ExpectError},
    {"network", "none|mobile|local", Network},
    {"monkey", "SECONDS", LetMonkeyPlay},
    {"screenshot", "FILE.png", Screenshot},
    {"dump", "FILE.json", Dump},
    {"print", "OBJECT:Component.member", Print},
    {"stats", "", Stats},
    {"touch-areas", "[SMALLEST [NAME...]]", TouchAreas},
    {"start-time", "", StartTime},
    {"load-time", "SCENE", LoadTime},
};

}  // namespace

Command ReadCommand(Words& words) {
    const std::string name = words.Take("the command");
    const Verb* verb = std::ranges::find(Verbs, name, &Verb::name);
    if (verb == std::end(Verbs)) throw PlayFailure("'{}' is not a command", name);
    try {
        Command command = verb->read(words);
        // This stands inside the try, so that a complaint about leftover words also gets the usage
        // added.
        words.ExpectEnd();
        return command;
    } catch (const PlayFailure& failure) {
        // Adds the usage to whatever went wrong in reading. A failure inside an "if" passes
        // through the outer call as well: "if exists Menu then jump" ends in "'jump' is not a
        // command; write: if CONDITION then LINE". Failures during play do not come through here,
        // as the command is only built, not run.
        throw PlayFailure("{}; write: {} {}", failure.what(), verb->name, verb->arguments);
    }
}

std::string CommandHelp() {
    std::string help = "Script lines:\n";
    for (const Verb& verb : Verbs) help += fmt::format("  {} {}\n", verb.name, verb.arguments);
    return help +
           "TARGET     an object's name or path, or x,y as fractions of the screen from its bottom left\n"
           "CONDITION  scene NAME | exists OBJECT | OBJECT:Component.member (== != < >) VALUE";
}

}  // namespace Playtest
