// Ogg Vorbis from memory: whole decoding, the streamed source and the page-scan length.
#include "engine/src/audio/ogg.hpp"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/src/ecs/log.hpp"

#include "engine/tests/support/ogg_encode.hpp"

namespace dunavrel_engine::audio {
namespace {

// Checks decoding, streaming and length scanning of Ogg Vorbis held in memory, with streams
// encoded on the spot, hand-built page images and damaged files. Whole decoding and opening a
// stream report failure as an error kind, while the asset's source turns the same failure into
// silence and a logged warning. For that reason the damaged-stream tests attach a temporary sink
// to the audio logger and count what it catches. Sources are read until a read gives 0 frames,
// then rewound to see whether they start again. The infinite value here is the length expected
// when none can be worked out.
constexpr float ENDLESS = std::numeric_limits<float>::infinity();

// A crafted stream that once stopped the program, from tests/data.
std::vector<uint8_t> crafted(const std::string& name) {
    std::string path = DUNAVREL_ENGINE_TEST_DATA;
    path += '/';
    path += name;
    std::ifstream in(path, std::ios::binary);
    // An ASSERT would not compile here, as it returns nothing from a function that has a result. A
    // file that cannot be opened gives an empty vector.
    EXPECT_TRUE(in.good()) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts the warnings of the audio logger while it lives.
class AudioWarnings {
  public:
    AudioWarnings()
        : logger_(logger("dunavrel_engine::audio")),
          sink_(std::make_shared<spdlog::sinks::ostream_sink_mt>(stream_)) {
        // Puts the level name and a space before the message, which is the text that the count
        // searches for.
        sink_->set_pattern("%l %v%n");
        // From here on the sink receives what this logger writes, next to the sinks it already
        // had.
        logger_->sinks().push_back(sink_);
    }
    // The logger can live on after this object. Left attached, the sink would write into a stream
    // that no longer exists.
    ~AudioWarnings() {
        auto& sinks = logger_->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    // A copy would share the sink, and whichever was destroyed first would detach it for both.
    AudioWarnings(const AudioWarnings&) = delete;
    AudioWarnings& operator=(const AudioWarnings&) = delete;

    [[nodiscard]] std::string text() const {
        // Flushes first so that the stream holds everything logged up to this call.
        logger_->flush();
        return stream_.str();
    }
    [[nodiscard]] size_t count() const {
        const std::string t = text();
        size_t n = 0;
        for (size_t at = t.find("warning "); at != std::string::npos;
             at = t.find("warning ", at + 1))
            ++n;
        return n;
    }

  private:
    // Declared before the sink, which keeps a reference to it: members are built in this order and
    // destroyed in reverse, so the stream outlives this object's use of the sink.
    std::ostringstream stream_;
    std::shared_ptr<spdlog::logger> logger_;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
};

// Reads a source to its end in blocks of `block` frames; the number of frames it gave.
size_t drain(Source& s, size_t block = 300) {
    // A read counts frames but writes interleaved samples, so the buffer needs one slot per
    // channel for each frame.
    std::vector<float> buf(block * s.channels());
    size_t total = 0;
    while (const size_t n = s.read(buf.data(), block)) total += n;
    return total;
}

// Gives every channel the same wave with a peak of 0.5, well inside the sample range. The pitch is
// right for 44100 Hz; encoded at another rate, the same samples just play higher or lower.
std::vector<float> sine(size_t frames, int channels, float hz) {
    std::vector<float> out(frames * static_cast<size_t>(channels));
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            out[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * f / 44100.0));
    return out;
}

// A byte image with an identification header giving `rate` and, unless `eos_flags` is -1, one
// page header with those header-type flags and `granule`.
std::vector<uint8_t> pages(bool ident, uint32_t rate, int eos_flags, uint64_t granule,
                           bool trailing_plain_page = false) {
    std::vector<uint8_t> b;
    // push_back rather than insert: GCC 12 misreads bounds on small vector inserts.
    const auto add = [&b](std::initializer_list<uint8_t> bytes) {
        for (const uint8_t x : bytes) b.push_back(x);
    };
    const auto fill = [&b](size_t n, uint8_t x) {
        for (size_t i = 0; i < n; ++i) b.push_back(x);
    };
    // The first page carries only the start of a header: the capture pattern, a version byte, the
    // flag for the beginning of a stream and a granule position of 0.
    add({'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0});
    if (ident) {
        add({0x01, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 1});
        // The rate goes in lowest byte first, directly after the version and the channel count.
        // 44100 is 0xAC44, so the bytes are 44, AC, 00, 00.
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(rate >> (8 * i)));
        fill(20, 0);
    }
    if (eos_flags >= 0) {
        add({'O', 'g', 'g', 'S', 0, static_cast<uint8_t>(eos_flags)});
        // The granule position is also stored lowest byte first, in eight bytes right after the
        // flags. For the last page it is the number of frames in the stream.
        for (int i = 0; i < 8; ++i) b.push_back(static_cast<uint8_t>(granule >> (8 * i)));
        // Plain filler stands where the serial number, checksum and body would be, so the lengths
        // expected below can only come from a scan that does not verify the page.
        fill(30, 0x55);
    }
    if (trailing_plain_page) {
        // Its granule bytes are all 9, an enormous position. A scan that took the last page of any
        // kind would give a huge length instead of 2 seconds.
        add({'O', 'g', 'g', 'S', 0, 0, 9, 9, 9, 9, 9, 9, 9, 9, 0, 0});
    }
    return b;
}

TEST(OggLength, ScansTheHeadersAndTheLastEndPage) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        float seconds;
    };
    // The length is the granule position over the rate: 396'900 / 44100 = 9. Flags 4 | 1 must
    // still count as an end page, so the end bit is tested by itself. Rate 0 has to give the
    // endless value and not a division by zero.
    const Case cases[] = {
        {"jingle of 9 s", pages(true, 44100, 4, 396'900), 9.0f},
        {"track of 100 s", pages(true, 44100, 4, 4'410'000), 100.0f},
        {"end flag among other flags", pages(true, 22050, 4 | 1, 44'100), 2.0f},
        {"end page before a later plain page", pages(true, 44100, 4, 88'200, true), 2.0f},
        {"no end-of-stream page", pages(true, 44100, 0, 396'900), ENDLESS},
        {"no identification header", pages(false, 44100, 4, 396'900), ENDLESS},
        {"rate 0", pages(true, 0, 4, 396'900), ENDLESS},
        {"empty", {}, ENDLESS},
        {"header cut before its rate", {0x01, 'v', 'o', 'r', 'b', 'i', 's', 0, 0}, ENDLESS},
    };
    for (const Case& c : cases) EXPECT_EQ(ogg_length_seconds(c.bytes), c.seconds) << c.name;
}

TEST(OggLength, MatchesAnEncodedStream) {
    // 22050 frames at 44100 Hz last half a second; here the scan meets real pages with real
    // checksums.
    const auto bytes = testing::encode_ogg(sine(22050, 1, 440.0f), 1, 44100);
    EXPECT_FLOAT_EQ(ogg_length_seconds(bytes), 0.5f);
}

TEST(OggDecode, GivesBackTheEncodedFramesRateAndChannels) {
    struct Case {
        const char* name;
        int channels;
        size_t frames;
    };
    const Case cases[] = {{"mono", 1, 10'000}, {"stereo", 2, 7'000}};
    for (const Case& c : cases) {
        const auto input = sine(c.frames, c.channels, 330.0f);
        const auto pcm = decode_ogg(testing::encode_ogg(input, c.channels, 44100));
        ASSERT_TRUE(pcm.has_value()) << c.name;
        EXPECT_EQ(pcm->channels, c.channels) << c.name;
        EXPECT_EQ(pcm->sample_rate, 44100u) << c.name;
        // Has to stop the test on a mismatch, because the loop below indexes the decoded samples
        // by the length of the input.
        ASSERT_EQ(pcm->frames(), c.frames) << c.name;
        // Lossy, but a plain sine comes back close to where it was.
        double err = 0.0;
        for (size_t i = 0; i < input.size(); ++i)
            err += std::abs(pcm->samples[i] / 32768.0 - input[i]);
        // The limit is the mean error per sample, 0.02 against a peak of 0.5. A shift in time or a
        // wrong scale would soon exceed it.
        EXPECT_LT(err / static_cast<double>(input.size()), 0.02) << c.name;
    }
}

TEST(OggDecode, RefusesWhatIsNotVorbis) {
    const std::vector<uint8_t> junk(500, 0x41);
    const auto pcm = decode_ogg(junk);
    ASSERT_FALSE(pcm.has_value());
    EXPECT_EQ(pcm.error().kind, OggError::Kind::NotVorbis);
    EXPECT_FALSE(OggStreamSource::open(std::make_shared<std::vector<uint8_t>>(junk)).has_value());
    // The music asset of a damaged stream plays nothing instead of failing.
    OggAudio audio{std::make_shared<std::vector<uint8_t>>(junk)};
    float buf[64];
    // The asset still hands out a usable source, so a caller needs no null check; its first read
    // already reports the end.
    EXPECT_EQ(audio.make_source()->read(buf, 32), 0u);
}

TEST(OggStream, LastingBytesAreReadInPlaceLikeSharedOnes) {
    // The lasting source reads these bytes where they are, so the vector must stay alive and
    // unchanged for as long as that source is used.
    const std::vector<uint8_t> bytes = testing::encode_ogg(sine(4'000, 1, 300.0f), 1, 44100);
    const auto read_all = [](Source& s) {
        std::vector<float> all;
        std::vector<float> buf(256);
        // The buffer's size can serve as the frame limit only because the stream is mono.
        while (const size_t n = s.read(buf.data(), buf.size()))
            all.insert(all.end(), buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(n));
        return all;
    };
    auto shared = OggAudio{std::make_shared<const std::vector<uint8_t>>(bytes)}.make_source();
    auto lasting = OggAudio{nullptr, bytes}.make_source();
    const std::vector<float> expected = read_all(*shared);
    EXPECT_EQ(expected.size(), 4'000u);
    EXPECT_EQ(read_all(*lasting), expected);
    // The source has been read to its end, so the next comparison shows that a rewind brings back
    // the very same samples.
    ASSERT_TRUE(lasting->rewind());
    EXPECT_EQ(read_all(*lasting), expected);
    // Neither bytes nor a lasting span: an empty source.
    float buf[8];
    EXPECT_EQ(OggAudio{}.make_source()->read(buf, 8), 0u);
}

TEST(OggStream, StreamsTheSameFramesAndStartsAgainOnRewind) {
    // 12'345 is no multiple of the 300 frames asked for at a time, so the last block has to come
    // back short without losing frames.
    const auto bytes = std::make_shared<std::vector<uint8_t>>(
        testing::encode_ogg(sine(12'345, 2, 500.0f), 2, 44100));
    const auto whole = decode_ogg(*bytes);
    ASSERT_TRUE(whole.has_value());
    auto stream = OggStreamSource::open(bytes);
    ASSERT_TRUE(stream.has_value());
    Source& s = **stream;
    EXPECT_EQ(s.channels(), 2);
    EXPECT_EQ(s.sample_rate(), 44100u);
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<float> buf(300 * 2);
        size_t total = 0;
        float first = 0.0f;
        while (const size_t n = s.read(buf.data(), 300)) {
            // Index 2 is the left sample of the second frame. The first frame of a sine is 0 and
            // would look the same as silence.
            if (total == 0) first = buf[2];
            total += n;
        }
        EXPECT_EQ(total, 12'345u) << pass;
        EXPECT_NEAR(first, whole->samples[2] / 32768.0f, 1e-3f) << pass;
        // Checked after the second pass too, so a rewind must work more than once.
        ASSERT_TRUE(s.rewind());
    }
}

TEST(OggCrafted, StreamsThatOnceStoppedTheProgramAreRefusedOrPlaySafely) {
    struct Case {
        const char* file;
        std::optional<OggError::Kind> decode_error;  // none: decodes (to no frame)
        OggError::Kind stream_error;
    };
    // The two division-by-zero streams have a setup libvorbis cannot use: the first packet
    // fails, whole decoding stops there, and the stream does not open. The huge claim decodes
    // to nothing without reserving it. The leaking stream is not Vorbis to the seeking reader
    // and has no audio for the in-order one.
    const Case cases[] = {
        {"ogg_huge_reserve.ogg", std::nullopt, OggError::Kind::Corrupt},
        {"ogg_vorbis_fpe.ogg", std::nullopt, OggError::Kind::Corrupt},
        {"ogg_vorbis_fpe_res01.ogg", std::nullopt, OggError::Kind::Corrupt},
        {"ogg_vorbisfile_leak.ogg", OggError::Kind::NotVorbis, OggError::Kind::Corrupt},
    };
    for (const Case& c : cases) {
        const auto bytes = std::make_shared<const std::vector<uint8_t>>(crafted(c.file));
        ASSERT_FALSE(bytes->empty()) << c.file;
        const auto pcm = decode_ogg(*bytes);
        if (c.decode_error) {
            ASSERT_FALSE(pcm.has_value()) << c.file;
            EXPECT_EQ(pcm.error().kind, *c.decode_error) << c.file;
        } else {
            ASSERT_TRUE(pcm.has_value()) << c.file;
            EXPECT_EQ(pcm->frames(), 0u) << c.file;
            // No capacity means that no memory was set aside on the strength of the length the
            // stream claims.
            EXPECT_EQ(pcm->samples.capacity(), 0u) << c.file;
        }
        const auto stream = OggStreamSource::open(bytes);
        ASSERT_FALSE(stream.has_value()) << c.file;
        EXPECT_EQ(stream.error().kind, c.stream_error) << c.file;

        // The music asset logs the stream once and plays nothing, looping or not.
        AudioWarnings warnings;
        // The warning counter is created after the direct decode and open calls, so it sees only
        // what the asset's source logs.
        auto source = OggAudio{bytes}.make_source();
        EXPECT_EQ(drain(*source), 0u) << c.file;
        // A refused rewind tells a looping player that there is nothing to repeat.
        EXPECT_FALSE(source->rewind()) << c.file;
        EXPECT_EQ(drain(*source), 0u) << c.file;
        EXPECT_EQ(warnings.count(), 1u) << c.file << "\n" << warnings.text();
    }
}

TEST(OggCrafted, AStreamThatFailsMidwayStaysSilentAndIsLoggedOnce) {
    // A good part chained to a part whose setup libvorbis cannot use: the failure comes while
    // playing, and going on or rewinding would call the decoder in its broken state.
    auto bytes = testing::encode_ogg(sine(5'000, 2, 440.0f), 2, 44100);
    const auto bad = crafted("ogg_vorbis_fpe.ogg");
    // Appending the bytes of one Ogg stream to another makes a chained stream, so the damaged
    // setup is reached only after the good part has played.
    bytes.insert(bytes.end(), bad.begin(), bad.end());
    const auto shared = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));

    // Created before the stream is opened, so a warning logged on opening would be counted as
    // well.
    AudioWarnings warnings;
    auto stream = OggStreamSource::open(shared);
    ASSERT_TRUE(stream.has_value());
    OggStreamSource& s = **stream;
    // The frames before the damage are still delivered. To the reader the failure looks like a
    // normal end, a read of 0 frames, and only the failed state tells the two apart.
    EXPECT_EQ(drain(s), 5'000u);
    EXPECT_TRUE(s.failed());
    // Repeated tries must neither revive the stream nor add to the log, so a looping voice cannot
    // flood it.
    for (int again = 0; again < 3; ++again) {
        EXPECT_FALSE(s.rewind());
        EXPECT_EQ(drain(s), 0u);
    }
    EXPECT_EQ(warnings.count(), 1u) << warnings.text();
}

TEST(OggCrafted, EmptyAndMissingBytesAreRefused) {
    EXPECT_EQ(decode_ogg({}).error().kind, OggError::Kind::NotVorbis);
    EXPECT_EQ(OggStreamSource::open(std::make_shared<const std::vector<uint8_t>>()).error().kind,
              OggError::Kind::NotVorbis);
    // A null pointer is answered with the same error as an empty vector, so the pointer has to be
    // checked before the bytes are looked at.
    EXPECT_EQ(OggStreamSource::open(nullptr).error().kind, OggError::Kind::NotVorbis);
}

TEST(OggCrafted, ChannelCountAndRateOutsideTheRangeAreRefused) {
    struct Case {
        const char* name;
        int channels;
        int rate;
        bool opens;
    };
    // The limits themselves are allowed: the highest channel count and the lowest rate open, and
    // one step beyond them does not.
    const Case cases[] = {
        {"8 channels", OGG_MAX_CHANNELS, 44100, true},
        {"9 channels", OGG_MAX_CHANNELS + 1, 44100, false},
        {"lowest rate", 1, static_cast<int>(OGG_MIN_RATE), true},
        {"rate below the range", 1, static_cast<int>(OGG_MIN_RATE) - 1, false},
        {"rate above the range", 1, static_cast<int>(OGG_MAX_RATE) + 1, false},
    };
    for (const Case& c : cases) {
        const auto bytes = std::make_shared<const std::vector<uint8_t>>(
            testing::encode_ogg(sine(2'000, c.channels, 440.0f), c.channels, c.rate));
        const auto pcm = decode_ogg(*bytes);
        // Both ways in get the same bytes and must agree, so that what decodes whole can also be
        // streamed.
        const auto stream = OggStreamSource::open(bytes);
        EXPECT_EQ(pcm.has_value(), c.opens) << c.name;
        EXPECT_EQ(stream.has_value(), c.opens) << c.name;
        if (!c.opens) {
            EXPECT_EQ(pcm.error().kind, OggError::Kind::OutOfRange) << c.name;
            EXPECT_EQ(stream.error().kind, OggError::Kind::OutOfRange) << c.name;
        }
    }
}

}  // namespace
}  // namespace dunavrel_engine::audio
