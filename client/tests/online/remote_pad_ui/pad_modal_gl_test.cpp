// The phone-pad modal in the game's own window: the QR code of a hosted session's modal, cut out
// of the drawn window, reads back as the session's join link with its code; the Enter that opens
// the modal presses nothing in it; and a portrait touch window lays it out compact, a wide one
// not.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/online/remote_pad_ui/remote_pad_ui.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/shell/results/road.hpp"
#include "client/tests/support/match_driver.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "client/tests/support/zbar.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/ui/components.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::remote_pad_ui {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using testing::MatchDriver;

constexpr const char* CODE = "KQ7M";
constexpr const char* LINK = "http://192.168.1.20:8080/c/KQ7M";

void host(engine::World& world, const std::string& link) {
    world.resource_mut<settings::Settings>()->lang = settings::Language::En;
    auto pads = world.resource_mut<remote_pad::RemotePads>();
    pads->status = remote_pad::StatusHosted{CODE, link};
    pads->slots[0].connected = true;
    pads->slots[1].connected = true;
    pads->slots[2].reserved = true;
    pads->modal_open = true;
    pads->accepting = true;
    pads->changed = true;
}

// The window's pixels inside the QR picture's white frame, four window pixels a pixel.
std::vector<uint8_t> crop(const engine::render::CapturedImage& shot, const ui::Rect& rect,
                          float scale, uint32_t& side) {
    const auto x0 = static_cast<uint32_t>(std::max(0.0f, rect.x * scale));
    const auto y0 = static_cast<uint32_t>(std::max(0.0f, rect.y * scale));
    const auto w = std::min(static_cast<uint32_t>(rect.width * scale), shot.width - x0);
    const auto h = std::min(static_cast<uint32_t>(rect.height * scale), shot.height - y0);
    side = std::min(w, h) * 4;
    std::vector<uint8_t> out(size_t{side} * side * 4);
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x) {
            const size_t from = ((size_t{y0} + y / 4) * shot.width + x0 + x / 4) * 4;
            std::copy_n(shot.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        out.begin() + (size_t{y} * side + x) * 4);
        }
    return out;
}

// The QR code of the drawn modal, cut out of the window and read by zbarimg.
std::optional<std::string> read_drawn_qr(MatchDriver& driver) {
    const auto cached = driver.world().resource<remote_pad::RemotePads>().qr_cache;
    EXPECT_TRUE(cached) << "no QR picture drawn";
    if (!cached) return std::nullopt;
    std::optional<ui::Rect> frame;
    driver.world().query<const ui::ImageNode, const ui::ComputedNode>().each(
        [&](const ui::ImageNode& image, const ui::ComputedNode& node) {
            if (image.image == cached->second) frame = node.rect();
        });
    EXPECT_TRUE(frame) << "the QR picture is in no node";
    if (!frame) return std::nullopt;
    const auto shot = driver.capture_window();
    const auto& surface = driver.world().resource<ui::UiSurface>();
    EXPECT_GT(surface.size.width, 0.0f);
    if (surface.size.width <= 0.0f) return std::nullopt;
    const float scale = static_cast<float>(shot.width) / surface.size.width;
    uint32_t side = 0;
    const std::vector<uint8_t> pixels = crop(shot, *frame, scale, side);
    const dunavrel_client::testing::TempDir dir;
    const auto file = dir.path() / "modal-qr.png";
    EXPECT_TRUE(engine::render::write_png(file.string(), side, side, pixels));
    const std::filesystem::path zbarimg = dunavrel_client::testing::zbarimg_path();
    EXPECT_FALSE(zbarimg.empty()) << dunavrel_client::testing::ZBARIMG_MISSING;
    if (zbarimg.empty()) return std::nullopt;
    return dunavrel_client::testing::zbar_read(zbarimg, file);
}

TEST(PadModalGl, TheDrawnQrCodeReadsBackAsTheJoinLink) {
    MatchDriver driver({{{"KOVARN_WINDOW", "1280x720"}}, true, std::nullopt});
    driver.frames(3);
    host(driver.world(), LINK);
    driver.frames(3);
    const auto read = read_drawn_qr(driver);
    ASSERT_TRUE(read) << "no QR code found in the drawn modal";
    EXPECT_EQ(*read, LINK);
    EXPECT_TRUE(read->ends_with(std::string("/c/") + CODE));
}

// A session hosted on the stand-in's relay: the modal's code reads back as the relay's join link.
TEST(PadModalGl, AHostedSessionsQrCodeReadsBackAsItsJoinLink) {
    auto relay =
        std::make_shared<dunavrel_stand_in::PadRelay>(dunavrel_stand_in::PadRelayOptions{});
    dunavrel_stand_in::Options options;
    options.pad_relay = relay;
    dunavrel_stand_in::StandIn stand_in(options);
    const std::string server = "ws://127.0.0.1:" + std::to_string(stand_in.port()) + "/ws";

    MatchDriver driver({{{"KOVARN_WINDOW", "1280x720"}}, true, std::nullopt});
    driver.frames(3);
    driver.world().resource_mut<settings::Settings>()->lang = settings::Language::En;
    driver.drawing(false);
    EXPECT_NE(menu::open_phone_pads(driver.world(), server), 4);
    std::optional<remote_pad::StatusHosted> hosted;
    for (int i = 0; i < 2000 && !hosted; ++i) {
        driver.frame();
        const auto& pads = driver.world().resource<remote_pad::RemotePads>();
        if (const auto* h = std::get_if<remote_pad::StatusHosted>(&pads.status))
            hosted = *h;
        else if (pads.link)
            (void)pads.link->wait(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(hosted) << "the relay hosted no session";
    ASSERT_TRUE(remote_pad::is_pad_code(hosted->code)) << hosted->code;
    ASSERT_TRUE(driver.world().resource<remote_pad::RemotePads>().modal_open);
    driver.drawing(true);
    driver.frames(3);
    const auto read = read_drawn_qr(driver);
    ASSERT_TRUE(read) << "no QR code found in the drawn modal";
    EXPECT_EQ(*read, hosted->join_url);
    EXPECT_TRUE(read->ends_with("/c/" + hosted->code)) << *read;
}

// The modal opens on the frame of the Enter pressed on the home screen's phone-pad entry; that
// press is the menu's, so the modal's first entry (this device as a pad) is not pressed with it.
// The next Enter is the modal's.
TEST(PadModalGl, TheEnterThatOpensTheModalPressesNothingInIt) {
    using dunavrel_engine::input::KeyCode;
    auto relay =
        std::make_shared<dunavrel_stand_in::PadRelay>(dunavrel_stand_in::PadRelayOptions{});
    dunavrel_stand_in::Options options;
    options.pad_relay = relay;
    dunavrel_stand_in::StandIn stand_in(options);

    MatchDriver driver({{{"KOVARN_WINDOW", "1280x720"}}, true, std::nullopt});
    driver.drawing(false);
    driver.frames(40);
    {
        auto settings = driver.world().resource_mut<settings::Settings>();
        settings->lang = settings::Language::En;
        settings->server_url = "ws://127.0.0.1:" + std::to_string(stand_in.port()) + "/ws";
    }
    ASSERT_EQ(results::testing::menu_screen(driver.world()),
              menu::screen_number(menu::ScreenKind::HomeScreen));
    const std::vector<menu::MenuRow> rows = results::testing::menu_rows(driver.world());
    const auto entry = std::ranges::find_if(
        rows, [](const menu::MenuRow& row) { return row.kind == menu::MenuRowKind::PhonePads; });
    ASSERT_NE(entry, rows.end()) << "no phone-pad entry on the home screen";
    driver.world().resource_mut<menu::MenuState>()->focus =
        static_cast<uint64_t>(entry - rows.begin());
    driver.frame();
    const auto controller_off = [&] {
        return std::holds_alternative<remote_pad::ControllerOff>(
            driver.world().resource<remote_pad::LocalController>().status);
    };

    driver.tap(KeyCode::Enter);
    driver.frames(3);
    EXPECT_TRUE(driver.world().resource<remote_pad::RemotePads>().modal_open);
    EXPECT_TRUE(controller_off()) << "the opening Enter made this device a pad";

    driver.tap(KeyCode::Enter);
    driver.frames(3);
    EXPECT_FALSE(controller_off()) << "the modal's own Enter pressed nothing";
}

// The program's own window decides the modal's layout: an upright touch window lays the menus on
// a canvas under 430 wide, so the card is the compact one, its body a column; a wide window's
// card is the capped one with its body in a row.
TEST(PadModalGl, APortraitTouchWindowLaysTheModalCompact) {
    struct Case {
        const char* window;
        bool touch;
        bool compact;
    };
    for (const Case& c : {Case{"1440x810", false, false}, Case{"720x1280", true, true}}) {
        SCOPED_TRACE(c.window);
        std::map<std::string, std::string> env{{"KOVARN_WINDOW", c.window}};
        if (c.touch) env["KOVARN_TOUCH"] = "1";
        MatchDriver driver({env, true, std::nullopt});
        // What is checked is the layout: of the frames only the last is drawn.
        driver.drawing(false);
        driver.frames(30);
        host(driver.world(), LINK);
        driver.frames(2);
        driver.drawing(true);
        driver.frame();
        engine::World& world = driver.world();
        const auto canvas = static_cast<uint32_t>(world.resource<ui::UiSurface>().size.width);
        const PadModalSize size = pad_modal_size(canvas);
        EXPECT_EQ(size.compact, c.compact) << "on a canvas " << canvas << " wide";
        std::optional<engine::Entity> root;
        world.query<const PadModalRoot>().each(
            [&](engine::Entity e, const PadModalRoot&) { root = e; });
        ASSERT_TRUE(root) << "no modal was built";
        const auto* kids = world.get<engine::Children>(*root);
        ASSERT_TRUE(kids != nullptr && !kids->empty());
        const engine::Entity card = (*kids)[0];
        EXPECT_FLOAT_EQ(world.get<ui::ComputedNode>(card)->size.width, size.card_width);
        // The card holds its frame, the title row and last the body of the code and the slots.
        const auto* parts = world.get<engine::Children>(card);
        ASSERT_TRUE(parts != nullptr && !parts->empty());
        const ui::Node* body = world.get<ui::Node>((*parts)[parts->size() - 1]);
        ASSERT_NE(body, nullptr);
        const bool column_body = body->flex_direction == ui::FlexDirection::Column;
        EXPECT_EQ(column_body, c.compact);
    }
}

}  // namespace
}  // namespace dunavrel_client::remote_pad_ui
