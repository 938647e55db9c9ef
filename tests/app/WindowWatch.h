#pragma once
// What the X server tells of windows of another process while the test follows them: their maps and
// unmaps, their end, the frames their window manager takes them into and lets them go from, and the
// states it gives them, each with when the test read it
// (on the test's clock). The test reads them as they come while it waits, since it waits with its
// event loop running: a window that passes through a state for a few milliseconds is seen to.

#include "XServerProbe.h"

#include <QElapsedTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tissage::testing_app {

class WindowWatch : public XEvents {
public:
    explicit WindowWatch(const QElapsedTimer& clock) : clock_(clock) {}

    // From now on; whether the window was still there to follow.
    bool follow(xcb_window_t window) {
        const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_generic_error_t* error =
            xcb_request_check(connection(), xcb_change_window_attributes_checked(connection(), window,
                                                                                 XCB_CW_EVENT_MASK, &events));
        const bool followed = error == nullptr;
        std::free(error);
        windows_[window] = {};
        return followed;
    }

    // Since when the window has been off the screen, where the last word of it was an unmap or its end.
    std::optional<qint64> offSince(xcb_window_t window) const {
        const auto w = windows_.find(window);
        return w == windows_.end() ? std::nullopt : w->second.offSince;
    }

    // Whether `what` ("mapped", "unmapped", "reparented", "destroyed", "WM_STATE iconic"...) was told
    // of the window since `since`.
    bool toldSince(xcb_window_t window, const std::string& what, qint64 since) const {
        const auto w = windows_.find(window);
        if (w == windows_.end())
            return false;
        for (const Word& word : w->second.words)
            if (word.at >= since && word.what == what)
                return true;
        return false;
    }

    // What was told of the window since `since`, for a failure's message.
    std::string history(xcb_window_t window, qint64 since) const {
        const auto w = windows_.find(window);
        std::ostringstream out;
        out << "since then:";
        if (w != windows_.end())
            for (const Word& word : w->second.words)
                if (word.at >= since)
                    out << " +" << word.at - since << " ms " << word.what << ';';
        return out.str();
    }

private:
    struct Word {
        qint64 at;
        std::string what;
    };
    struct Record {
        std::optional<qint64> offSince;
        std::vector<Word> words;
    };

    void seen(uint8_t type, const void* event) override {
        const auto record = [&](xcb_window_t id) -> Record* {
            const auto w = windows_.find(id);
            return w == windows_.end() ? nullptr : &w->second;
        };
        const qint64 now = clock_.elapsed();
        if (type == XCB_MAP_NOTIFY) {
            if (Record* r = record(static_cast<const xcb_map_notify_event_t*>(event)->window)) {
                r->offSince.reset();
                r->words.push_back({now, "mapped"});
            }
        } else if (type == XCB_UNMAP_NOTIFY) {
            if (Record* r = record(static_cast<const xcb_unmap_notify_event_t*>(event)->window)) {
                r->offSince = now;
                r->words.push_back({now, "unmapped"});
            }
        } else if (type == XCB_REPARENT_NOTIFY) {
            if (Record* r = record(static_cast<const xcb_reparent_notify_event_t*>(event)->window))
                r->words.push_back({now, "reparented"});
        } else if (type == XCB_DESTROY_NOTIFY) {
            if (Record* r = record(static_cast<const xcb_destroy_notify_event_t*>(event)->window)) {
                if (!r->offSince)
                    r->offSince = now;
                r->words.push_back({now, "destroyed"});
            }
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(event);
            Record* r = record(change->window);
            if (!r || change->atom != wmState_)
                return;
            // Read as the word comes: the state it had then, or a later one.
            static const char* const names[] = {"withdrawn", "normal", "2", "iconic"};
            const std::optional<uint32_t> state = wmStateOf(change->window);
            r->words.push_back(
                {now, std::string("WM_STATE ") + (!state        ? "none"
                                                  : *state <= 3 ? names[*state]
                                                                : std::to_string(*state).c_str())});
        }
    }

    const QElapsedTimer& clock_;
    const xcb_atom_t wmState_ = atomNamed("WM_STATE");
    std::map<xcb_window_t, Record> windows_;
};

} // namespace tissage::testing_app
