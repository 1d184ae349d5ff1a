#include "platform/sound/sound_stream.h"

#include <mpg123.h>

#include <algorithm>
#include <cstring>

namespace tavi {

ssize_t SoundStream::Reader::read(void* into, std::size_t bytes) {
    bytes = std::min(bytes, file.size() - static_cast<std::size_t>(position));
    std::memcpy(into, file.data() + position, bytes);
    position += static_cast<off_t>(bytes);
    return static_cast<ssize_t>(bytes);
}

off_t SoundStream::Reader::seek(off_t offset, int whence) {
    const auto size = static_cast<off_t>(file.size());
    const off_t to = offset + (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? position : size);
    if (to < 0 || to > size)
        return -1;
    return position = to;
}

void SoundStream::Release::operator()(mpg123_handle* decoder) const {
    mpg123_delete(decoder);
}

/// Every one of our files opens with the encoder's header, which counts its samples exactly. A scan
/// would read the whole file for the same figure, and so keep all of a long piece in memory.
long SoundStream::length(std::span<const unsigned char> file) {
    SoundStream probe(file, 0, 1, 0);
    if (!probe.begin() || !probe.restart())
        return 0;
    return std::max<long>(mpg123_length(probe.decoder()), 0);
}

std::unique_ptr<SoundStream> SoundStream::open(std::span<const unsigned char> file, long skipped,
                                               int plays, long ahead) {
    std::unique_ptr<SoundStream> stream(new SoundStream(file, skipped, plays, ahead));
    if (!stream->begin() || !stream->restart())
        return nullptr;
    stream->converter_.reset(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(stream->channels_),
                                                sampleRate, AUDIO_S16SYS, 2, sampleRate));
    return stream->converter_ ? std::move(stream) : nullptr;
}

SoundStream::SoundStream(std::span<const unsigned char> file, long skipped, int plays, long ahead)
    : reader_{.file = file}, skipped_(skipped), ahead_(ahead), playsLeft_(plays) {}

SoundStream::~SoundStream() = default;

void SoundStream::fill(std::span<Uint8> out) {
    const int wanted = static_cast<int>(out.size());
    while (SDL_AudioStreamAvailable(converter_.get()) < wanted && decode()) {
    }
    const int got = std::max(SDL_AudioStreamGet(converter_.get(), out.data(), wanted), 0);
    std::ranges::fill(out.subspan(static_cast<std::size_t>(got)), Uint8{0});
}

void SDLCALL SoundStream::effect(int /*channel*/, void* samples, int bytes, void* stream) {
    static_cast<SoundStream*>(stream)->fill(
        {static_cast<Uint8*>(samples), static_cast<std::size_t>(bytes)});
}

bool SoundStream::begin() {
    decoder_.reset(mpg123_new(nullptr, nullptr));
    if (!decoder_)
        return false;
    // 16 bits at the device's rate: what the mixer's own decoder gives for the files of this game.
    mpg123_param(decoder(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(decoder());
    mpg123_format(decoder(), sampleRate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    return mpg123_replace_reader_handle(
               decoder(),
               [](void* reader, void* into, std::size_t bytes) {
                   return static_cast<Reader*>(reader)->read(into, bytes);
               },
               [](void* reader, off_t offset, int whence) {
                   return static_cast<Reader*>(reader)->seek(offset, whence);
               },
               nullptr) == MPG123_OK;
}

/// From the start of the file. After a seek, even back to the start, the decoder gives slightly
/// different samples, so each play opens the file anew and the skipped frames are decoded too.
bool SoundStream::restart() {
    mpg123_close(decoder());
    reader_.position = 0;
    long rate = 0;
    int encoding = 0;
    if (mpg123_open_handle(decoder(), &reader_) != MPG123_OK ||
        mpg123_getformat(decoder(), &rate, &channels_, &encoding) != MPG123_OK)
        return false;
    const auto skippedBytes = static_cast<std::size_t>((skipped_ + ahead_) * channels_ * 2);
    ahead_ = 0;
    for (std::size_t left = skippedBytes; left > 0;) {
        std::size_t done = 0;
        const int result =
            mpg123_read(decoder(), decoded_.data(), std::min(left, decoded_.size()), &done);
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            return false;
        left -= done;
    }
    return true;
}

/// Whether there may be more.
bool SoundStream::decode() {
    std::size_t done = 0;
    const int result = mpg123_read(decoder(), decoded_.data(), decoded_.size(), &done);
    SDL_AudioStreamPut(converter_.get(), decoded_.data(), static_cast<int>(done));
    if (result == MPG123_OK || result == MPG123_NEW_FORMAT)
        return true;
    if (result == MPG123_DONE && playsLeft_ > 1) {
        --playsLeft_;
        if (restart())
            return true;
    }
    playsLeft_ = 0;
    SDL_AudioStreamFlush(converter_.get());
    return false;
}

} // namespace tavi
