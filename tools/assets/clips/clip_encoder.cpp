/*
 * Draws a clip's pictures on several threads, encodes them in order on the calling thread and
 * muxes them with the sound into a byte vector. EncodeClip drives an Encoder: Open sets up the
 * muxer, both codecs and the header, then AddPicture and AddSound alternate, and both pass through
 * Send, which drains the codec into the muxer. The codecs must be flushed with null frames before
 * the trailer is written, and the I/O buffer flushed after it. Each step reports failure through
 * the shared error string and a false return.
 */
#include "tools/assets/clips/clip_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <thread>

namespace assets {

namespace {

// An in-memory, seekable output: the AVI muxer goes back to fill in sizes.
struct MemoryOutput {
  std::vector<uint8_t>* bytes = nullptr;
  int64_t position = 0;
};

// Writes at the current position, which may lie inside existing bytes after a seek, so the vector
// grows only when the write passes its end. A gap left by seeking beyond the end is filled with
// zeros by resize.
int WriteToMemory(void* opaque, uint8_t* data, int size) {
  auto* out = static_cast<MemoryOutput*>(opaque);
  const size_t end = static_cast<size_t>(out->position) + static_cast<size_t>(size);
  if (out->bytes->size() < end) out->bytes->resize(end);
  std::memcpy(out->bytes->data() + out->position, data, static_cast<size_t>(size));
  out->position = static_cast<int64_t>(end);
  return size;
}

int64_t SeekInMemory(void* opaque, int64_t offset, int whence) {
  auto* out = static_cast<MemoryOutput*>(opaque);
  const int64_t size = static_cast<int64_t>(out->bytes->size());
  // AVSEEK_FORCE is a modifier bit that may accompany the mode, so it is masked off first.
  // AVSEEK_SIZE only asks for the length and must leave the position alone.
  switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
      return size;
    case SEEK_SET:
      out->position = offset;
      break;
    case SEEK_CUR:
      out->position += offset;
      break;
    case SEEK_END:
      out->position = size + offset;
      break;
    default:
      return -1;
  }
  if (out->position < 0) out->position = 0;
  return out->position;
}

// Owns the FFmpeg objects of one encoding run. It keeps references to the spec and the error
// string, and the I/O context keeps a pointer to `output`, so those must outlive their use and the
// Encoder must stay at one address once opened.
struct Encoder {
  Encoder(const ClipSpec& s, std::string& e) : spec(s), error(e) {}
  const ClipSpec& spec;
  std::string& error;
  AVFormatContext* muxer = nullptr;
  AVIOContext* io = nullptr;
  MemoryOutput output;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  AVStream* videoStream = nullptr;
  AVStream* audioStream = nullptr;
  SwsContext* converter = nullptr;
  AVFrame* picture = nullptr;
  AVFrame* soundFrame = nullptr;
  AVPacket* packet = nullptr;

  // Also runs after a partly completed Open: the FFmpeg free functions used here accept null. The
  // streams belong to the muxer and go with it.
  ~Encoder() {
    sws_freeContext(converter);
    av_frame_free(&picture);
    av_frame_free(&soundFrame);
    av_packet_free(&packet);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    if (io) {
      // Freed through the context, because FFmpeg may have replaced the buffer that was first
      // handed over. Freeing the muxer does not release a custom I/O context, so that is done
      // here.
      av_free(io->buffer);
      avio_context_free(&io);
    }
    avformat_free_context(muxer);
  }

  // Returns false every time, so a caller can record the reason and leave in one statement. A zero
  // code means there is no FFmpeg error text to append.
  bool Fail(const char* step, int code = 0) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (code) av_strerror(code, text, sizeof text);
    error = std::string(step) + (code ? std::string(": ") + text : std::string());
    return false;
  }

  bool OpenVideo() {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) return Fail("no MPEG-4 encoder");
    video = avcodec_alloc_context3(codec);
    videoStream = avformat_new_stream(muxer, nullptr);
    if (!video || !videoStream) return Fail("out of memory");
    video->width = spec.width;
    video->height = spec.height;
    video->pix_fmt = AV_PIX_FMT_YUV420P;
    video->time_base = AVRational{1, spec.framesPerSecond};
    video->framerate = AVRational{spec.framesPerSecond, 1};
    video->gop_size = spec.framesPerSecond * 2;
    video->max_b_frames = 0;
    // One thread, so that the encoder's output does not depend on how work is divided.
    video->thread_count = 1;
    video->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_QSCALE;
    // With the QSCALE flag, quality is given in lambda units: quantizer 4 becomes 4 * 118 = 472.
    // The clamp keeps it within MPEG-4's range.
    video->global_quality = FF_QP2LAMBDA * std::clamp(spec.quantizer, 2, 31);
    // Some containers want codec headers stored once, outside the packets. The flag has to be set
    // before avcodec_open2, and the parameters copied after it, so that the stream receives the
    // resulting extradata.
    if (muxer->oformat->flags & AVFMT_GLOBALHEADER) video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int rc = avcodec_open2(video, codec, nullptr);
    if (rc < 0) return Fail("cannot open the MPEG-4 encoder", rc);
    rc = avcodec_parameters_from_context(videoStream->codecpar, video);
    if (rc < 0) return Fail("video parameters", rc);
    videoStream->time_base = video->time_base;
    picture = av_frame_alloc();
    if (!picture) return Fail("out of memory");
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = spec.width;
    picture->height = spec.height;
    rc = av_frame_get_buffer(picture, 0);
    if (rc < 0) return Fail("picture buffer", rc);
    converter = sws_getContext(spec.width, spec.height, AV_PIX_FMT_BGRA, spec.width, spec.height,
                               AV_PIX_FMT_YUV420P, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT,
                               nullptr, nullptr, nullptr);
    if (!converter) return Fail("no colour converter");
    return true;
  }

  bool OpenAudio() {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    if (!codec) return Fail("no PCM encoder");
    audio = avcodec_alloc_context3(codec);
    audioStream = avformat_new_stream(muxer, nullptr);
    if (!audio || !audioStream) return Fail("out of memory");
    audio->sample_fmt = AV_SAMPLE_FMT_S16;
    audio->sample_rate = spec.soundRate;
    audio->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    audio->time_base = AVRational{1, spec.soundRate};
    audio->flags |= AV_CODEC_FLAG_BITEXACT;
    int rc = avcodec_open2(audio, codec, nullptr);
    if (rc < 0) return Fail("cannot open the PCM encoder", rc);
    rc = avcodec_parameters_from_context(audioStream->codecpar, audio);
    if (rc < 0) return Fail("sound parameters", rc);
    audioStream->time_base = audio->time_base;
    soundFrame = av_frame_alloc();
    // The one packet is shared by both codecs, so Send relies on OpenAudio having run, for
    // pictures too.
    packet = av_packet_alloc();
    if (!soundFrame || !packet) return Fail("out of memory");
    return true;
  }

  // The order matters: the streams need the muxer, and the header needs both streams with their
  // parameters and a working output. `bytes` must stay alive for as long as the encoder writes.
  bool Open(std::vector<uint8_t>& bytes) {
    int rc = avformat_alloc_output_context2(&muxer, nullptr, "avi", nullptr);
    if (rc < 0 || !muxer) return Fail("no AVI muxer", rc);
    muxer->flags |= AVFMT_FLAG_BITEXACT;
    output.bytes = &bytes;
    constexpr int kIoBufferSize = 1 << 16;
    auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferSize));
    io =
        avio_alloc_context(buffer, kIoBufferSize, 1, &output, nullptr, WriteToMemory, SeekInMemory);
    if (!buffer || !io) return Fail("out of memory");
    io->seekable = AVIO_SEEKABLE_NORMAL;
    muxer->pb = io;
    if (!OpenVideo() || !OpenAudio()) return false;
    rc = avformat_write_header(muxer, nullptr);
    if (rc < 0) return Fail("cannot write the header", rc);
    return true;
  }

  // Sends a frame (or the end, with null) and writes every packet out.
  bool Send(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    int rc = avcodec_send_frame(codec, frame);
    if (rc < 0) return Fail("encoding", rc);
    // One frame may yield no packet or several, so the codec is drained until it stops. The packet
    // can be reused because av_interleaved_write_frame takes over its contents and leaves it
    // blank.
    while ((rc = avcodec_receive_packet(codec, packet)) >= 0) {
      // The muxer may choose another stream time base when it writes the header, so timestamps are
      // converted from the codec's units.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      rc = av_interleaved_write_frame(muxer, packet);
      if (rc < 0) return Fail("writing", rc);
    }
    // EAGAIN means the codec wants another frame, and EOF that it is fully flushed; both are
    // normal ends of the loop.
    return rc == AVERROR(EAGAIN) || rc == AVERROR_EOF ? true : Fail("encoding", rc);
  }

  bool AddPicture(int index, const std::vector<uint32_t>& argb) {
    // The encoder may still hold a reference to the previous picture; this gives the frame a fresh
    // buffer in that case, so that the pixels are not changed under it.
    int rc = av_frame_make_writable(picture);
    if (rc < 0) return Fail("picture buffer", rc);
    const uint8_t* src[1] = {reinterpret_cast<const uint8_t*>(argb.data())};
    const int srcStride[1] = {spec.width * 4};
    sws_scale(converter, src, srcStride, 0, spec.height, picture->data, picture->linesize);
    picture->pts = index;
    picture->quality = video->global_quality;  // the fixed quantizer, frame by frame
    return Send(video, videoStream, picture);
  }

  bool AddSound(int64_t firstSample, const int16_t* samples, int count) {
    // Unref releases the old buffer and resets the fields, so format, rate, layout and count are
    // all set again before a buffer of the new size is requested.
    av_frame_unref(soundFrame);
    soundFrame->format = AV_SAMPLE_FMT_S16;
    soundFrame->sample_rate = spec.soundRate;
    soundFrame->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    soundFrame->nb_samples = count;
    int rc = av_frame_get_buffer(soundFrame, 0);
    if (rc < 0) return Fail("sound buffer", rc);
    std::memcpy(soundFrame->data[0], samples, static_cast<size_t>(count) * 2);
    soundFrame->pts = firstSample;
    return Send(audio, audioStream, soundFrame);
  }
};

}  // namespace

bool EncodeClip(const ClipSpec& spec, const FrameRenderer& render,
                const std::vector<int16_t>& sound, std::vector<uint8_t>& bytes,
                std::string& error) {
  bytes.clear();
  // The 4:2:0 format halves the chroma planes both ways, hence the even sizes. The other limits
  // also keep the divisions by framesPerSecond below valid and the track length positive.
  if (spec.width < 16 || spec.height < 16 || spec.width % 2 || spec.height % 2 ||
      spec.framesPerSecond < 1 || spec.frameCount < 1 || spec.soundRate < 8000) {
    error = "bad clip layout";
    return false;
  }
  Encoder encoder{spec, error};
  if (!encoder.Open(bytes)) return false;

  // The clip's sound, cut or padded to its length, sent a frame's worth at a
  // time so that the file interleaves pictures and sound closely.
  const int64_t totalSamples =
      static_cast<int64_t>(spec.frameCount) * spec.soundRate / spec.framesPerSecond;
  std::vector<int16_t> track(static_cast<size_t>(totalSamples), 0);
  std::copy_n(sound.begin(), std::min<size_t>(sound.size(), track.size()), track.begin());

  // Frames are drawn in parallel batches, encoded in order.
  const int workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  const int batch = workers * 2;
  const size_t framePixels = static_cast<size_t>(spec.width) * spec.height;
  std::vector<std::vector<uint32_t>> frames(static_cast<size_t>(batch),
                                            std::vector<uint32_t>(framePixels));
  int64_t samplesSent = 0;
  for (int first = 0; first < spec.frameCount; first += batch) {
    const int count = std::min(batch, spec.frameCount - first);
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
      threads.emplace_back([&, w] {
        // Each worker strides through the batch, so no two touch the same buffer and no lock is
        // needed. With 4 workers and a batch of 8, worker 1 draws frames 1 and 5.
        for (int i = w; i < count; i += workers) render(first + i, frames[i].data());
      });
    }
    // Encoding starts only after every worker is done; the lambdas also refer to locals of this
    // iteration.
    for (auto& t : threads) t.join();
    for (int i = 0; i < count; ++i) {
      if (!encoder.AddPicture(first + i, frames[i])) return false;
      // Computed from the frame number rather than by adding rounded steps, so the sound does not
      // drift. At 22050 Hz and 24 pictures a second the chunks run 918, 919 and so on, and the
      // last `until` equals totalSamples, which keeps the reads inside the track.
      const int64_t until =
          static_cast<int64_t>(first + i + 1) * spec.soundRate / spec.framesPerSecond;
      if (until > samplesSent) {
        if (!encoder.AddSound(samplesSent, track.data() + samplesSent,
                              static_cast<int>(until - samplesSent))) {
          return false;
        }
        samplesSent = until;
      }
    }
  }
  // Null frames make the codecs release whatever they still hold, which must reach the muxer
  // before the trailer.
  if (!encoder.Send(encoder.video, encoder.videoStream, nullptr) ||
      !encoder.Send(encoder.audio, encoder.audioStream, nullptr)) {
    return false;
  }
  const int rc = av_write_trailer(encoder.muxer);
  if (rc < 0) return encoder.Fail("cannot finish the file", rc);
  // Moves what is left in the I/O buffer into `bytes`; the destructor frees that buffer without
  // writing it.
  avio_flush(encoder.io);
  return true;
}

}  // namespace assets
