#include "app/InputRecorder.h"

#include <algorithm>
#include <span>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace hunt {

InputRecorder::~InputRecorder() {
    if (recording_) Input::feedListener = nullptr;
    if (out_ == nullptr) return;
    // Given up before the first frame: no run to play back, so no file that looks like one.
    if (file_.frames == 0) {
        Discard();
    } else {
        Write(true);
    }
}

void InputRecorder::Discard() {
    std::fclose(out_);
    out_ = nullptr;
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

std::string InputRecorder::Start(ReplayFile header, const std::filesystem::path& path) {
    file_ = std::move(header);
    file_.frames = 0;
    file_.frameTimes.clear();
    file_.feeds.clear();
    file_.screenSizes.clear();
    written_ = 0;
    lastFrameLine_ = 0;
    lastFlush_ = Time::unscaledTimeAsDouble;
    writeError_.clear();
    pending_.clear();
    if (!path.empty()) {
        out_ = std::fopen(path.c_str(), "wb");
        if (out_ == nullptr) return path.string() + ": could not be made";
        // Unbuffered: each hand-over is one write of whole frames, so a kill never leaves half of one.
        std::setvbuf(out_, nullptr, _IONBF, 0);
        path_ = path;
        pending_ = file_.HeaderText();
        Write(false);
    }
    recording_ = true;
    Input::feedListener = [this](const InputFeed& feed) { file_.feeds.push_back(feed); };
    return writeError_;
}

void InputRecorder::Step(FrameStep step) {
    if (step != FrameStep::Input || !recording_) return;
    const std::int64_t frame = Time::frameCount;
    file_.frames = frame;
    // The size this frame's logic sees: the window's, or the one headless set before the run.
    const Vector2 size = Canvas::ScreenSize();
    const ReplayScreenSize now{frame, static_cast<int>(size.x), static_cast<int>(size.y)};
    const ReplayScreenSize* sized = nullptr;
    if (file_.screenSizes.empty() || file_.screenSizes.back().width != now.width ||
        file_.screenSizes.back().height != now.height) {
        file_.screenSizes.push_back(now);
        sized = &file_.screenSizes.back();
    }
    // The time the frame loop was given, after Time's own clamp: fed again, it clamps the same.
    std::optional<float> seconds;
    if (Time::unscaledDeltaTime != file_.step) {
        seconds = Time::unscaledDeltaTime;
        file_.frameTimes.push_back({frame, *seconds});
    }
    if (out_ == nullptr) return;
    // Every feed of this frame was made before it began; those made since belong to the next.
    std::size_t end = written_;
    while (end < file_.feeds.size() && file_.feeds[end].frame <= frame) ++end;
    const bool busy = seconds || sized != nullptr || end > written_;
    const bool due = Time::unscaledTimeAsDouble - lastFlush_ >= kFlushEverySeconds || pending_.size() >= kFlushBytes;
    // A frame with nothing to say gets a bare line only when the file is handed over: how far the run got.
    if (busy || (due && lastFrameLine_ != frame)) {
        ReplayFile::AppendFrameText(pending_, frame, seconds, sized,
                                    std::span(file_.feeds).subspan(written_, end - written_));
        written_ = end;
        lastFrameLine_ = frame;
    }
    if (due) {
        lastFlush_ = Time::unscaledTimeAsDouble;
        Write(false);
    }
}

void InputRecorder::Write(bool close) {
    if (out_ == nullptr) return;
    if (writeError_.empty() && !pending_.empty() &&
        std::fwrite(pending_.data(), 1, pending_.size(), out_) != pending_.size()) {
        writeError_ = path_.string() + ": could not be written";
    }
    pending_.clear();
    if (close) {
        if (std::fclose(out_) != 0 && writeError_.empty()) writeError_ = path_.string() + ": could not be written";
        out_ = nullptr;
    }
}

ReplayFile InputRecorder::Finish() {
    if (recording_) Input::feedListener = nullptr;
    recording_ = false;
    // Feeds made during the last frame belong to one that never ran.
    std::erase_if(file_.feeds, [this](const InputFeed& feed) { return feed.frame > file_.frames; });
    if (out_ != nullptr && file_.frames == 0) {
        writeError_ = path_.string() + ": the run stopped before its first frame; nothing is recorded";
        Discard();
    } else if (out_ != nullptr) {
        pending_ += ReplayFile::EndText(file_.frames);
        Write(true);
    }
    return std::move(file_);
}

}  // namespace hunt
