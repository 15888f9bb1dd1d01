/*
 * Wraps vorbisfile for reading 16-bit samples in pieces. A failed open leaves zero channels, which
 * makes the object test false, and the decoding calls need an open file.
 */
#include "platform/audio/OggFile.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace vq {

OggFile::OggFile(const std::filesystem::path& path) : file(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), file.get()) != 0) {
        // Dropping the pointer keeps the destructor from clearing a file that never opened.
        file.reset();
        return;
    }
    const vorbis_info* info = ov_info(file.get(), -1);
    channels = info->channels;
    rate = static_cast<int>(info->rate);
}

OggFile::~OggFile() {
    if (file) ov_clear(file.get());
}

float OggFile::Seconds() const {
    return static_cast<float>(ov_time_total(file.get(), -1));
}

size_t OggFile::Read(std::span<std::int16_t> samples) {
    constexpr int kBigEndian = std::endian::native == std::endian::big;
    size_t filled = 0;
    while (filled < samples.size()) {
        const auto rest = samples.subspan(filled);
        // One call may give less than was asked, so the loop continues after it. The answer is in
        // bytes: 4096 of them are 2048 samples.
        const long bytes =
            ov_read(file.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()), kBigEndian,
                    sizeof(std::int16_t), true, nullptr);
        if (bytes <= 0) break;
        filled += bytes / sizeof(std::int16_t);
    }
    return filled;
}

void OggFile::Rewind() {
    ov_pcm_seek(file.get(), 0);
}

}  // namespace vq
