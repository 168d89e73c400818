// ReloadOpenForms: after a change of language, colours or game, the open windows that
// follow reloads (they say so when they register) run their load routine again, and the
// statistics windows are refreshed.
#pragma once

namespace kv {

void ReloadOpenForms();

}  // namespace kv
