/*
 * Drives the hover and click logic of two link fields without a real window. The logic is a
 * function that takes the state and one event, updates the hover flag and returns a list of
 * effects; a small fake carries out the capture effects and feeds the result into the next event.
 * Scenarios are therefore sequences whose steps depend on each other, and their order matters. The
 * last test uses one state for two dialogs to show that the colour comes from a single shared
 * flag.
 */
#include "dialogs/link_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/author_info.h"

namespace orb7 {
namespace {

using Kind = LinkEffect::Kind;

// Given as left, top, right, bottom. The edge scenario relies on these numbers: x 53 and y 65 are
// inside, x 164 and y 81 are already outside.
constexpr Rect kMailRect{53, 65, 164, 81};
constexpr Rect kDownloadRect{27, 120, 162, 137};
constexpr Point kInMail{60, 70};
constexpr Point kInDownload{30, 125};
// Lies outside both rectangles, so it serves as the leaving point for either field.
constexpr Point kOutside{5, 5};

Rect rectOf(LinkField f) { return f == LinkField::Mail ? kMailRect : kDownloadRect; }

// The windowing side: one capture for the whole program, taken and given back as told.
struct FakeWindowing {
    // Empty while nobody holds the capture. The tests pass on just whether it is set, not which
    // field holds it.
    std::optional<LinkField> captor;

    // Effects are applied in list order. Kinds other than Capture and Release leave the captor
    // alone, which is why a click does not end the capture.
    void apply(const std::vector<LinkEffect>& effects) {
        for (const auto& e : effects) {
            if (e.kind == Kind::Capture) captor = e.field;
            if (e.kind == Kind::Release) captor.reset();
        }
    }
};

// One event together with what it must produce: the exact effect list and the hover flag
// afterwards. The rectangle and the capture state are filled in by the loop that runs the steps.
struct Step {
    LinkEvent::Kind kind;
    LinkField field;
    Point pointer;
    bool active;
    std::vector<LinkEffect> effects;
    bool hoverAfter;
};

// Moves count as happening in an active dialog unless the last argument says otherwise.
Step move(LinkField f, Point p, std::vector<LinkEffect> effects, bool hover, bool active = true) {
    return {LinkEvent::Kind::MouseMove, f, p, active, std::move(effects), hover};
}
// The expected hover flag is fixed to false, because a release of the button clears it in every
// scenario that uses one.
Step release(LinkField f, Point p, std::vector<LinkEffect> effects) {
    return {LinkEvent::Kind::LeftButtonUp, f, p, true, std::move(effects), false};
}

// The order is part of the expectation, since vectors compare element by element: capture first,
// then repaint, then the cursor. The empty third member means that no URL goes with the effect.
std::vector<LinkEffect> enters(LinkField f) {
    return {{Kind::Capture, f, {}}, {Kind::Repaint, f, {}}, {Kind::HandCursor, f, {}}};
}
std::vector<LinkEffect> leaves(LinkField f) {
    return {{Kind::Release, f, {}}, {Kind::Repaint, f, {}}};
}
std::vector<LinkEffect> repaint(LinkField f) { return {{Kind::Repaint, f, {}}}; }

// Steps run on one state and one fake windowing side, so a step starts from whatever the previous
// one left behind.
struct Scenario {
    const char* name;
    bool hoverBefore;
    std::vector<Step> steps;
};

TEST(LinkProcedure, EventSequences) {
    constexpr auto M = LinkField::Mail;
    constexpr auto D = LinkField::Download;
    const std::vector<LinkEffect> none;
    // The URL is opened before the repaint, and no Release follows. The next move inside therefore
    // yields no effects and leaves hover false; the pointer has to leave, which gives the capture
    // back, before entering can set the flag again.
    const std::vector<LinkEffect> openMail = {{Kind::OpenUrl, M, author::mailtoUrl()},
                                              {Kind::Repaint, M, {}}};
    const Scenario scenarios[] = {
        {"enter and leave the mail link",
         false,
         {move(M, kInMail, enters(M), true), move(M, {100, 75}, none, true),
          move(M, kOutside, leaves(M), false)}},
        {"enter and leave the download field",
         false,
         {move(D, kInDownload, enters(D), true), move(D, kOutside, leaves(D), false)}},
        {"click on the mail link opens the URL, keeps the capture and shows blue",
         false,
         {move(M, kInMail, enters(M), true), release(M, kInMail, openMail),
          move(M, {61, 71}, none, false), move(M, kOutside, leaves(M), false),
          move(M, kInMail, enters(M), true)}},
        {"click on the download field only repaints",
         false,
         {move(D, kInDownload, enters(D), true), release(D, kInDownload, repaint(D)),
          move(D, kInDownload, none, false), move(D, kOutside, leaves(D), false)}},
        {"a release without hovering still opens and repaints",
         true,
         {release(M, kOutside, openMail)}},
        {"moves while the dialog is not active do nothing",
         false,
         {move(M, kInMail, none, false, false), move(M, kInMail, enters(M), true),
          move(M, kOutside, none, true, false), move(M, kOutside, leaves(M), false)}},
        {"losing the active window gives the capture back like leaving",
         false,
         {move(M, kInMail, enters(M), true),
          {LinkEvent::Kind::Deactivated, M, kInMail, false, leaves(M), false},
          {LinkEvent::Kind::Deactivated, M, kInMail, false, none, false}}},
        {"right and bottom edges are outside, left and top inside",
         false,
         {move(M, {164, 70}, none, false), move(M, {60, 81}, none, false),
          move(M, {53, 65}, enters(M), true), move(M, {163, 80}, none, true),
          move(M, {164, 80}, leaves(M), false)}},
    };
    for (const auto& s : scenarios) {
        SCOPED_TRACE(s.name);
        // A fresh state and a fresh captor for each scenario keep a capture from leaking into the
        // next one.
        LinkState state{s.hoverBefore};
        FakeWindowing windowing;
        for (std::size_t i = 0; i < s.steps.size(); ++i) {
            const Step& step = s.steps[i];
            // Reads the captor before the call, so the event carries the capture as the earlier
            // steps left it. After a Deactivated step has released it, a second Deactivated sees
            // no capture and must yield nothing.
            const LinkEvent event{step.kind,          step.field,  step.pointer,
                                  rectOf(step.field), step.active, windowing.captor.has_value()};
            const auto effects = linkProcedure(state, event);
            EXPECT_EQ(effects, step.effects) << "step " << i;
            EXPECT_EQ(state.hover, step.hoverAfter) << "step " << i;
            // Has to come after the call: the effects of step i become the capture state that step
            // i + 1 sees.
            windowing.apply(effects);
        }
    }
}

// Hover true gives black, hover false gives blue. The state does not record which field or dialog
// set the flag, so an event from one dialog changes the colour in the other too.
TEST(LinkProcedure, ColourFollowsTheSharedFlag) {
    LinkState shared;
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(linkColour(shared), (Rgb{0, 0, 255}));
    // The first dialog's mail link is hovered; a second dialog reads the same flag.
    linkProcedure(shared,
                  {LinkEvent::Kind::MouseMove, LinkField::Mail, kInMail, kMailRect, true, false});
    EXPECT_EQ(linkColour(shared), (Rgb{0, 0, 0}));
    // A click on the second dialog's download field turns both dialogs' fields blue.
    linkProcedure(shared, {LinkEvent::Kind::LeftButtonUp, LinkField::Download, kInDownload,
                           kDownloadRect, true, true});
    EXPECT_EQ(linkColour(shared), (Rgb{0, 0, 255}));
}

}  // namespace
}  // namespace orb7
