/*
 * Builds account screens in a bare world and reads back what was spawned. A test fills the
 * records, then sets the layout and builds, and the lookups then walk the finished tree by part
 * role or by text. The context points at the rig's own records, so changes made before the build
 * reach the builder.
 */
#include "client/tests/online/account_screens/screen_rig.hpp"
#include "client/tests/support/parts.hpp"

namespace dunavrel_client::account_screens::testing {

MenuRow entry(I item) {
    return menu::row_of(menu::MenuRowKind::OnlineOption, 0, static_cast<uint64_t>(item));
}

// The context keeps the addresses of this object's members, so a copied or moved Screen would
// still read the old one's records.
Screen::Screen() {
    ctx.left = 6;
    ctx.top = 35;
    ctx.bottom = 250;
    ctx.width = 500;
    ctx.settings = &settings;
    ctx.online = &online;
}

void Screen::page(LoginStep step, uint64_t focused) {
    online.login.step = step;
    rows.clear();
    for (const I item : account::sign_in_items(step)) rows.push_back(entry(item));
    ctx.focused = focused;
}

void Screen::type(uint8_t kind, std::string text) {
    typed = std::move(text);
    ctx.field = account::OpenField{kind, typed};
    ctx.text_entry = true;
}

// 399 gives 389 and 400 gives 388, so the content narrows slightly as the layout turns wide.
void Screen::lay_out(uint32_t ui_width) {
    ctx.narrow = ui_width < 400;
    ctx.width = ui_width - (ctx.narrow ? 10.0f : 12.0f);
}

void Screen::build_screen(uint32_t ui_width) {
    lay_out(ui_width);
    build([&](ChildCommands& p) { build_sign_in_screen(p, ctx); });
}

std::vector<engine::Entity> Screen::parts(R role) {
    return dunavrel_client::testing::parts_of<AccountPart>(world, role);
}

engine::Entity Screen::one(R role) {
    return dunavrel_client::testing::one_part_of<AccountPart>(world, role);
}

const AccountPart& Screen::part(engine::Entity e) {
    return *world.get<AccountPart>(e);
}

std::vector<engine::Entity> Screen::children(engine::Entity e) {
    const auto* kids = world.get<engine::Children>(e);
    return kids != nullptr ? std::vector<engine::Entity>(kids->begin(), kids->end())
                           : std::vector<engine::Entity>{};
}

// The node's own text comes first, then its children's, depth first.
std::vector<std::string> Screen::texts_under(engine::Entity e) {
    std::vector<std::string> out;
    if (const auto* t = world.get<ui::Text>(e)) out.push_back(t->text);
    for (const engine::Entity k : children(e))
        for (std::string& s : texts_under(k)) out.push_back(std::move(s));
    return out;
}

// The node must have a child, and the first one must carry a picture.
const ui::ImageNode& Screen::frame_of(engine::Entity e) {
    return *world.get<ui::ImageNode>(children(e).front());
}

float Screen::scale_of(engine::Entity e) {
    return world.get<ui::UiTransform>(e)->scale.x;
}

std::vector<std::string> Screen::texts_of(R role) {
    std::vector<std::string> out;
    for (const engine::Entity e : parts(role))
        for (std::string& t : texts_under(e)) out.push_back(std::move(t));
    return out;
}

// Matches the whole text; of several equal ones the last visited is returned.
const ui::Text* Screen::text(const std::string& wanted) {
    const ui::Text* found = nullptr;
    world.query<const ui::Text>().each([&](engine::Entity, const ui::Text& t) {
        if (t.text == wanted) found = &t;
    });
    return found;
}

bool Screen::shows(const std::string& wanted) {
    return text(wanted) != nullptr;
}

std::optional<engine::render::TextureAtlas> sprite(uint64_t index) {
    return assets::atlas_image(assets::GameAssets{}, index).atlas;
}

}  // namespace dunavrel_client::account_screens::testing
