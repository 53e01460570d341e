// The narrow cards give way at fixed widths: the ranked card's title drops a size below 134 px
// (and stays small for a long title at any width), and the free-play card drops its title a size
// below 130 px and its tag badge below 126 px. One pixel either side of each edge.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/src/base/texts/texts.hpp"
#include "client/src/screens/home_screen/home_screen.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::home_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

struct Card {
    engine::World world;
    online_ui::OnlineUi online;
    HomeContext ctx;

    explicit Card(Lang lang) {
        ctx.language = lang;
        ctx.online = &online;
    }

    template <typename Spawn>
    void build(Spawn&& spawn) {
        auto root = world.commands().spawn(ui::Node{});
        root.with_children([&](ChildCommands& parent) { spawn(parent); });
        world.flush();
    }

    // The size of the one text that reads `text`; nullopt when there is none.
    std::optional<float> size_of(std::string_view text) {
        std::optional<float> found;
        int count = 0;
        world.query<const ui::Text>().each([&](engine::Entity, const ui::Text& t) {
            if (t.text == text) {
                found = t.size;
                ++count;
            }
        });
        EXPECT_LE(count, 1) << text;
        return found;
    }

    bool has_tag_badge() {
        bool any = false;
        world.query<const HomePart>().each(
            [&](engine::Entity, const HomePart& p) { any = any || p.role == HomeRole::TagBadge; });
        return any;
    }
};

CardEntry entry_of(MenuRowKind kind) {
    CardEntry e;
    e.row.kind = kind;
    return e;
}

std::optional<float> ranked_title_size(Lang lang, float width) {
    Card card(lang);
    card.build([&](ChildCommands& parent) {
        spawn_home_ranked_card(parent, card.ctx, entry_of(MenuRowKind::Ranked),
                               CardSize{false, width, 150.0f, false}, 0);
    });
    const ModeCardTexts t = mode_card_texts(lang, card.online, false, false, MenuRowKind::Ranked);
    return card.size_of(t.title);
}

TEST(HomeCardSizes, TheRankedTitleShrinksBelow134PxAndForALongTitle) {
    // English "Ranked" is short: the title is large from 134 px on.
    const auto narrow = ranked_title_size(Lang::En, 133.0f);
    const auto wide = ranked_title_size(Lang::En, 134.0f);
    ASSERT_TRUE(narrow && wide);
    EXPECT_NEAR(*wide / *narrow, 8.4f / 7.2f, 1e-4f);
    EXPECT_EQ(ranked_title_size(Lang::En, 300.0f), wide);

    // Spanish "Clasificatoria" is long: small at every width.
    const auto es_narrow = ranked_title_size(Lang::Es, 133.0f);
    const auto es_wide = ranked_title_size(Lang::Es, 300.0f);
    ASSERT_TRUE(es_narrow && es_wide);
    EXPECT_FLOAT_EQ(*es_narrow, *es_wide);
    EXPECT_FLOAT_EQ(*es_narrow, *narrow);
}

TEST(HomeCardSizes, TheFreePlayCardDropsItsTitleSizeAt130AndItsBadgeAt126) {
    struct Case {
        float width;
        bool badge;
        bool large_title;
    };
    const Case cases[] = {
        {125.0f, false, false},
        {126.0f, true, false},
        {129.0f, true, false},
        {130.0f, true, true},
    };
    std::optional<float> small_size;
    std::optional<float> large_size;
    for (const Case& c : cases) {
        Card card(Lang::En);
        card.build([&](ChildCommands& parent) {
            spawn_free_play_card(parent, card.ctx, entry_of(MenuRowKind::Play), c.width, 40.0f);
        });
        EXPECT_EQ(card.has_tag_badge(), c.badge) << c.width;
        const auto size = card.size_of(texts::menu_text(Lang::En, texts::MenuText::FreePlay));
        ASSERT_TRUE(size) << c.width;
        auto& slot = c.large_title ? large_size : small_size;
        if (slot) {
            EXPECT_FLOAT_EQ(*slot, *size) << c.width;
        }
        slot = size;
    }
    ASSERT_TRUE(small_size && large_size);
    EXPECT_NEAR(*large_size / *small_size, 6.8f / 6.0f, 1e-4f);
}

// The play button's word comes whole from the table, marks included.
TEST(HomeCardSizes, TheModeCardsPlayWordIsWholeInEachLanguage) {
    const std::pair<Lang, std::string_view> cases[] = {
        {Lang::Pt, "Jogar!"}, {Lang::En, "Play!"}, {Lang::Es, "¡Jugar!"}};
    for (const auto& [lang, word] : cases) {
        Card card(lang);
        card.build([&](ChildCommands& parent) {
            spawn_home_mode_card(parent, card.ctx, entry_of(MenuRowKind::Play), ui::Node{}, false);
        });
        EXPECT_TRUE(card.size_of(word).has_value()) << word;
    }
}

}  // namespace
}  // namespace dunavrel_client::home_screen
