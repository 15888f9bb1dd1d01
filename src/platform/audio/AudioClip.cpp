/*
 * Resolves sound names to content files and measures their length on first use, keeping the result
 * by name for later calls.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/OggFile.h"
#include "platform/core/Log.h"
#include "platform/core/Shared.h"
#include "platform/resources/Content.h"

namespace vq {
namespace {

// A type of its own, so that Shared keeps this map apart from other maps of the same kind.
struct ClipLengths : std::map<std::string, float> {};

float Measure(const AudioClip& clip) {
    if (!clip.File()) {
        LogFault("sound/{}.ogg: no such content file", clip.name);
        return 0;
    }
    OggFile file(*clip.File());
    if (!file) LogFault("sound/{}.ogg: not a mono or stereo Ogg Vorbis file", clip.name);
    return file ? file.Seconds() : 0;
}

}  // namespace

AudioClip AudioClip::FromText(std::string_view text) {
    AudioClip clip{std::string(text)};
    if (clip && !clip.File()) throw ContentError("no sound " + clip.name);
    return clip;
}

const std::filesystem::path* AudioClip::File() const {
    return Shared<Content>().Find("sound/" + name + ".ogg");
}

float AudioClip::Length() const {
    if (name.empty()) return 0;
    // A new name starts at 0 and is measured once. A failed measurement stays stored as 0, so its
    // fault isn't logged again on later calls.
    const auto [entry, isNew] = Shared<ClipLengths>().try_emplace(name);
    if (isNew) entry->second = Measure(*this);
    return entry->second;
}

}  // namespace vq
