/*
 * Encodes a wave as Ogg Vorbis in memory. Samples go in by chunks; the encoder cuts them into
 * blocks, the blocks become packets, the packets fill pages, and the pages are appended to one
 * string. The headers go in on construction, and Finish must come last, once.
 */
#include "bake/sound/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace bake::inline sound {
namespace {

/// libsndfile would do this in a line, but it stamps each file with a random serial number.
class OggEncoder {
public:
    explicit OggEncoder(int channels) {
        constexpr float kQuality = 0.45f;
        constexpr int kSerialNumber = 1;
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, kSampleRate, kQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder did not start");
        }
        vorbis_analysis_init(&analysis, &info);
        vorbis_block_init(&analysis, &block);
        ogg_stream_init(&stream, kSerialNumber);
        WriteHeaders();
    }

    // The block and the analysis state hold pointers to what was set up before them, so they are
    // cleared in reverse order.
    ~OggEncoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&analysis);
        vorbis_info_clear(&info);
    }

    OggEncoder(const OggEncoder&) = delete;
    OggEncoder& operator=(const OggEncoder&) = delete;

    // The wave must have as many channels as the encoder was made for. The number of frames must
    // be above 0, since 0 tells Vorbis that the stream has ended.
    void Write(const Wave& wave, size_t first, int frames) {
        float** channels = vorbis_analysis_buffer(&analysis, frames);
        for (const Samples& channel : wave) std::copy_n(channel.begin() + first, frames, *channels++);
        Encode(frames);
    }

    std::string Finish() {
        Encode(0);
        // Encode hands over pages as they fill up; this forces out the last, partly filled one.
        FlushPages();
        return std::move(bytes);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&analysis, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Vorbis wants the audio to begin on a fresh page, so the headers may not share theirs
        // with it.
        FlushPages();
    }

    void Encode(int frames) {
        vorbis_analysis_wrote(&analysis, frames);
        while (vorbis_analysis_blockout(&analysis, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&analysis, &packet);) {
                ogg_stream_packetin(&stream, &packet);
            }
        }
        for (ogg_page page; ogg_stream_pageout(&stream, &page);) Append(page);
    }

    void FlushPages() {
        for (ogg_page page; ogg_stream_flush(&stream, &page);) Append(page);
    }

    void Append(const ogg_page& page) {
        // A page points into memory that the stream reuses, so it is copied before the next one is
        // asked for.
        bytes.append(page.header, page.header + page.header_len);
        bytes.append(page.body, page.body + page.body_len);
    }

    vorbis_info info{};
    vorbis_dsp_state analysis{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::string bytes;
};

}

std::string EncodeOgg(const Wave& wave) {
    constexpr size_t kChunk = 4096;
    OggEncoder encoder(static_cast<int>(wave.size()));
    const size_t length = wave[0].size();
    for (size_t first = 0; first < length; first += kChunk) {
        // 10000 frames go in as 4096, 4096 and 1808. The loop condition keeps a chunk from being
        // empty, which would end the stream early.
        encoder.Write(wave, first, static_cast<int>(std::min(kChunk, length - first)));
    }
    return encoder.Finish();
}

}
