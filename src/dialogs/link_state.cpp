#include "dialogs/link_state.h"

#include "dialogs/author_info.h"

namespace orb7 {

Rgb linkColour(const LinkState& state) { return state.hover ? Rgb{0, 0, 0} : Rgb{0, 0, 255}; }

std::vector<LinkEffect> linkProcedure(LinkState& state, const LinkEvent& event) {
    using Kind = LinkEffect::Kind;
    const LinkField f = event.field;
    std::vector<LinkEffect> effects;
    switch (event.kind) {
        case LinkEvent::Kind::MouseMove: {
            if (!event.dialogActive) break;
            const bool inside = event.fieldRect.contains(event.pointer);
            if (inside && !event.captured) {
                state.hover = true;
                effects = {
                    {Kind::Capture, f, {}}, {Kind::Repaint, f, {}}, {Kind::HandCursor, f, {}}};
            } else if (!inside && event.captured) {
                state.hover = false;
                effects = {{Kind::Release, f, {}}, {Kind::Repaint, f, {}}};
            }
            break;
        }
        case LinkEvent::Kind::LeftButtonUp:
            if (f == LinkField::Mail) effects.push_back({Kind::OpenUrl, f, author::mailtoUrl()});
            // The capture stays: the field shows blue until the pointer leaves and comes back.
            state.hover = false;
            effects.push_back({Kind::Repaint, f, {}});
            break;
        case LinkEvent::Kind::Deactivated:
            // Moves over an inactive dialog are ignored, so a capture kept now would never
            // end and would swallow the clicks of the main window: it counts as leaving.
            if (!event.captured) break;
            state.hover = false;
            effects = {{Kind::Release, f, {}}, {Kind::Repaint, f, {}}};
            break;
    }
    return effects;
}

}  // namespace orb7
