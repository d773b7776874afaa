#include "engine/platform/media/media_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string_view>

namespace platform {

namespace {

// How much is held ahead at most: a few pictures, two seconds of sound.
constexpr size_t kMaxQueuedPictures = 8;
constexpr int64_t kMaxPendingSoundMs = 2000;
// A file that gives this many packets in a row without producing anything
// is taken as ended (a stream of garbage packets must not loop forever).
constexpr int kMaxBarrenPackets = 4096;

// The containers the media window opens: clips are AVI (".act"), the
// prologue's music a RIFF WAVE sound (".bgm"). Nothing else is handed to a
// demuxer, so no other file format's reader ever sees a file.
constexpr const char* kContainers = "avi,wav";
// The decoders for what such files hold: the game's own clips (MPEG-4 video,
// 16-bit PCM) and what a modder's AVI or WAVE file may carry.
constexpr const char* kCodecs =
    "mpeg4,msmpeg4v1,msmpeg4v2,msmpeg4,h263,h264,mjpeg,rawvideo,msvideo1,msrle,cinepak,"
    "indeo3,indeo4,indeo5,huffyuv,ffvhuff,mpeg1video,mpeg2video,"
    "pcm_u8,pcm_s16le,pcm_s24le,pcm_s32le,pcm_f32le,pcm_alaw,pcm_mulaw,adpcm_ms,adpcm_ima_wav,"
    "gsm_ms,mp2,mp2float,mp3,mp3float,ac3";

// The demuxer for the file's RIFF header ("RIFF", size, "AVI " or "WAVE"),
// null for anything else; error says why.
const AVInputFormat* ContainerOf(const std::string& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = errno == ENOENT ? "no such file" : "it cannot be read";
    return nullptr;
  }
  unsigned char header[12] = {};
  const size_t got = std::fread(header, 1, sizeof header, file);
  std::fclose(file);
  const char* name = nullptr;
  if (got == sizeof header && std::memcmp(header, "RIFF", 4) == 0) {
    if (std::memcmp(header + 8, "AVI ", 4) == 0) name = "avi";
    if (std::memcmp(header + 8, "WAVE", 4) == 0) name = "wav";
  }
  const AVInputFormat* format = name ? av_find_input_format(name) : nullptr;
  if (!format) error = "not an AVI clip or a RIFF WAVE sound";
  return format;
}

bool CodecAllowed(const AVCodec* codec) {
  const std::string_view list = kCodecs, name = codec->name;
  for (size_t start = 0; start <= list.size();) {
    size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    if (list.substr(start, comma - start) == name) return true;
    start = comma + 1;
  }
  return false;
}

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace

struct MediaDecoder {
  AVFormatContext* format = nullptr;
  MediaInfo info;
  uint32_t outputRate = 44100;

  int videoIndex = -1;
  AVCodecContext* video = nullptr;
  AVRational videoTimeBase{1, 1000};
  std::deque<AVFrame*> pictures;  // decoded, not yet taken, in time order
  AVFrame* shown = nullptr;       // the last picture taken
  int convertedWidth = 0, convertedHeight = 0;
  SwsContext* scaler = nullptr;
  AVFrame* converted = nullptr;  // the scaler's output, rows padded by FFmpeg
  int64_t lastPictureMs = -1;
  bool videoEnded = true;

  int audioIndex = -1;
  AVCodecContext* audio = nullptr;
  SwrContext* resampler = nullptr;
  std::vector<int16_t> sound;  // interleaved stereo, not yet taken
  int64_t decodedSoundFrames = 0;
  bool audioEnded = true;

  bool demuxEnded = false;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
};

void MediaDecoderDeleter::operator()(MediaDecoder* d) const {
  if (!d) return;
  for (AVFrame* f : d->pictures) av_frame_free(&f);
  av_frame_free(&d->shown);
  av_frame_free(&d->converted);
  av_frame_free(&d->frame);
  av_packet_free(&d->packet);
  sws_freeContext(d->scaler);
  swr_free(&d->resampler);
  avcodec_free_context(&d->video);
  avcodec_free_context(&d->audio);
  avformat_close_input(&d->format);
  delete d;
}

namespace {

AVCodecContext* OpenCodec(const AVStream* stream, std::string& error) {
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (!codec || !CodecAllowed(codec)) {
    error = "no decoder for its format";
    return nullptr;
  }
  AVCodecContext* context = avcodec_alloc_context3(codec);
  if (!context) {
    error = "out of memory";
    return nullptr;
  }
  // One thread, the caller's: decoding happens in small steps between the
  // game's polls, a few milliseconds a frame at most for the opening's clips
  // (bench/media_decode_bench.cpp), so decoder threads would buy nothing.
  context->thread_count = 1;
  int rc = avcodec_parameters_to_context(context, stream->codecpar);
  if (rc >= 0) rc = avcodec_open2(context, codec, nullptr);
  if (rc < 0) {
    error = AvError(rc);
    avcodec_free_context(&context);
    return nullptr;
  }
  return context;
}

bool VideoSizeAcceptable(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxMediaDimension && height <= kMaxMediaDimension;
}

bool OpenVideo(MediaDecoder& d, std::string& error) {
  const int index = av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (index < 0) return true;  // sound only
  const AVStream* stream = d.format->streams[index];
  const AVCodecParameters* par = stream->codecpar;
  if (!VideoSizeAcceptable(par->width, par->height)) {
    error = "its picture size " + std::to_string(par->width) + " x " + std::to_string(par->height) +
            " is out of range";
    return false;
  }
  if (stream->time_base.num <= 0 || stream->time_base.den <= 0) {
    error = "its picture timing is invalid";
    return false;
  }
  d.video = OpenCodec(stream, error);
  if (!d.video) return false;
  d.videoIndex = index;
  d.videoTimeBase = stream->time_base;
  d.info.hasVideo = true;
  d.info.width = par->width;
  d.info.height = par->height;
  d.videoEnded = false;
  return true;
}

bool OpenAudio(MediaDecoder& d, std::string& error) {
  const int index = av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (index < 0) return true;  // silent clip
  const AVCodecParameters* par = d.format->streams[index]->codecpar;
  if (par->ch_layout.nb_channels < 1 || par->ch_layout.nb_channels > kMaxMediaChannels ||
      par->sample_rate < 1 || par->sample_rate > kMaxMediaSampleRate) {
    error = "its sound format is out of range";
    return false;
  }
  d.audio = OpenCodec(d.format->streams[index], error);
  if (!d.audio) return false;
  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  AVChannelLayout input{};
  if (d.audio->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
    av_channel_layout_default(&input, d.audio->ch_layout.nb_channels);
  } else if (av_channel_layout_copy(&input, &d.audio->ch_layout) < 0) {
    error = "out of memory";
    return false;
  }
  int rc =
      swr_alloc_set_opts2(&d.resampler, &stereo, AV_SAMPLE_FMT_S16, static_cast<int>(d.outputRate),
                          &input, d.audio->sample_fmt, d.audio->sample_rate, 0, nullptr);
  // Mono sound goes to both sides at its full level, as a mono clip is heard.
  if (rc >= 0 && input.nb_channels == 1) {
    const double toBothSides[2] = {1.0, 1.0};
    rc = swr_set_matrix(d.resampler, toBothSides, 1);
  }
  av_channel_layout_uninit(&input);
  if (rc >= 0) rc = swr_init(d.resampler);
  if (rc < 0) {
    error = "its sound cannot be converted (" + AvError(rc) + ")";
    return false;
  }
  d.audioIndex = index;
  d.info.hasAudio = true;
  d.audioEnded = false;
  return true;
}

int64_t PictureMs(const MediaDecoder& d, const AVFrame* f) {
  int64_t pts = f->best_effort_timestamp;
  if (pts == AV_NOPTS_VALUE) return d.lastPictureMs < 0 ? 0 : d.lastPictureMs + 1;
  return av_rescale_q(pts, d.videoTimeBase, AVRational{1, 1000});
}

// Takes every frame the video decoder has ready. Returns how many.
int ReceivePictures(MediaDecoder& d) {
  int got = 0;
  while (true) {
    const int rc = avcodec_receive_frame(d.video, d.frame);
    if (rc == AVERROR_EOF) {
      d.videoEnded = true;
      return got;
    }
    if (rc < 0) return got;
    if (!VideoSizeAcceptable(d.frame->width, d.frame->height) || d.frame->format < 0 ||
        d.frame->decode_error_flags != 0 || (d.frame->flags & AV_FRAME_FLAG_CORRUPT)) {
      av_frame_unref(d.frame);
      // A damaged picture is skipped, not shown: one the decoder reports as
      // decoded with errors may hold pixels it never wrote.
      continue;
    }
    const int64_t ms = std::max(PictureMs(d, d.frame), d.lastPictureMs + 1);
    d.lastPictureMs = ms;
    AVFrame* kept = av_frame_clone(d.frame);
    av_frame_unref(d.frame);
    if (!kept) return got;
    kept->pts = ms;
    d.pictures.push_back(kept);
    ++got;
  }
}

int ReceiveSound(MediaDecoder& d) {
  int got = 0;
  while (true) {
    const int rc = avcodec_receive_frame(d.audio, d.frame);
    if (rc == AVERROR_EOF) {
      d.audioEnded = true;
      return got;
    }
    if (rc < 0) return got;
    const int room = swr_get_out_samples(d.resampler, d.frame->nb_samples);
    // A frame may claim any count; a second of output is far beyond a real one.
    if (d.frame->nb_samples > 0 && room > 0 && room <= kMaxMediaSampleRate) {
      const size_t start = d.sound.size();
      d.sound.resize(start + static_cast<size_t>(room) * 2);
      uint8_t* out = reinterpret_cast<uint8_t*>(d.sound.data() + start);
      const int made =
          swr_convert(d.resampler, &out, room, const_cast<const uint8_t**>(d.frame->extended_data),
                      d.frame->nb_samples);
      d.sound.resize(start + static_cast<size_t>(std::max(made, 0)) * 2);
      d.decodedSoundFrames += std::max(made, 0);
      ++got;
    }
    av_frame_unref(d.frame);
  }
}

void DrainAtEnd(MediaDecoder& d) {
  if (d.video && !d.videoEnded) {
    avcodec_send_packet(d.video, nullptr);
    ReceivePictures(d);
    d.videoEnded = true;
  }
  if (d.audio && !d.audioEnded) {
    avcodec_send_packet(d.audio, nullptr);
    ReceiveSound(d);
    d.audioEnded = true;
  }
}

// Reads and decodes one packet. False once the file has ended.
bool ReadOnePacket(MediaDecoder& d, int& produced) {
  produced = 0;
  if (d.demuxEnded) return false;
  const int rc = av_read_frame(d.format, d.packet);
  if (rc < 0) {
    d.demuxEnded = true;
    DrainAtEnd(d);
    return false;
  }
  if (d.packet->stream_index == d.videoIndex && !d.videoEnded) {
    avcodec_send_packet(d.video, d.packet);
    produced += ReceivePictures(d);
  } else if (d.packet->stream_index == d.audioIndex && !d.audioEnded) {
    avcodec_send_packet(d.audio, d.packet);
    produced += ReceiveSound(d);
  }
  av_packet_unref(d.packet);
  return true;
}

int64_t SoundMs(const MediaDecoder& d) {
  return d.decodedSoundFrames * 1000 / static_cast<int64_t>(d.outputRate);
}

}  // namespace

MediaDecoderPtr OpenMediaDecoder(const std::string& path, uint32_t outputRate, std::string& error) {
  av_log_set_level(AV_LOG_QUIET);
  MediaDecoderPtr d(new MediaDecoder);
  d->outputRate = outputRate >= 8000 && outputRate <= 192000 ? outputRate : 44100;
  const AVInputFormat* container = ContainerOf(path, error);
  if (!container) return nullptr;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "format_whitelist", kContainers, 0);
  av_dict_set(&options, "codec_whitelist", kCodecs, 0);
  int rc = avformat_open_input(&d->format, path.c_str(), container, &options);
  av_dict_free(&options);
  if (rc < 0) {
    d->format = nullptr;
    error = rc == AVERROR(ENOENT) ? "no such file" : "not a media file (" + AvError(rc) + ")";
    return nullptr;
  }
  rc = avformat_find_stream_info(d->format, nullptr);
  if (rc < 0) {
    error = "its streams cannot be read (" + AvError(rc) + ")";
    return nullptr;
  }
  if (!OpenVideo(*d, error) || !OpenAudio(*d, error)) return nullptr;
  if (!d->info.hasVideo && !d->info.hasAudio) {
    error = "it holds neither pictures nor sound";
    return nullptr;
  }
  if (d->format->duration > 0) {
    d->info.durationMs = d->format->duration / (AV_TIME_BASE / 1000);
  }
  d->packet = av_packet_alloc();
  d->frame = av_frame_alloc();
  if (!d->packet || !d->frame) {
    error = "out of memory";
    return nullptr;
  }
  return d;
}

const MediaInfo& DecoderInfo(const MediaDecoder& decoder) { return decoder.info; }

void DecodeAhead(MediaDecoder& d, int64_t nowMs, int64_t soundLeadMs) {
  // Pictures already overtaken by a later due one are never shown: drop
  // them, so a stalled caller catches up without holding more.
  while (d.pictures.size() >= 2 && d.pictures[1]->pts <= nowMs) {
    av_frame_free(&d.pictures.front());
    d.pictures.pop_front();
  }
  int barren = 0;
  while (!d.demuxEnded && barren < kMaxBarrenPackets) {
    while (d.pictures.size() >= kMaxQueuedPictures && d.pictures[1]->pts <= nowMs) {
      av_frame_free(&d.pictures.front());
      d.pictures.pop_front();
    }
    const bool wantPicture = !d.videoEnded &&
                             (d.pictures.empty() || d.pictures.back()->pts <= nowMs) &&
                             d.pictures.size() < kMaxQueuedPictures;
    const int64_t pendingSoundMs =
        static_cast<int64_t>(d.sound.size() / 2) * 1000 / static_cast<int64_t>(d.outputRate);
    const bool wantSound =
        !d.audioEnded && SoundMs(d) < nowMs + soundLeadMs && pendingSoundMs < kMaxPendingSoundMs;
    if (!wantPicture && !wantSound) return;
    // Sound far ahead of the clock means the pictures are not coming (a
    // damaged picture stream): do not decode the whole file into memory.
    if (!d.audioEnded && SoundMs(d) > nowMs + kMaxPendingSoundMs) return;
    int produced = 0;
    if (!ReadOnePacket(d, produced)) return;
    barren = produced > 0 ? 0 : barren + 1;
  }
  if (barren >= kMaxBarrenPackets) {
    d.demuxEnded = true;
    DrainAtEnd(d);
  }
}

namespace {

// The scaler's converters write whole SIMD blocks: a row of a width that is
// not a multiple of their step runs on past its end. They write into a frame
// whose rows FFmpeg pads and aligns for them, never into the tightly packed
// picture itself.
bool ConvertedFrameFor(MediaDecoder& d, int width, int height) {
  if (d.converted && d.converted->width == width && d.converted->height == height) return true;
  if (!d.converted) d.converted = av_frame_alloc();
  if (!d.converted) return false;
  av_frame_unref(d.converted);
  d.converted->format = AV_PIX_FMT_RGB565;
  d.converted->width = width;
  d.converted->height = height;
  if (av_frame_get_buffer(d.converted, 0) < 0) {
    av_frame_free(&d.converted);
    return false;
  }
  return true;
}

}  // namespace

bool TakePicture(MediaDecoder& d, int64_t nowMs, int width, int height,
                 std::vector<uint16_t>& pixels) {
  bool changed = false;
  while (!d.pictures.empty() && d.pictures.front()->pts <= nowMs) {
    av_frame_free(&d.shown);
    d.shown = d.pictures.front();
    d.pictures.pop_front();
    changed = true;
  }
  if (!d.shown || !VideoSizeAcceptable(width, height)) return false;
  if (!changed && width == d.convertedWidth && height == d.convertedHeight) return false;
  d.scaler = sws_getCachedContext(d.scaler, d.shown->width, d.shown->height,
                                  static_cast<AVPixelFormat>(d.shown->format), width, height,
                                  AV_PIX_FMT_RGB565, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!d.scaler) return false;
  if (!ConvertedFrameFor(d, width, height)) return false;
  sws_scale(d.scaler, d.shown->data, d.shown->linesize, 0, d.shown->height, d.converted->data,
            d.converted->linesize);
  pixels.resize(static_cast<size_t>(width) * height);
  const size_t rowBytes = static_cast<size_t>(width) * 2;
  for (int y = 0; y < height; ++y) {
    std::memcpy(pixels.data() + static_cast<size_t>(y) * width,
                d.converted->data[0] + static_cast<ptrdiff_t>(y) * d.converted->linesize[0],
                rowBytes);
  }
  d.convertedWidth = width;
  d.convertedHeight = height;
  return true;
}

void TakeSound(MediaDecoder& d, std::vector<int16_t>& out) {
  out.swap(d.sound);
  d.sound.clear();
}

int64_t DecodedSoundMs(const MediaDecoder& d) { return SoundMs(d); }

bool DecoderFinished(const MediaDecoder& d) {
  return d.demuxEnded && d.pictures.empty() && d.sound.empty();
}

}  // namespace platform
