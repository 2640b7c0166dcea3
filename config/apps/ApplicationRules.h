#pragma once
// Which on-board profile goes with which application: the rules of the
// automatic profiles, kept in "Applications.json" in the data folder.
//
// The file is one JSON object:
//   { "rules": [ { "application": "firefox", "profile": 2 }, … ],
//     "default": 1 }
// "default" is a profile (1 … 5) or null: with null (or without the key) an
// application without a rule leaves the mouse on the profile it has.
// Applications are the ids the desktop gives (X11: the WM_CLASS class or
// instance; Wayland: the compositor's app id) and are compared without case.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileWriteStatus.h"

namespace solune {

inline constexpr const char* kApplicationRulesFileName = "Applications.json";
// The reader's limits: the file's size, the number of rules, an id's length.
inline constexpr std::size_t kApplicationRulesMaxBytes = 256 * 1024;
inline constexpr std::size_t kApplicationRulesMaxRules = 1000;
inline constexpr std::size_t kApplicationIdMaxLength = 255;

struct ApplicationRule {
    std::string application;
    int profile = 1;  // 1 … 5
};

struct ApplicationRules {
    std::vector<ApplicationRule> rules;  // at most one per application (without case)
    int defaultProfile = 0;              // 1 … 5, or 0: none

    // The profile of `application`'s rule (compared without case), else
    // defaultProfile (0: none).
    int ProfileFor(std::string_view application) const;
    // Links `application` to `profile`, replacing an earlier rule of the same
    // application (without case) in its place; new rules go last.
    void Link(std::string application, int profile);
    // Removes `application`'s rule; false when it had none.
    bool Unlink(std::string_view application);
    // The applications linked to `profile`, in the file's order.
    std::vector<std::string> ApplicationsOf(int profile) const;
};

enum class RulesReadResult {
    Read,      // the file was read whole
    Missing,   // no file: no rules, no default (not an error)
    Unreadable,  // it could not be opened or read (a link, another user's file, an I/O error)
    TooLarge,  // over kApplicationRulesMaxBytes
    NotRules,  // not JSON, nested too deep, a wrong type, an unknown key, an id
               // empty or too long, a profile out of range, a second rule of an
               // application, more than kApplicationRulesMaxRules rules
};

struct RulesRead {
    RulesReadResult result = RulesReadResult::Missing;
    std::string why;  // one line for the user when not Read or Missing
};

// An application id the rules can hold: 1 … kApplicationIdMaxLength bytes of
// UTF-8 without control characters.
bool IsApplicationId(std::string_view id);

// The rules from `text`; `rules` is changed only when the result is Read.
RulesRead ParseApplicationRules(std::string_view text, ApplicationRules& rules);
// The file's text for `rules` (what ParseApplicationRules reads back alike).
std::string ApplicationRulesText(const ApplicationRules& rules);

// Applications.json in `dataFolder` (the "Dravik/SOLUNE300" folder), read and
// written through the data folder as the other user files are (no link
// followed, only the user's own file); the write replaces the file atomically.
RulesRead ReadApplicationRules(const std::filesystem::path& dataFolder, ApplicationRules& rules);
FileWriteStatus WriteApplicationRules(const std::filesystem::path& dataFolder,
                                      const ApplicationRules& rules);

}  // namespace solune
