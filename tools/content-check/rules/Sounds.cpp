/*
 * Opens each Ogg file under the sound folder and reports one that does not open or has no length.
 * A full run also decodes the file to its end and compares the time decoded with the time stated,
 * allowing 0.01 seconds of shortfall.
 */
#include "platform/audio/OggFile.h"
#include "platform/core/Shared.h"
#include "platform/resources/Content.h"
#include "tools/content-check/Rule.h"

namespace vq {
namespace {

float DecodedSeconds(OggFile& sound) {
    std::vector<std::int16_t> buffer(1 << 16);
    size_t samples = 0;
    while (const size_t count = sound.Read(buffer)) samples += count;
    // Samples are counted across all channels, hence the product: 88200 samples in stereo at a
    // rate of 44100 last 1 second.
    return static_cast<float>(samples) / static_cast<float>(sound.Channels() * sound.Rate());
}

}  // namespace

CONTENT_RULE(SoundsDecode) {
    const Content& content = Shared<Content>();
    for (const std::string& path : content.List("sound", ".ogg")) {
        OggFile sound(*content.Find(path));
        if (!sound || sound.Seconds() <= 0) {
            findings.Add(path, "is not a mono or stereo Ogg Vorbis file");
        } else if (findings.full && DecodedSeconds(sound) < sound.Seconds() - 0.01f) {
            findings.Add(path, "breaks off before its end");
        }
    }
}

}  // namespace vq
