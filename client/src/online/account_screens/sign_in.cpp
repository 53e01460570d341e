// The sign-in screen: the introduction beside the form (or above it in one scrolling column when
// narrow), the form's three pages by the sign-in step, and the status line.
#include <algorithm>
#include <array>
#include <cmath>

#include "client/src/online/account_screens/account_screens.hpp"
#include "client/src/online/account_screens/inputs.hpp"
#include "client/src/online/account_screens/looks.hpp"

namespace dunavrel_client::account_screens {

namespace ui = dunavrel_engine::ui;
namespace text_ns = dunavrel_engine::text;
using texts::MenuText;
using texts::OnlineText;
using I = AccountItem;

namespace {

// Wide layout only: the intro panel's width, the start of the form and the room left for it all
// derive from this value. The narrow layout uses ctx.width in its place.
constexpr float INTRO_WIDTH = 176.0f;

// One row of the intro list. The text is kept as a MenuText key and looked up in the current
// language when the row is spawned, so the table itself holds no translated string.
struct Benefit {
    uint64_t image;
    MenuText text;
};
// Rows appear in table order. The third entry's image must stay equal to COIN_PICTURE below, since
// spawn_benefit picks the picture size by comparing the two.
constexpr std::array<Benefit, 4> BENEFITS = {{
    {assets::CROWN[0], MenuText::AccountRankedPerk},
    {assets::TEAM_ICON[0], MenuText::AccountFriendsPerk},
    {9723, MenuText::AccountShopPerk},
    {assets::HOME_ACCOUNT[0], MenuText::AccountNoPasswordPerk},
}};
constexpr uint64_t COIN_PICTURE = 9723;

// Without online state the screen counts as being on the e-mail step, so it can be built before
// there is any login to read.
online_ui::LoginStep login_step(const AccountScreenContext& ctx) {
    return ctx.online != nullptr ? ctx.online->login.step : online_ui::LoginStep::Email;
}

ui::Node column_node() {
    ui::Node n;
    n.flex_direction = ui::FlexDirection::Column;
    n.align_items = ui::AlignItems::Center;
    return n;
}

// The width is a maximum, not a fixed size: a short text keeps its own width, while a longer one
// breaks between words and has its lines centred.
void spawn_wrapped(ChildCommands& parent, std::string content, const LinearColor& colour,
                   float size, float width, AccountPart part) {
    ui::Text t = ui_kit::line_text(std::move(content), colour, size);
    t.linebreak = text_ns::LineBreak::WordBoundary;
    t.justify = text_ns::Justify::Center;
    ui::Node n;
    // Callers subtract margins from the card width, so a very narrow card could give a negative
    // number; it is clamped to zero here.
    n.max_width = ui::Val::px(std::max(width, 0.0f));
    parent.spawn(n, std::move(t), ui::Pickable::ignore(), part);
}

// The row has the full given width. The icon box keeps its size and the text takes what is left,
// wrapping when it doesn't fit.
void spawn_benefit(ChildCommands& parent, const AccountScreenContext& ctx, const Benefit& b,
                   float width) {
    ui::Node row;
    row.align_items = ui::AlignItems::Center;
    row.column_gap = ui::Val::px(5.0f);
    row.width = ui::Val::px(width);
    parent.spawn(row, ui::Pickable::ignore(), AccountPart{AccountRole::Benefit})
        .with_children([&](ChildCommands& r) {
            ui::Node box;
            box.width = ui::Val::px(16.0f);
            box.height = ui::Val::px(16.0f);
            box.border = ui::UiRect::all(ui::Val::px(1.0f));
            box.justify_content = ui::JustifyContent::Center;
            box.align_items = ui::AlignItems::Center;
            // Keeps the box 16 px wide when a long text presses on the row; only the text node
            // gives way.
            box.flex_shrink = 0.0f;
            // The night blue mixed 12 % towards the gold.
            const auto mix = [](float from, float to) { return from + 0.12f * (to - from); };
            // Each channel moves 12 % of the way to the gold: red 0.047 + 0.12 * 0.953 is about
            // 0.161, green comes to about 0.155 and blue to about 0.133. The alpha of 0.843 is not
            // mixed.
            const LinearColor back = LinearColor::srgb(mix(0.047f, 1.0f), mix(0.063f, 0.831f),
                                                       mix(0.11f, 0.298f), 0.843f);
            r.spawn(box, ui::BackgroundColor{back}, ui::BorderColor::all(looks::gold(0.5f)),
                    ui::Pickable::ignore())
                .with_children([&](ChildCommands& bx) {
                    // The coin is drawn one pixel smaller than the other pictures; the box centres
                    // either size.
                    const float side = b.image == COIN_PICTURE ? 9.0f : 10.0f;
                    ui::Node pic;
                    pic.width = ui::Val::px(side);
                    pic.height = ui::Val::px(side);
                    bx.spawn(pic, inputs::atlas_image(ctx.assets, b.image), ui::Pickable::ignore());
                });
            ui::Text t = ui_kit::line_text(inputs::menu_word(ctx.lang, b.text), looks::pale(),
                                           inputs::text_size(ctx, 6.0f));
            t.linebreak = text_ns::LineBreak::WordBoundary;
            ui::Node n;
            // Lets the text become narrower than its single-line width, which is what makes the
            // word wrapping above take effect inside the row.
            n.flex_shrink = 1.0f;
            r.spawn(n, std::move(t), ui::Pickable::ignore());
        });
}

// The three steps and their connectors, the current page `current`.
void spawn_step_indicator(ChildCommands& parent, const AccountScreenContext& ctx, uint8_t current) {
    // Indexed by the same number as the step, so the order here must follow the numeric order of
    // LoginStep, which build_sign_in_form casts to get `current`.
    constexpr std::array<OnlineText, 3> LABELS = {OnlineText::Email, OnlineText::Code,
                                                  OnlineText::Nickname};
    ui::Node row;
    row.justify_content = ui::JustifyContent::Center;
    row.align_items = ui::AlignItems::Center;
    row.column_gap = ui::Val::px(4.0f);
    parent.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
        for (uint8_t i = 0; i < 3; ++i) {
            // A connector goes before every step but the first, giving two lines for three steps.
            // It carries the index of the step on its right.
            if (i > 0) {
                ui::Node line;
                line.width = ui::Val::px(14.0f);
                line.height = ui::Val::px(1.0f);
                // A connector is gold once the step it leads to has been reached. With current =
                // 1, the line before step 1 is gold and the line before step 2 is grey.
                r.spawn(line, ui::BackgroundColor{i <= current ? looks::gold() : looks::grey(0.5f)},
                        ui::Pickable::ignore(), AccountPart{AccountRole::Connector, 0, i});
            }
            const bool done = i < current;
            // With current = 1, step 0 is green, step 1 gold and step 2 grey. The label further
            // down reuses this colour unless its step is the current one.
            const LinearColor dot = i == current ? looks::gold()
                                    : done       ? looks::done_green()
                                                 : looks::grey();
            ui::Node step;
            step.align_items = ui::AlignItems::Center;
            step.column_gap = ui::Val::px(3.0f);
            r.spawn(step, ui::Pickable::ignore(), AccountPart{AccountRole::Step, 0, i})
                .with_children([&](ChildCommands& s) {
                    ui::Node circle;
                    circle.width = ui::Val::px(11.0f);
                    circle.height = ui::Val::px(11.0f);
                    circle.justify_content = ui::JustifyContent::Center;
                    circle.align_items = ui::AlignItems::Center;
                    // The radius is half of the 11 px side, which turns the square into a circle;
                    // change both together. The part also records whether the step is done.
                    s.spawn(circle, ui::BackgroundColor{dot}, ui::BorderRadius::all(5.5f),
                            ui::Pickable::ignore(), AccountPart{AccountRole::StepDot, done, i})
                        .with_children([&](ChildCommands& c) {
                            // A finished step shows a mark in place of its number. The others show
                            // i + 1, because the index starts at zero and the steps are numbered
                            // from one.
                            if (done) {
                                ui::Node mark;
                                mark.width = ui::Val::px(7.0f);
                                mark.height = ui::Val::px(7.0f);
                                c.spawn(mark,
                                        ui::ImageNode::from(
                                            inputs::icon_handle(ctx.icons, inputs::DONE_MARK)),
                                        ui::Pickable::ignore());
                            } else {
                                c.spawn(ui::Node{},
                                        ui_kit::line_text(std::to_string(i + 1), looks::white(),
                                                          inputs::text_size(ctx, 5.5f)),
                                        ui::Pickable::ignore());
                            }
                        });
                    // The current step's label is white rather than the gold of its dot; the other
                    // labels match their dots.
                    spawn_label(s, inputs::online_word(ctx.lang, LABELS[i]),
                                i == current ? looks::white() : dot, inputs::text_size(ctx, 6.0f),
                                AccountPart{AccountRole::StepLabel, 0, i});
                });
        }
    });
}

// The sentence above the page's controls. Any step other than Code and Nick gets the e-mail text,
// whereas spawn_page has no such fallback.
std::string lead_text(const AccountScreenContext& ctx, online_ui::LoginStep step) {
    switch (step) {
        case online_ui::LoginStep::Code: {
            // The address is shortened with a limit of 40 before it goes into the sentence, so a
            // long one can't swell the lead. Without online state an empty address is used.
            const std::string email =
                inputs::ellipsize(ctx.online != nullptr ? ctx.online->login.email : "", 40);
            return inputs::code_sent_text(ctx.lang, email);
        }
        case online_ui::LoginStep::Nick:
            return inputs::online_word(ctx.lang, OnlineText::NicknameStepLead);
        default:
            return inputs::online_word(ctx.lang, OnlineText::EmailStepLead);
    }
}

// Spawns the controls of one step straight into the card, all laid out to the width f. There is no
// default case, so a step added to LoginStep would show the indicator and lead but no controls
// until it is handled here.
void spawn_page(ChildCommands& parent, const AccountScreenContext& ctx, online_ui::LoginStep step,
                float f) {
    switch (step) {
        case online_ui::LoginStep::Email:
            spawn_account_field(parent, ctx, I::EmailField, account::FIELD_EMAIL,
                                inputs::menu_word(ctx.lang, MenuText::EmailCodeHint), f);
            spawn_primary_button(parent, ctx, I::SendCode, f);
            break;
        case online_ui::LoginStep::Code: {
            spawn_code_boxes(parent, ctx, I::CodeField, false);
            ui::Node row;
            row.column_gap = ui::Val::px(4.0f);
            row.justify_content = ui::JustifyContent::Center;
            parent.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
                // Two buttons and the 4 px gap share f, rounded down to whole pixels so that the
                // row never exceeds it: f = 250 gives 123 + 4 + 123 = 250, and f = 249 gives 122 +
                // 4 + 122 = 248.
                const float w = std::floor((f - 4.0f) / 2.0f);
                // With the heights set in account_screen_context this comes to 22 px on touch and
                // 17 px otherwise.
                const float h = ctx.button_row_height + 2.0f;
                // Returns a fresh node on each call, so both buttons get the same size without
                // sharing one object.
                const auto style = [&] {
                    ui::Node n;
                    n.width = ui::Val::px(w);
                    n.height = ui::Val::px(h);
                    return n;
                };
                spawn_account_button(r, ctx, I::ResendCode,
                                     inputs::item_texts(ctx, I::ResendCode).label, 30, style(),
                                     false, false);
                spawn_account_button(r, ctx, I::UseAnotherEmail,
                                     inputs::item_texts(ctx, I::UseAnotherEmail).label, 34, style(),
                                     false, false);
            });
            break;
        }
        case online_ui::LoginStep::Nick:
            spawn_account_field(parent, ctx, I::NickField, account::FIELD_NICK,
                                inputs::menu_word(ctx.lang, MenuText::NicknameHint), f);
            spawn_account_field(parent, ctx, I::BirthYearField, account::FIELD_BIRTH_YEAR,
                                inputs::menu_word(ctx.lang, MenuText::BirthYearHint), f);
            spawn_primary_button(parent, ctx, I::CreateAccount, f);
            break;
    }
}

// Spawns nothing while there is no status to report.
void spawn_status_line(ChildCommands& parent, const AccountScreenContext& ctx) {
    if (!ctx.status) return;
    // Over the bottom of the content.
    const ui_kit::MessageRect rect{ctx.left, ctx.width, ctx.bottom - 17.0f, ctx.screen_height};
    inputs::spawn_status(parent, ctx, rect, ctx.status->first, ctx.status->second);
}

}  // namespace

// The caller's style supplies position and size. Direction, alignment, row gap and padding are
// overwritten here, so setting them in the caller has no effect.
void build_sign_in_intro(ChildCommands& parent, const AccountScreenContext& ctx, ui::Node style) {
    style.flex_direction = ui::FlexDirection::Column;
    style.align_items = ui::AlignItems::Center;
    style.row_gap = ui::Val::px(5.0f);
    style.padding = ui::UiRect::all(ui::Val::px(8.0f));
    parent.spawn(style, ui::Pickable::ignore(), AccountPart{AccountRole::IntroPanel})
        .with_children([&](ChildCommands& p) {
            spawn_frame(p, ctx, looks::INTRO_FRAME, looks::white(), 8.0f);
            // The 16 is the 8 px padding on both sides. The wide panel has 176 - 16 = 160 px for
            // its content; a narrow one with ctx.width = 380 has 364.
            const float inner = (ctx.narrow ? ctx.width : INTRO_WIDTH) - 16.0f;
            // The figure appears only in the wide layout, with smaller measures when the content
            // area is short. In the narrow layout the title comes first.
            if (!ctx.narrow)
                spawn_figure_tile(p, ctx, inputs::figure_sprite(ctx.settings), looks::gold(), inner,
                                  ctx.short_content ? 50.0f : 70.0f,
                                  ctx.short_content ? 1.0f : 2.0f);
            spawn_wrapped(p, inputs::menu_word(ctx.lang, MenuText::AccountCardTitle),
                          looks::white(), inputs::text_size(ctx, 8.5f), inner,
                          AccountPart{AccountRole::Title});
            ui::Node list = column_node();
            list.row_gap = ui::Val::px(4.0f);
            list.align_items = ui::AlignItems::Start;
            p.spawn(list, ui::Pickable::ignore()).with_children([&](ChildCommands& l) {
                for (const Benefit& b : BENEFITS) spawn_benefit(l, ctx, b, inner);
            });
        });
}

// Children are sized from `width`, not from the style, so the caller must pass the same number
// that it put into style.width.
void build_sign_in_form(ChildCommands& parent, const AccountScreenContext& ctx, ui::Node style,
                        float width) {
    const online_ui::LoginStep step = login_step(ctx);
    // Controls leave 34 px of the card free and stop growing at 250 px: a 260 px card gives 226,
    // and from 284 px upwards the result stays 250.
    const float f = std::min(width - 34.0f, 250.0f);
    style.flex_direction = ui::FlexDirection::Column;
    style.align_items = ui::AlignItems::Center;
    ui_kit::spawn_option_card(parent, style, !ctx.touch)
        .insert(AccountPart{AccountRole::FormCard})
        .with_children([&](ChildCommands& card) {
            inputs::spawn_caption(card, ctx, inputs::online_word(ctx.lang, OnlineText::SignIn),
                                  width - 10.0f);
            // Relies on the enumerators being numbered Email 0, Code 1, Nick 2; reordering
            // LoginStep would highlight the wrong step.
            spawn_step_indicator(card, ctx, static_cast<uint8_t>(step));
            spawn_wrapped(card, lead_text(ctx, step), looks::sky(), inputs::text_size(ctx, 6.5f),
                          width - 26.0f, AccountPart{AccountRole::Lead});
            spawn_page(card, ctx, step, f);
        });
}

// Both layouts use the same two builders and differ only in the nodes they pass: flowing children
// of one root when narrow, absolutely placed panels when wide.
void build_sign_in_screen(ChildCommands& parent, const AccountScreenContext& ctx) {
    const float height = ctx.bottom - ctx.top;
    if (ctx.narrow) {
        ui::Node style = column_node();
        style.row_gap = ui::Val::px(looks::COLUMN_GAP);
        auto root = spawn_screen_content_root(parent, ctx, style);
        // The intro is spawned before the form, which puts it on top of the column. Neither gets a
        // height, so each grows with its content.
        root.with_children([&](ChildCommands& column) {
            ui::Node intro;
            intro.width = ui::Val::px(ctx.width);
            build_sign_in_intro(column, ctx, intro);
            ui::Node form;
            form.width = ui::Val::px(ctx.width);
            build_sign_in_form(column, ctx, form, ctx.width);
        });
    } else {
        ui::Node intro;
        intro.position_type = ui::PositionType::Absolute;
        intro.left = ui::Val::px(ctx.left);
        intro.top = ui::Val::px(ctx.top);
        intro.width = ui::Val::px(INTRO_WIDTH);
        intro.height = ui::Val::px(height);
        build_sign_in_intro(parent, ctx, intro);
        // The form takes what the intro and the gap leave, so its right edge falls exactly at
        // ctx.left + ctx.width. Its left offset below uses the same two terms and must change
        // along with this line.
        const float form_width = ctx.width - INTRO_WIDTH - looks::COLUMN_GAP;
        ui::Node form;
        form.position_type = ui::PositionType::Absolute;
        form.left = ui::Val::px(ctx.left + INTRO_WIDTH + looks::COLUMN_GAP);
        form.top = ui::Val::px(ctx.top);
        form.width = ui::Val::px(form_width);
        form.height = ui::Val::px(height);
        build_sign_in_form(parent, ctx, form, form_width);
    }
    // Spawned on the parent after either layout, not inside the narrow column, so it is placed by
    // screen coordinates and isn't a child of the content root.
    spawn_status_line(parent, ctx);
}

// Gathers the inputs into the one struct that the builders read, so layout choices such as row
// heights and the narrow switch are made once, here.
AccountScreenContext account_screen_context(const menu_screen::ScreenInputs& in) {
    AccountScreenContext ctx;
    ctx.left = in.account.left;
    ctx.width = in.account.width;
    ctx.top = in.account.top;
    ctx.bottom = in.account.bottom;
    ctx.screen_height = static_cast<float>(in.viewport.height);
    // Decided by the whole viewport and not by the account area's width: 399 is narrow, 400 is
    // wide.
    ctx.narrow = in.viewport.width < 400;
    ctx.short_content = in.account.short_content;
    ctx.touch = in.touch_layout;
    ctx.focus_rows = in.rows;
    ctx.focused = in.focus;
    // Focus is still passed on in touch layout, but it is flagged as not to be shown.
    ctx.focus_shown = !in.touch_layout;
    ctx.text_entry = in.text_input_open;
    ctx.field_row_height = in.touch_layout ? 26.0f : 24.0f;
    ctx.button_row_height = in.touch_layout ? 20.0f : 15.0f;
    ctx.side_width = in.account.side_width;
    ctx.scroll = in.scroll.offset;
    ctx.assets = in.assets;
    ctx.icons = in.icons;
    ctx.settings = in.settings;
    ctx.lang = in.language;
    ctx.screen = in.screen.kind;
    // Two checks are needed: the pointer may be null, and what it points to may be empty. Only
    // when both pass is there an edit to read; otherwise ctx.field keeps its default.
    if (in.view.text_edit != nullptr && *in.view.text_edit) {
        const menu::TextEdit& edit = **in.view.text_edit;
        ctx.field = account::OpenField{static_cast<uint8_t>(edit.kind), edit.text};
    }
    ctx.net = in.view.net;
    ctx.online = in.account.online;
    ctx.status = in.account.status;
    return ctx;
}

// The context is a temporary that lives until the build call returns. The child lambdas capture it
// by reference, so they must run during the build and not be stored for later.
void sign_in_screen_builder(ChildCommands& root, const menu_screen::ScreenInputs& in) {
    build_sign_in_screen(root, account_screen_context(in));
}

}  // namespace dunavrel_client::account_screens
