// The tests' store of decoded pictures: a second world started in the process decodes nothing,
// and what it gets is the decoder's picture, its own copy, whatever an earlier world did to its.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "client/src/base/assets/assets.hpp"
#include "client/tests/base/assets/picture_store.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/text/text_plugin.hpp"

namespace dunavrel_client::assets {
namespace {

std::unique_ptr<dunavrel_engine::App> all_pages_app() {
    auto app = std::make_unique<dunavrel_engine::App>();
    app->add_plugins<&dunavrel_engine::headless_plugins, &render::render_plugin,
                     &dunavrel_engine::text::text_plugin, &plugin>();
    finish_page_loading(app->world());
    return app;
}

const render::Image& page_image(dunavrel_engine::App& app, size_t page) {
    const auto& images = app.world().resource<render::Assets<render::Image>>();
    const render::Image* image = images.get(app.world().resource<GameAssets>().pages[page].image);
    EXPECT_NE(image, nullptr);
    static const render::Image none;
    return image != nullptr ? *image : none;
}

TEST(PictureStore, ASecondWorldGetsTheDecodersPagesWithoutDecodingAgain) {
    auto first = all_pages_app();
    ASSERT_EQ(pages_loaded(first->world()), PAGE_COUNT);
    const picture_store::Counts before = picture_store::counts();
    ASSERT_GT(before.kept, 0u);
    ASSERT_LE(before.kept_bytes, picture_store::BUDGET_BYTES);
    // The first world scribbles over its copies: the store's pictures are not the worlds'.
    {
        auto images = first->world().resource_mut<render::Assets<render::Image>>();
        for (const AtlasPage& page : first->world().resource<GameAssets>().pages)
            if (render::Image* image = images->get_mut(page.image))
                std::ranges::fill(image->data, 0x5a);
    }

    auto second = all_pages_app();
    ASSERT_EQ(pages_loaded(second->world()), PAGE_COUNT);
    const picture_store::Counts after = picture_store::counts();
    // Only pages the budget left out are decoded again.
    EXPECT_EQ(after.decodes - before.decodes, PAGE_COUNT + 3 - before.kept);
    EXPECT_GE(after.copies - before.copies, before.kept);

    // The start screen's page, a page that streams in, and the last page, against the decoder.
    for (const size_t p : {size_t{std::to_underlying(Page::UiHd0)},
                           size_t{std::to_underlying(Page::Story1)}, size_t{PAGE_COUNT - 1}}) {
        SCOPED_TRACE(p);
        auto decoded = render::decode_webp(*page_webp(p));
        ASSERT_TRUE(decoded.has_value());
        const render::Image& got = page_image(*second, p);
        EXPECT_EQ(got.width, decoded->width);
        EXPECT_EQ(got.height, decoded->height);
        EXPECT_TRUE(got.data == decoded->data);
        EXPECT_EQ(got.sampler, default_sampler());
    }
}

}  // namespace
}  // namespace dunavrel_client::assets
