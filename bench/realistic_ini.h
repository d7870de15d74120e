#pragma once
#include <string>
#include <utility>
#include <vector>

namespace tessaro::bench {

using Key = std::pair<std::string, std::string>;

/// A cdu.ini as it looks after a while of training (about 600 keys); `keys` gets every
/// section and key written.
std::string realisticFile(std::vector<Key>& keys);

} // namespace tessaro::bench
