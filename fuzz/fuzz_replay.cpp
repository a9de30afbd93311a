// Fuzz target for recorded runs (`hunt --replay FILE`): the file comes from outside the game (an
// old build, a hand edit, a cut download). Checks that reading any bytes never crashes or throws;
// that a refusal always says why and where (a line number); that a file read without its end
// line (a run that was killed) says so; and that anything accepted writes back to a whole text
// that reads to the same run and the same text, and only holds values the input layer takes as
// they are.
//
// Built and run by tools/fuzz.sh (clang, libFuzzer, AddressSanitizer), seeded with the files in
// fuzz/seeds/replay/.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/ReplayFile.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_replay: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const hunt::ReplayFile::ReadResult read = hunt::ReplayFile::Parse(text);
    if (!read.file) {
        if (read.error.empty()) Fail("no run and no reason");
        if (read.error.find("line ") == std::string::npos && read.error.find("larger than") == std::string::npos) {
            Fail("a refusal that does not say where");
        }
        return 0;
    }
    const hunt::ReplayFile& file = *read.file;
    const bool ended = text.find("\nend ") != std::string_view::npos;
    if (!ended && read.note.find("stops early") == std::string::npos) Fail("a run cut short read without a note");
    if (file.frames < 1 || file.frames > hunt::ReplayFile::kMaxFrames) Fail("a frame count out of range");
    std::int64_t last = 0;
    for (const hunt::InputFeed& feed : file.feeds) {
        if (feed.frame < last || feed.frame < 1 || feed.frame > file.frames) Fail("a feed off the run's frames");
        last = feed.frame;
        if (feed.kind == hunt::InputFeed::Kind::Axis && !(feed.value >= -1.0f && feed.value <= 1.0f)) {
            Fail("an axis value the input layer would clamp");
        }
    }
    for (const hunt::ReplayFrameTime& time : file.frameTimes) {
        if (!(time.seconds > 0.0f && time.seconds <= hunt::ReplayFile::kMaxFrameSeconds))
            Fail("a frame time out of range");
    }
    const std::string saved = file.ToText();
    const hunt::ReplayFile::ReadResult again = hunt::ReplayFile::Parse(saved);
    if (!again.file) Fail("a written run does not read back");
    if (!again.note.empty()) Fail("a written run reads as cut short");
    if (again.file->feeds != file.feeds || again.file->frameTimes != file.frameTimes ||
        again.file->screenSizes != file.screenSizes || again.file->seed != file.seed ||
        again.file->content != file.content || again.file->startRecord != file.startRecord ||
        again.file->version != file.version || again.file->step != file.step || again.file->frames != file.frames ||
        again.file->startWorld != file.startWorld || again.file->startAt != file.startAt) {
        Fail("a written run reads back different");
    }
    if (again.file->ToText() != saved) Fail("writing is not stable");
    return 0;
}
