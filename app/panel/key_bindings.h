#pragma once
#include "controller/keys.h"

#include <QString>

#include <optional>

namespace tessaro {

/// The computer key that presses a front-panel key: digits, Enter for Ent, Backspace for
/// CLR, Escape for RST, N for Next, C for Call, S for sos.
std::optional<Key> keyForKeyboard(int qtKey);
/// Tool tip of a front-panel key, naming its computer key.
QString keyToolTip(Key key);
/// The key's caption on the front panel.
QString keyCaption(Key key);

} // namespace tessaro
