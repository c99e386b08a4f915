/*
 * BannerAdManager hands these to the plugin as integers, Top 0 and Bottom 1.
 */
#pragma once

namespace Korvalen::Enterprise {

enum class BannerPosition { Top, Bottom };

} // namespace Korvalen::Enterprise
