#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace vq {

/// Decodes a mono or stereo Ogg Vorbis file piece by piece. Tests false when the file is anything else.
class OggFile {
public:
    explicit OggFile(const std::filesystem::path& path);
    ~OggFile();

    explicit operator bool() const { return channels == 1 || channels == 2; }
    int Channels() const { return channels; }
    int Rate() const { return rate; }
    float Seconds() const;

    /// Fills the buffer with interleaved samples and answers how many; fewer only at the end of the sound.
    size_t Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    std::unique_ptr<OggVorbis_File> file;
    int channels = 0;
    int rate = 0;
};

}  // namespace vq
