#pragma once

#include <memory>
#include <vector>

namespace Korvalen::Brisklane {

class CachedSprite;

/// Pictures that a configuration owns. Any of them may be missing.
using Pictures = std::vector<std::shared_ptr<CachedSprite>>;

/// True when every picture is there and ready.
bool AllAreReady(const Pictures& pictures);
/// True when every picture that is there is ready.
bool NoneIsPending(const Pictures& pictures);
void DisposePicture(const std::shared_ptr<CachedSprite>& picture);
void DisposePictures(const Pictures& pictures);

} // namespace Korvalen::Brisklane
