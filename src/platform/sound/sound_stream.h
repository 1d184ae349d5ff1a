#pragma once

#include <SDL.h>
#include <sys/types.h>

#include <array>
#include <memory>
#include <span>

struct mpg123_handle_struct;

namespace tavi {

/// A long sound decoded while it plays: decoded whole, a minute of music would hold ten megabytes
/// for as long as the game runs. It sounds exactly as the sound decoded whole.
class SoundStream {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int frameBytes = 4; // 16 bits, left and right

    /// How many frames an MP3 at the device's rate holds; 0 for any other file.
    static long length(std::span<const unsigned char> file);
    /// Sounds the file from that frame to its end, that many times, the first play starting
    /// `ahead` frames further on; nothing for a file of another kind. Does not read the whole
    /// file, so that the sound starts at once.
    static std::unique_ptr<SoundStream> open(std::span<const unsigned char> file, long skipped,
                                             int plays, long ahead = 0);

    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;
    ~SoundStream();

    /// The next frames, then silence once the last play is over.
    void fill(std::span<Uint8> out);
    /// fill() in the shape of a channel effect, to which the mixer hands a copy of what the channel
    /// plays.
    static void SDLCALL effect(int channel, void* samples, int bytes, void* stream);

private:
    struct Reader {
        std::span<const unsigned char> file;
        off_t position = 0;

        ssize_t read(void* into, std::size_t bytes);
        off_t seek(off_t offset, int whence);
    };
    struct Release {
        void operator()(mpg123_handle_struct* decoder) const;
        void operator()(SDL_AudioStream* converter) const { SDL_FreeAudioStream(converter); }
    };

    SoundStream(std::span<const unsigned char> file, long skipped, int plays, long ahead);
    bool begin();
    bool restart();
    bool decode();
    mpg123_handle_struct* decoder() const { return decoder_.get(); }

    Reader reader_;
    long skipped_;
    long ahead_; ///< Skipped too, in the first play only.
    int playsLeft_;
    int channels_ = 0; ///< Of the file: one or two.
    std::unique_ptr<mpg123_handle_struct, Release> decoder_;
    std::unique_ptr<SDL_AudioStream, Release> converter_;
    std::array<unsigned char, 8192> decoded_{};
};

} // namespace tavi
