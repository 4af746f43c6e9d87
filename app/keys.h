// Virtual-key codes the player knows, as Windows numbers them.
#pragma once

#include <cstdint>

constexpr std::uint16_t TabKey = 9, LeftKey = 37, UpKey = 38, RightKey = 39, DownKey = 40,
                        DeleteKey = 46, F1Key = 112;
