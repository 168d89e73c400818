// What the configuration pages need of the window that holds them: the flag that is
// set while the window fills its controls, showing a tab, the window's messages, the
// sizes its layout works out, redrawing the checks, and checking the roll rate. The
// configuration window implements it; a plain host does for tests and trials.
#pragma once

#include <string>

#include "config/configure_actions.h"
#include "config/configure_messages.h"

namespace kv {

class ConfigureHost : public ConfigureActions {
public:
    // Set while the window's own code sets its controls; the handlers that check it
    // return at once.
    virtual bool SettingControls() const = 0;
    virtual void SetSettingControls(bool on) = 0;
    // Message `number` of the window in the current language.
    virtual std::string ConfigureMessage(int number) { return GetConfigureMessage(number); }
    // The height of one grid row (the window font's height of " " plus 2), pixels.
    virtual int PayoffRowHeight() const = 0;
    // The windows' base font size in points.
    virtual double BaseFontPoints() const = 0;
    // Rebuilds the check pictures for the current values and redraws them and the table.
    virtual void DrawSelectedChecks() = 0;
};

// Sets SettingControls for a scope and puts the old value back.
class SettingControlsScope {
public:
    explicit SettingControlsScope(ConfigureHost& host) : host_(host), old_(host.SettingControls()) {
        host_.SetSettingControls(true);
    }
    ~SettingControlsScope() { host_.SetSettingControls(old_); }
    SettingControlsScope(const SettingControlsScope&) = delete;
    SettingControlsScope& operator=(const SettingControlsScope&) = delete;

private:
    ConfigureHost& host_;
    bool old_;
};

}  // namespace kv
