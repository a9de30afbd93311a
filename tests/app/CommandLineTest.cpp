/*
 * Drives CommandLine::Parse with argument lists and checks either the fields it fills in or the
 * message it gives when it refuses them. Accepted lists are checked by mode and by where each
 * value ended up; refused lists are kept in tables that pair the arguments with a piece of the
 * expected message. The tests share no parser state, since each call to the Parse helper starts
 * from a fresh error string. The last test is different: it leaves parsing aside and changes the
 * process environment to see which data directory is chosen, so it has to put the environment back
 * afterwards.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace hunt {
namespace {

// Keeps the error string local so that tests expecting success can leave it out. When errorOut is
// given it is overwritten on success as well as on failure, so nothing from an earlier call
// survives in it.
std::optional<CommandLine> Parse(std::vector<std::string> args, std::string* errorOut = nullptr) {
    std::string error;
    auto result = CommandLine::Parse(args, error);
    if (errorOut != nullptr) *errorOut = error;
    return result;
}

TEST(CommandLineTest, ReadsEveryOption) {
    auto cl = Parse(
        {"--headless", "--autoplay", "--seconds", "2.5", "--seed", "18446744073709551615", "--data-dir", "/tmp/d"});
    // An assert rather than an expect, because the lines below dereference the result.
    ASSERT_TRUE(cl);
    EXPECT_EQ(cl->mode, ProgramMode::Play);
    EXPECT_TRUE(cl->headless);
    EXPECT_TRUE(cl->autoplay);
    EXPECT_FLOAT_EQ(*cl->seconds, 2.5f);
    // 18446744073709551615 is 2^64 - 1, the largest unsigned 64-bit value, so a seed read through
    // a signed or floating-point type would not come back equal.
    EXPECT_EQ(*cl->seed, 18446744073709551615ull);
    EXPECT_EQ(cl->dataDir, "/tmp/d");
}

TEST(CommandLineTest, SubCommands) {
    struct Case {
        std::vector<std::string> args;
        ProgramMode mode;
    };
    const Case cases[] = {
        {{"save", "show"}, ProgramMode::SaveShow},
        {{"save", "export", "--data-dir", "x"}, ProgramMode::SaveExport},
        {{"save", "import", "f.json"}, ProgramMode::SaveImport},
        {{"save", "reset"}, ProgramMode::SaveReset},
        {{"content", "check"}, ProgramMode::ContentCheck},
        {{"--help"}, ProgramMode::Help},
        {{"--version"}, ProgramMode::Version},
        {{"--sample", "--screenshot", "a.png", "--seconds", "1"}, ProgramMode::Sample},
        // Options before the sub-command, or between its words, as a shell user writes them.
        {{"--data-dir", "x", "save", "show"}, ProgramMode::SaveShow},
        {{"save", "--data-dir", "x", "import", "f.json"}, ProgramMode::SaveImport},
        {{"--data-dir", "x", "content", "check"}, ProgramMode::ContentCheck},
        {{"save", "show", "--help"}, ProgramMode::Help},
    };
    for (const Case& c : cases) {
        auto cl = Parse(c.args);
        ASSERT_TRUE(cl) << c.args[0];
        EXPECT_EQ(cl->mode, c.mode) << c.args[0];
    }
    // The table above compares modes only. These lines check that the words reached the right
    // fields: with --data-dir x standing between save and import, importFile must still be f.json
    // and not x.
    EXPECT_EQ(Parse({"save", "import", "f.json"})->importFile, "f.json");
    EXPECT_EQ(Parse({"--data-dir", "/tmp/x", "save", "show"})->dataDir, "/tmp/x");
    EXPECT_EQ(Parse({"save", "--data-dir", "x", "import", "f.json"})->importFile, "f.json");
    EXPECT_EQ(Parse({"--start-at", "TaskBoard"})->startAt, "TaskBoard");
    EXPECT_EQ(Parse({"--start-world", "Tutorial", "--headless"})->startWorld, "Tutorial");
}

TEST(CommandLineTest, BadArgumentsNameTheProblem) {
    struct Case {
        std::vector<std::string> args;
        // A fragment looked for anywhere in the message, so the rest of the wording can change
        // without breaking the row.
        std::string mentions;
    };
    // The --seconds rows sit close to both limits: 0.0009 is just under 0.001, and 1000000.5 is
    // still distinct from 1000000 in a float, whose steps are 0.0625 at that size. nan needs its
    // own row because it compares false with both limits. In the --seed rows, 99999999999999999999
    // exceeds 2^64 - 1 and must be refused, not wrapped.
    const Case cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "abc"}, "'abc'"},
        {{"--seconds", "-1"}, "from 0.001 to 1000000"},
        {{"--seconds", "nan"}, "from 0.001 to 1000000"},
        {{"--seconds", "inf"}, "from 0.001 to 1000000"},
        // Once ran forever (the frame count overflowed to "no limit") or ran no frame at all.
        {{"--seconds", "1e30"}, "'1e30'"},
        {{"--seconds", "1000000.5"}, "from 0.001 to 1000000"},
        {{"--seconds", "1e-30"}, "'1e-30'"},
        {{"--seconds", "0.0009"}, "from 0.001 to 1000000"},
        {{"--seconds", "1e999"}, "from 0.001 to 1000000"},
        {{"--seed", "12x"}, "'12x'"},
        {{"--seed", "-5"}, "'-5'"},
        {{"--seed", "99999999999999999999"}, "whole number"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"save"}, "save needs"},
        {{"save", "drop"}, "'drop'"},
        {{"save", "import"}, "FILE"},
        {{"content", "nuke"}, "check"},
        {{"--screenshot", "a.png"}, "--seconds"},
        {{"play"}, "'play'"},
        {{"save", "show", "extra"}, "'extra'"},
        {{"save", "import", "f.json", "g.json"}, "'g.json'"},
        {{"content", "check", "now"}, "'now'"},
        {{"--start-at"}, "--start-at needs a value"},
        {{"--start-world", "Hub"}, "hunting world"},
        {{"--start-world", "Level_9"}, "'Level_9'"},
        {{"--start-world"}, "--start-world needs a value"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Both halves matter: the result must be empty and the error must say why. Many rows start
        // with the same word, so the full error printed by the next check is what tells them
        // apart.
        EXPECT_FALSE(Parse(c.args, &error)) << c.args[0];
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(CommandLineTest, RecordAndReplayTakeAFile) {
    auto recording = Parse({"--headless", "--autoplay", "--seed", "3", "--record-input", "run.replay"});
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->recordInput, "run.replay");
    EXPECT_TRUE(recording->replay.empty());
    auto replay = Parse({"--replay", "run.replay", "--headless", "--data-dir", "d"});
    ASSERT_TRUE(replay);
    // A replay has no mode of its own: it stays in Play, and the non-empty replay path is what
    // marks it.
    EXPECT_EQ(replay->mode, ProgramMode::Play);
    EXPECT_EQ(replay->replay, "run.replay");
    EXPECT_TRUE(replay->recordInput.empty());
    // A replay in a window has its own last frame: the picture is taken there.
    auto shown = Parse({"--replay", "run.replay", "--screenshot", "end.png"});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->screenshot, "end.png");
}

// A replay's seed, length and start come from its file; a second source on the command line could
// only make another run, so it is refused rather than silently winning or losing.
TEST(CommandLineTest, ReplayRefusesWhatItsFileDecides) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // --screenshot is refused here only together with --headless; the test above accepts the same
    // pair of --replay and --screenshot without it.
    const Case cases[] = {
        {{"--replay"}, "--replay needs a value"},
        {{"--record-input"}, "--record-input needs a value"},
        {{"--replay", "r", "--autoplay"}, "drop --autoplay"},
        {{"--replay", "r", "--seed", "1"}, "drop --seed"},
        {{"--replay", "r", "--seconds", "5"}, "drop --seconds"},
        {{"--replay", "r", "--start-at", "TaskBoard"}, "drop --start-at"},
        {{"--replay", "r", "--start-world", "Level_01"}, "drop --start-world"},
        {{"--replay", "r", "--record-input", "s"}, "drop --record-input"},
        {{"--replay", "r", "save", "show"}, "not with a sub-command"},
        {{"--replay", "r", "--headless", "--screenshot", "a.png"}, "drop --headless"},
        {{"--record-input", "r", "content", "check"}, "not with a sub-command"},
        {{"--record-input", "r", "--sample"}, "--sample"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Labelled by the last argument, since many rows begin with --replay while the last word
        // differs in each row.
        EXPECT_FALSE(Parse(c.args, &error)) << c.args.back();
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

// Both limits are inclusive, and 1e6 shows that exponent form is accepted for the same value as
// 1000000. The neighbours just outside the limits are refused in BadArgumentsNameTheProblem.
TEST(CommandLineTest, SecondsTakesTheWholeRangeUpToItsEnds) {
    for (const char* text : {"0.001", "1000000", "1e6", "5"}) {
        auto cl = Parse({"--seconds", text});
        ASSERT_TRUE(cl) << text;
        EXPECT_FLOAT_EQ(*cl->seconds, std::stof(text)) << text;
    }
}

TEST(CommandLineTest, DataDirDefaultsToXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied before the first setenv, because changing the environment may invalidate the text
    // getenv pointed to. From here on the old pointers serve only to tell a variable that was
    // unset from one that was set but empty.
    std::string savedXdg = oldXdg ? oldXdg : "";
    std::string savedHome = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", "/xdg", 1);
    // Expects rather than asserts, so a failed check still reaches the restore code below and
    // later tests in the process see the original environment.
    EXPECT_EQ(CommandLine::DefaultDataDir(), "/xdg/hunt");
    setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(CommandLine::DefaultDataDir(), "/home/p/.local/share/hunt");
    if (oldXdg)
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

}  // namespace
}  // namespace hunt
