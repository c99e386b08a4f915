#pragma once

#include "engine/canvas/RectTransform.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Playtest {

/// Fractions of an element at which a finger tries it, the middle first.
inline constexpr Engine::Vector2 Probes[] = {{0.5f, 0.5f},   {0.5f, 0.85f},  {0.5f, 0.15f},
                                             {0.15f, 0.5f},  {0.85f, 0.5f},  {0.05f, 0.05f},
                                             {0.95f, 0.05f}, {0.05f, 0.95f}, {0.95f, 0.95f}};

/// The active elements of all enabled canvases.
std::vector<Engine::Ref<Engine::RectTransform>> ScreenElements();
/// Whether a tap would press the element now, as a button that is switched on.
bool AcceptsTap(const Engine::RectTransform& element);
/// Whether it is a button that a player sees and may tap now: one that `AcceptsTap`, other than a screen's swipe
/// surface, which passes a tap on to what stands at its spot.
bool IsSeenButton(const Engine::RectTransform& element);
/// A point on the screen, within the element or one of its graphics that take touches, that passes the test: each
/// graphic at each of the `Probes` in turn.
std::optional<Engine::Vector2> FindPoint(const Engine::RectTransform& element,
                                         const std::function<bool(Engine::Vector2)>& test);
/// Whether a tap at the screen point reaches the element, and no other button inside it.
bool Reaches(Engine::Vector2 point, const Engine::RectTransform& element);

/// Scrolls the vertical list whose content holds the element so that the element sits in the middle of its view, as
/// a finger would scroll to it; answers whether it moved the list: not where the element is in view already, or where
/// no list holds it.
bool ScrollIntoView(const Engine::RectTransform& element);

/// Each button that a tap reaches at a spot where a panel or veil of another element is drawn over it, as "PATH under
/// COVER; ...", or "none": the game's input lets such a surface take the touches that land on it, so one that passes
/// them on all the same shows a player a covered button that still takes a tap. Every spot of the button at which the
/// driver's finger may try it counts, so a button half under a veil is found too.
std::string FindVeiledButtons();
/// Fails, naming the screenshot, where the screen shows a button that `FindVeiledButtons` names.
void HoldToVeils(const std::filesystem::path& shot);

} // namespace Korvalen::Playtest
