#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

namespace Korvalen::Brisklane {

class CachedSprite;

/// Pictures that a configuration owns. Any of them may be missing.
using Pictures = std::vector<std::shared_ptr<CachedSprite>>;

/// True when the picture is there, not yet ready, and may still come: a download that came to nothing is pending no
/// longer, so that what waits for it goes on without it.
bool IsPending(const std::shared_ptr<CachedSprite>& picture);
/// True when the picture is there and either ready or come to nothing.
bool IsSettled(const std::shared_ptr<CachedSprite>& picture);
/// True when every picture is there and ready.
bool AllAreReady(const Pictures& pictures);
bool AllAreReady(std::initializer_list<std::shared_ptr<CachedSprite>> pictures);
/// True when every picture that is there is ready.
bool NoneIsPending(const Pictures& pictures);
bool NoneIsPending(std::initializer_list<std::shared_ptr<CachedSprite>> pictures);
void DisposePicture(const std::shared_ptr<CachedSprite>& picture);
void DisposePictures(const Pictures& pictures);

} // namespace Korvalen::Brisklane
