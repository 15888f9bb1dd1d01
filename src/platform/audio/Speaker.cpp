/*
 * Streams sounds through OpenAL on one thread, fed by a queue of orders. Senders add orders under
 * the mutex; Run takes the whole batch, applies it to the voices and then lets each voice refill
 * its buffers. The voices belong to that thread alone and need no lock. A voice that reports
 * itself over is erased, which frees its source and buffers.
 */
#include "platform/audio/Speaker.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/OggFile.h"
#include "platform/core/Log.h"

namespace vq {
namespace {

using State = Speaker::Order::State;

constexpr int kBuffersPerVoice = 4;
// Counts single samples, not frames: in stereo a buffer holds 4096 frames, about 93 ms at 44100
// Hz.
constexpr size_t kSamplesPerBuffer = 8192;
constexpr std::chrono::milliseconds kRefillInterval{15};

/// One playing sound: a source and the few buffers that run ahead of it.
class Voice {
public:
    // Every buffer starts out idle, so the first Stream fills them all.
    explicit Voice(const std::filesystem::path& path) : file(path), idle(kBuffersPerVoice) {
        alGenSources(1, &source);
        alGenBuffers(kBuffersPerVoice, buffers.data());
        std::ranges::copy(buffers, idle.begin());
    }
    ~Voice() {
        // The source goes first, because OpenAL refuses to delete a buffer that is still attached
        // to one.
        alDeleteSources(1, &source);
        alDeleteBuffers(kBuffersPerVoice, buffers.data());
    }

    void Obey(const Speaker::Order& order) {
        state = order.state;
        loop = order.loop;
        alSourcef(source, AL_GAIN, order.volume);
        alSourcef(source, AL_PITCH, order.pitch);
        // Only a pause acts at once. Stream restarts a source that should play and drops a stopped
        // voice.
        if (state == State::Paused) alSourcePause(source);
    }

    /// Keeps the source fed. False when the voice is over.
    bool Stream() {
        if (!file || !source || state == State::Stopped) return false;
        if (state == State::Paused) return true;
        for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            // A buffer that has been played returns to the idle list, ready to be filled again.
            alSourceUnqueueBuffers(source, 1, &idle.emplace_back());
        }
        while (!idle.empty() && Queue(idle.back())) idle.pop_back();
        // With all buffers idle nothing is queued and the file gave no more, so the sound has been
        // heard to its end.
        if (idle.size() == buffers.size()) return false;
        // Covers a new source, one that resumes after a pause, and one that ran dry before its
        // refill came.
        if (Query(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
        return true;
    }

private:
    int Query(ALenum what) const {
        ALint value = 0;
        alGetSourcei(source, what, &value);
        return value;
    }

    bool Queue(ALuint buffer) {
        std::array<std::int16_t, kSamplesPerBuffer> samples;
        size_t count = file.Read(samples);
        // The start of the sound fills the rest of the buffer, so a loop has no gap. A file
        // without samples still gives 0 and ends the voice.
        if (loop && count < samples.size()) {
            file.Rewind();
            count += file.Read(std::span(samples).subspan(count));
        }
        if (count == 0) return false;
        const ALenum format = file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(count * sizeof samples[0]), file.Rate());
        alSourceQueueBuffers(source, 1, &buffer);
        return true;
    }

    OggFile file;
    ALuint source = 0;
    std::array<ALuint, kBuffersPerVoice> buffers{};
    std::vector<ALuint> idle;
    State state = State::Playing;
    bool loop = false;
};

// The members initialize in this order, each depending on the one before, and are released in
// reverse.
struct OpenDevice {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    bool usable = context && alcMakeContextCurrent(context);

    ~OpenDevice() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

}  // namespace

Speaker::Speaker() : thread([this](std::stop_token stop) { Run(stop); }) {}

void Speaker::Send(Order order) {
    const std::lock_guard lock(mutex);
    if (!silent) orders.push_back(std::move(order));
    ordered.notify_one();
}

void Speaker::ReportProblems() {
    const std::lock_guard lock(mutex);
    if (silent && !std::exchange(reported, true)) LogInfo("There is no sound device, so the game plays silently.");
}

void Speaker::Run(std::stop_token stop) {
    const OpenDevice output;
    if (!output.usable) {
        const std::lock_guard lock(mutex);
        silent = true;
        return;
    }
    // Declared after the device, so that the voices are destroyed while its context is still
    // current.
    std::map<int, Voice> voices;
    while (!stop.stop_requested()) {
        for (const Order& order : WaitForOrders(stop)) {
            // Orders for a voice that is already over carry no file, so they find nothing and are
            // ignored.
            if (!order.file.empty()) voices.try_emplace(order.voice, order.file);
            if (const auto voice = voices.find(order.voice); voice != voices.end()) voice->second.Obey(order);
        }
        for (auto voice = voices.begin(); voice != voices.end();) {
            voice = voice->second.Stream() ? std::next(voice) : voices.erase(voice);
        }
    }
}

std::vector<Speaker::Order> Speaker::WaitForOrders(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // Wakes for an order, for a stop request, or after the interval, since playing voices need
    // refilling even when nobody sends anything.
    ordered.wait_for(lock, stop, kRefillInterval, [this] { return !orders.empty(); });
    return std::exchange(orders, {});
}

}  // namespace vq
