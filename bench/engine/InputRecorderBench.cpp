// InputRecorder: what leaving the recording on costs per frame, and what a replay costs to decode.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"

namespace {

std::filesystem::path BenchFile() {
    return std::filesystem::temp_directory_path() / "quill-input-bench.qrec";
}

engine::InputRecordingHeader Header() {
    engine::InputRecordingHeader header;
    header.width = 540;
    header.height = 960;
    header.preferences = {{"PlayerData", std::string(2000, 'x')}};
    return header;
}

/// A thumb on the joystick: a drag every frame, the busiest input a session has for long.
void Steer(engine::Input& input, int64_t frame) {
    input.EndFrame();
    input.PushPointer({0, engine::PointerEvent::Phase::Drag, {270.0f + static_cast<float>(frame % 60), 800}});
}

// One frame recorded, the buffer's writes to the file included. range(0): 1 = a drag every
// frame, 0 = an idle frame (nothing changed).
void BM_RecordFrame(benchmark::State& state) {
    engine::InputRecorder recorder;
    std::string error;
    if (!recorder.Open(BenchFile(), Header(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Input input;
    int64_t frame = 0;
    for (auto _ : state) {
        if (state.range(0)) Steer(input, ++frame);
        recorder.Record(input, 1.0f / 70, {540, 960});
    }
    state.counters["bytes/frame"] = static_cast<double>(recorder.Bytes()) /
                                    static_cast<double>(recorder.Frames() ? recorder.Frames() : 1);
    recorder.Finish(0, error);
    std::filesystem::remove(BenchFile());
}
BENCHMARK(BM_RecordFrame)->Arg(0)->Arg(1);

// One frame of a replay decoded and laid onto Input (a recording of a drag every frame).
void BM_ReplayFrame(benchmark::State& state) {
    constexpr int kFrames = 70 * 600;
    {
        engine::InputRecorder recorder;
        std::string error;
        recorder.Open(BenchFile(), Header(), error);
        engine::Input input;
        for (int64_t i = 0; i < kFrames; ++i) {
            Steer(input, i);
            recorder.Record(input, 1.0f / 70, {540, 960});
        }
        recorder.Finish(0, error);
    }
    engine::InputReplay replay;
    std::string error;
    replay.Load(BenchFile(), error);
    engine::Input input;
    engine::InputFrame frame;
    for (auto _ : state) {
        if (!replay.Next(frame)) {
            state.PauseTiming();
            replay.Load(BenchFile(), error);
            state.ResumeTiming();
            continue;
        }
        frame.ApplyTo(input);
    }
    std::filesystem::remove(BenchFile());
}
BENCHMARK(BM_ReplayFrame);

}  // namespace
