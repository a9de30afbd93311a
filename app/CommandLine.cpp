/*
 * Turns the program's argument words into one checked CommandLine, or into an error message for
 * the user. Parse goes through the words once, storing options as they come and setting the other
 * words aside. It then reads those words as a sub-command, and last it checks the options against
 * each other, which has to wait because they may come in any order. No file is opened or made
 * here: paths and station names are first tried by the code that uses the result.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "game/types/WorldType.h"

namespace hunt {

namespace {

// The whole text must be one number: "5s" leaves `end` on the s and is refused. strtod also reads
// "inf" and "nan", which isfinite turns away. `out` is written only on success.
bool ParseSeconds(const std::string& text, float& out) {
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it otherwise, so an old value would
    // refuse a good number.
    errno = 0;
    // Read in double so 1e-50 and 1e50 are seen as what they are, not as a float's 0 or inf.
    const double value = std::strtod(text.c_str(), &end);
    // For "" strtod stops where it began, which is also the end of the text, so emptiness needs
    // its own test. 1e400 fails through errno; 1e-50 is a good double and fails on kMinSeconds.
    if (text.empty() || end != text.c_str() + text.size() || errno != 0 || !std::isfinite(value) ||
        value < CommandLine::kMinSeconds || value > CommandLine::kMaxSeconds) {
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

// from_chars takes no leading space or sign for an unsigned number, so " 7", "+7" and "-1" are
// refused, and 2^64 is out of range. With "12x" it has already put 12 in `out` when the end test
// fails: use `out` only after true.
bool ParseSeed(const std::string& text, std::uint64_t& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// The limits and the default seed are written out by hand here, and the limits again in Parse's
// messages; a change to the constants in CommandLine has to be made in those texts too.
std::string CommandLine::Usage() {
    return "Usage:\n"
           "  hunt [options]                 play (a window when there is a display, else headless)\n"
           "  hunt save show|export|reset    look at or reset the stored player record\n"
           "  hunt save import FILE          store FILE as the player record\n"
           "  hunt content check             check every content file and exit\n"
           "\n"
           "Options:\n"
           "  --headless          run without a window\n"
           "  --autoplay          let the bot play (in the window too, where it is seen walking)\n"
           "  --seconds S         stop after S seconds of game time (0.001 to 1000000)\n"
           "  --seed N            seed of the run's random generator (0..2^64-1, default 0)\n"
           "  --data-dir DIR      where saves live (default: $XDG_DATA_HOME/hunt or ~/.local/share/hunt)\n"
           "  --screenshot FILE   write a PNG of the window after --seconds (or a replay's last frame)\n"
           "                      and quit\n"
           "  --start-at STATION  start with the hero in a station's zone (TaskBoard, Buyer_01,\n"
           "                      SmithyConstructionSite, Smithy, ...); with --start-world, a\n"
           "                      species (Wolf, Deer, Demon, Cyclop) starts beside its monster\n"
           "  --start-world W     start with a trip to hunting world W (Level_01..Level_04, Tutorial)\n"
           "  --record-input FILE write the run's input, seed and start to FILE as it goes (a crash or\n"
           "                      a kill loses at most about the last second of it)\n"
           "  --replay FILE       play a recorded run back: its seed, start, input and frame times on the\n"
           "                      frames they came (refused for another version or other content); in a\n"
           "                      window when there is a display, at the speed it was played: the\n"
           "                      viewer only watches (Esc or closing the window stops it)\n"
           "  --sample            show the engine sample scene\n"
           "  --help              this text\n"
           "  --version           the version\n";
}

std::filesystem::path CommandLine::DefaultDataDir() {
    // A relative XDG_DATA_HOME counts as unset; otherwise the saves would move with the directory
    // the program is started from.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "hunt";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "hunt";
    }
    // With neither variable usable, the saves go under the working directory.
    return std::filesystem::current_path() / "hunt-data";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    std::size_t i = 0;
    // Takes the word after a flag and moves `i` onto it, so the loop does not read it again as an
    // argument. It sets `error` itself, which is why callers just return. An empty value is
    // refused because an empty path or name means "not given" in the checks below. A value may
    // begin with a dash: `--screenshot -a.png` stores "-a.png".
    auto value = [&](const std::string& flag) -> const std::string* {
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = flag + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };

    // Options may stand anywhere, before or after a sub-command; the other words are the command.
    std::vector<std::string> words;
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // --help, --version and --sample all write `mode`, so the last one given stands.
            cl.mode = ProgramMode::Help;
        } else if (arg == "--version") {
            cl.mode = ProgramMode::Version;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--autoplay") {
            cl.autoplay = true;
        } else if (arg == "--sample") {
            cl.mode = ProgramMode::Sample;
        } else if (arg == "--seconds") {
            const std::string* v = value(arg);
            if (v == nullptr) return std::nullopt;
            float seconds = 0;
            if (!ParseSeconds(*v, seconds)) {
                error = "--seconds needs a number of seconds from 0.001 to 1000000 (about 11.5 days), got '" + *v + "'";
                return std::nullopt;
            }
            cl.seconds = seconds;
        } else if (arg == "--seed") {
            const std::string* v = value(arg);
            if (v == nullptr) return std::nullopt;
            std::uint64_t seed = 0;
            if (!ParseSeed(*v, seed)) {
                error = "--seed needs a whole number from 0 to 18446744073709551615, got '" + *v + "'";
                return std::nullopt;
            }
            cl.seed = seed;
        } else if (arg == "--data-dir") {
            const std::string* v = value(arg);
            if (v == nullptr) return std::nullopt;
            cl.dataDir = *v;
        } else if (arg == "--start-world") {
            const std::string* v = value(arg);
            if (v == nullptr) return std::nullopt;
            const std::optional<WorldType> world = EnumTraits<WorldType>::FromName(*v);
            // Hub is a WorldType too, but a trip needs somewhere else to go, so it is refused like
            // an unknown name.
            if (!world || *world == WorldType::Hub) {
                error =
                    "--start-world needs a hunting world (Level_01, Level_02, Level_03, Level_04, Tutorial), got '" +
                    *v + "'";
                return std::nullopt;
            }
            cl.startWorld = *v;
        } else if (arg == "--screenshot") {
            const std::string* v = value(arg);
            if (v == nullptr) return std::nullopt;
            cl.screenshot = *v;
        } else if (arg == "--record-input" || arg == "--replay") {
            const std::string* v = value(arg);
            if (v == nullptr) return std::nullopt;
            (arg == "--replay" ? cl.replay : cl.recordInput) = *v;
        } else if (arg == "--start-at") {
            const std::string* v = value(arg);
            if (v == nullptr) return std::nullopt;
            // Kept unchecked: the stations are known only once the content is loaded, so
            // PlaceHeroAt in Program.cpp reports a wrong name.
            cl.startAt = *v;
        } else if (arg.rfind("-", 0) == 0) {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        } else {
            words.push_back(arg);
        }
    }

    // Help and version keep their mode, but the words are still checked: `save show --help` prints
    // the help, while `save shw --help` is an error. --sample gives way to a sub-command.
    const bool helpOrVersion = cl.mode == ProgramMode::Help || cl.mode == ProgramMode::Version;
    if (!words.empty() && words[0] == "save") {
        if (words.size() < 2) {
            error = "save needs one of: show, export, import FILE, reset";
            return std::nullopt;
        }
        const std::string& verb = words[1];
        // How many words the command uses up; the first one beyond them is reported. `save show x`
        // has three words against 2, so words[2], "x", is named; import also takes its FILE, so
        // there the limit is 3.
        std::size_t used = 2;
        ProgramMode mode = ProgramMode::Play;
        if (verb == "show")
            mode = ProgramMode::SaveShow;
        else if (verb == "export")
            mode = ProgramMode::SaveExport;
        else if (verb == "reset")
            mode = ProgramMode::SaveReset;
        else if (verb == "import") {
            if (words.size() < 3) {
                error = "save import needs a FILE";
                return std::nullopt;
            }
            mode = ProgramMode::SaveImport;
            cl.importFile = words[2];
            used = 3;
        } else {
            error = "unknown save command '" + verb + "' (use show, export, import FILE or reset)";
            return std::nullopt;
        }
        if (words.size() > used) {
            error = "unknown argument '" + words[used] + "'";
            return std::nullopt;
        }
        if (!helpOrVersion) cl.mode = mode;
    } else if (!words.empty() && words[0] == "content") {
        if (words.size() < 2 || words[1] != "check") {
            error = "content needs 'check'";
            return std::nullopt;
        }
        if (words.size() > 2) {
            error = "unknown argument '" + words[2] + "'";
            return std::nullopt;
        }
        if (!helpOrVersion) cl.mode = ProgramMode::ContentCheck;
    } else if (!words.empty()) {
        error = "unknown argument '" + words[0] + "'";
        return std::nullopt;
    }
    // The picture is taken at the end of a timed run or on a replay's last frame, so one of the
    // two must be given.
    if (!cl.screenshot.empty() && !cl.seconds && cl.replay.empty()) {
        error = "--screenshot needs --seconds S (when to take it)";
        return std::nullopt;
    }
    if (!cl.screenshot.empty() && cl.headless) {
        error = "--screenshot needs a window; drop --headless";
        return std::nullopt;
    }
    if (!cl.replay.empty() || !cl.recordInput.empty()) {
        // With both options given, --replay is the one named.
        const std::string flag = cl.replay.empty() ? "--record-input" : "--replay";
        if (cl.mode != ProgramMode::Play && !helpOrVersion) {
            error = flag + " goes with a game run, not with a sub-command or --sample";
            return std::nullopt;
        }
    }
    // Only the first clash found is named. `cl.seed` and `cl.seconds` test whether the option was
    // given, not its value, so even `--seed 0` clashes.
    if (!cl.replay.empty()) {
        // Everything that shapes the run comes from the file; a second source could only disagree.
        const char* clash = !cl.recordInput.empty()  ? "--record-input"
                            : cl.autoplay            ? "--autoplay"
                            : cl.seed                ? "--seed"
                            : cl.seconds             ? "--seconds"
                            : !cl.startAt.empty()    ? "--start-at"
                            : !cl.startWorld.empty() ? "--start-world"
                                                     : nullptr;
        if (clash != nullptr) {
            error = std::string("--replay takes the run from its file; drop ") + clash;
            return std::nullopt;
        }
    }
    // Resolved last, so a refused command line never looks at the environment, and a returned
    // CommandLine has its directory filled in.
    if (cl.dataDir.empty()) cl.dataDir = DefaultDataDir();
    return cl;
}

}  // namespace hunt
