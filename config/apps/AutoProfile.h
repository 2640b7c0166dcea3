#pragma once
// The automatic profiles: when the desktop's active application changes, the
// mouse is switched to the profile the rules give it.
//
// A change is acted on only once the application has stayed active for
// kSettleMs (so Alt+Tab through windows does not rattle the mouse), never
// while a mouse button is held (the switch waits for the release, looked at
// every kHeldRetryMs, so no click is cut in half) and never while the window
// is busy (Apply). Nothing happens when the rule's profile is disabled, when
// the mouse already has it, or when the rules have nothing for the
// application. A switch the user makes (the mouse's own button, a profile
// button) wins until the next change of application.
//
// Time comes from the Clock; the window calls Poll when the time it returned
// has passed. No Qt: tests drive it with a VirtualClock.

#include <cstdint>
#include <functional>
#include <string>

#include "config/apps/ApplicationRules.h"
#include "platform/Clock.h"

namespace solune {

struct AutoProfileHooks {
    std::function<int()> mouseProfile;          // the profile the mouse has (1 … 5; 0: unknown)
    std::function<bool(int)> profileEnabled;    // profile 1 … 5 enabled
    std::function<bool()> buttonsHeld;          // a pointer button is down now
    std::function<bool()> busy;                 // Apply runs
    std::function<bool(int)> switchTo;          // switch the mouse to profile 1 … 5; true when done
};

class AutoProfile {
  public:
    static constexpr std::uint32_t kSettleMs = 300;
    static constexpr std::uint32_t kHeldRetryMs = 50;

    AutoProfile(Clock& clock, AutoProfileHooks hooks);

    void SetRules(ApplicationRules rules);
    const ApplicationRules& rules() const { return m_rules; }

    // The desktop's active application is now `application` (empty: none
    // known). The same application again changes nothing.
    void ApplicationActivated(std::string application);
    // The user switched the profile: no automatic switch until the next
    // change of application.
    void UserSwitched();

    // Acts on a pending change when it is due. Returns the milliseconds until
    // it should be called again, or -1 when nothing is pending.
    int Poll();

    const std::string& activeApplication() const { return m_application; }

  private:
    Clock& m_clock;
    AutoProfileHooks m_hooks;
    ApplicationRules m_rules;
    std::string m_application;
    std::uint32_t m_activatedAt = 0;
    bool m_pending = false;
    bool m_userWins = false;
};

}  // namespace solune
